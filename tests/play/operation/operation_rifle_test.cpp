#include "operation_play.h"

#include "support/pickup_markers.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

// The rifle lies inside the strongroom's front door. Its reach of 2 m, which lets a player take it as he walks up to
// it, stops short of the front wall, so that nobody takes it from the yard through the blockwork; its marker shows a
// gun. Set-up: the player is put against the wall outside, then inside the door, rather than played through the
// keypad.
TEST_F(Operation, TheStrongroomsRifleIsTakenWhereAPlayerWhoWalksUpToItStopsButNotThroughTheWall) {
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<SceneObject> strongroom = at("Strongroom");
    const Ref<SceneObject> rifle = at("Strongroom/Rifle Pickup");
    const auto arms = bot->hero->get<playerWeaponsManager>();
    const int armed = arms->getNumberOfWeaponsAvailable();

    EXPECT_EQ(markerPictures(bot->hero->parent()->find("Managers"), rifle), std::vector<std::string>{"ui/gun"})
        << "the registry's picture for weapons, and not the plain ring's plus beneath it";

    constexpr float frontWall = -6.2f; // m: the outer face of the front wall, in the strongroom's own places
    constexpr float stride = 0.5f;     // m: the player's capsule against the wall, and a little room
    const Vec3 rifleInside = strongroom->pointToLocal(rifle->position());
    bot->hero->setPosition(strongroom->pointToWorld({rifleInside.x, 0, frontWall - stride}));
    stepSeconds(1);
    ASSERT_TRUE(rifle) << "out of reach through the wall";

    constexpr float hiddenBehindHim = 3; // m: where the view from behind him loses it, and he lets go of the key
    bot->hero->setPosition(strongroom->pointToWorld({0, 0, frontWall + 1}));
    step(2);
    ASSERT_TRUE(bot->walkTo(rifle->position(), hiddenBehindHim));
    stepSeconds(1);
    EXPECT_FALSE(rifle) << "taken";
    EXPECT_EQ(arms->getNumberOfWeaponsAvailable(), armed + 1);
}

} // namespace
} // namespace game
