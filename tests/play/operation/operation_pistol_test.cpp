#include "operation_play.h"

#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "support/pickup_markers.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

// Walking at the pistol from the start, the player loses it behind his own body in the view from behind him some
// three metres short of it, and lets go of the key there; he comes to rest a stride on.
TEST_F(Operation, TheHandlersPistolIsTakenWhereAPlayerWhoWalksUpToItStops) {
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<SceneObject> pistol = at("Yard/Pistol Pickup");
    constexpr float hiddenBehindHim = 3; // m
    ASSERT_TRUE(bot->walkTo(pistol->position(), hiddenBehindHim));
    stepSeconds(1);
    EXPECT_FALSE(pistol) << "taken";
    EXPECT_EQ(bot->hero->get<playerWeaponsManager>()->getNumberOfWeaponsAvailable(), 1);
}

// At night on the asphalt, a dark gun on a dark stand is found only by its marker. From where the player starts it is
// lit brighter than the road beside it, which the lamp over it does not reach, and its marker shows a gun.
TEST_F(Operation, TheHandlersPistolStandsOutOnTheNightRoad) {
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<SceneObject> pistol = at("Yard/Pistol Pickup");
    const Camera& eye = *Camera::main();
    const Asset<Texture> view = eye.capture(640, 360);
    ASSERT_TRUE(view);
    constexpr float beyondTheLamp = 4.5f; // m: where the road is lit as it would be without the pistol
    const float spot = brightnessAround(*view, eye.worldToViewport(pistol->position()), 3);
    const Vec3 besideIt = pistol->position() + Vec3::right * beyondTheLamp;
    const float road = brightnessAround(*view, eye.worldToViewport(besideIt), 3);
    EXPECT_GT(spot, road * 1.25f);

    EXPECT_EQ(markerPictures(bot->hero->parent()->find("Managers"), pistol), std::vector<std::string>{"ui/gun"})
        << "the registry's picture for weapons, and not the plain ring's plus beneath it";
}

} // namespace
} // namespace game
