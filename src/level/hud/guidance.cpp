#include "game.h"

#include "level/flow/game_data.h"
#include "movement/hook/grappling_hook.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace game {
namespace {

/// On the lit beacon's roof, which is 18 m square with the beacon in its middle.
bool onBeaconsRoof(Vec3 feet) {
    constexpr float reach = 13, headRoom = 1.5f; // Metres.
    const Ref<SceneObject> beacon = findWithTag("beacon");
    if (!beacon) return false;
    const Vec3 way = feet - beacon->position();
    return way.y > -headRoom && way.withY(0).length() < reach;
}

} // namespace

/// Writes the level's number into its object's text.
class LevelNumber : public Component {
public:
    void onCreate() override { object->get<Text>()->text = std::to_string(game_data::Instance()->level_no); }
};
COMPONENT(LevelNumber);

/// A hint that belongs to one level, and is gone in all others.
class HintForLevel : public Component {
public:
    int level = 1;

    void onStart() override { object->setActive(game_data::Instance()->level_no == level); }
};
COMPONENT(HintForLevel, FIELDS(level));

/// Shows one hint on level ground, another on a wall, and a third on the beacon's roof, where the first would send the
/// runner away again.
class HintForFooting : public Component {
public:
    Ref<SceneObject> runner;
    Ref<SceneObject> upright;
    Ref<SceneObject> onWall;
    Ref<SceneObject> onRoof;

    void onFrame() override {
        const bool tipped = angleBetween(runner->up(), Vec3::up) > 45;
        const bool arrived = !tipped && onBeaconsRoof(runner->position());
        upright->setActive(!tipped && !arrived);
        onWall->setActive(tipped);
        onRoof->setActive(arrived);
    }
};
COMPONENT(HintForFooting, FIELDS(runner, upright, onWall, onRoof));

/// Points the way to the lit beacon while that is out of view. The arrow runs round the oval that fits its own widget.
class BeaconPointer : public Component {
public:
    Ref<GrapplingHook> hook;
    Ref<SceneObject> badge; ///< Stays upright.
    Ref<SceneObject> arrow; ///< On the badge; unturned it points up.

    void onLateFrame() override {
        const std::optional<Vec2> way = wayToTurn();
        badge->setActive(way.has_value());
        if (!way) return;
        const Rect oval = object->get<Widget>()->screenRect();
        const Vec2 place = oval.center() + scaled(*way, oval.size() / 2);
        badge->setPosition({place.x, place.y, 0});
        arrow->setLocalEulerAngles({0, 0, signedAngle(Vec3::up, {way->x, way->y, 0}, Vec3::forward)});
    }

private:
    /// On the screen, of length 1.
    std::optional<Vec2> wayToTurn() const {
        constexpr float nearEnough = 14; // Metres: on its roof, or just under the eaves.
        const Ref<SceneObject> beacon = findWithTag("beacon");
        if (!beacon || hook->isInUse() || distance(beacon->position(), hook->object->position()) < nearEnough)
            return {};
        const Ref<Camera> camera = hook->MyCamera->get<Camera>();
        const Vec3 onScreen = camera->worldToScreen(beacon->position());
        if (onScreen.z > 0 && camera->pixelRect().contains({onScreen.x, onScreen.y})) return {};

        const Transform& view = *camera->object;
        const Vec3 toBeacon = beacon->position() - view.position();
        const float aside = dot(toBeacon, view.right());
        // What is behind is reached by turning round, not by looking over one's head.
        const float behind = std::max(-onScreen.z, 0.f);
        return Vec2{aside + std::copysign(behind, aside), dot(toBeacon, view.up())}.normalized();
    }
};
// After the camera has moved.
COMPONENT(BeaconPointer, ORDER(100), FIELDS(hook, badge, arrow));

} // namespace game
