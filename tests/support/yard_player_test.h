#pragma once

#include "platform/render/camera.h"
#include "support/play_test.h"

namespace game {

/// The yard's player, at one of its stations or on a bare floor. A scene built like the yard sets `sceneName`.
class YardPlayerTest : public PlayTest {
protected:
    /// `objects` are added to the scene, written as in its list. The player faces +z from the origin.
    void openFloor(const std::string& objects) {
        openObjects(R"([{"template": "managers"}, {"template": "yard/player", "name": "Player"},
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}}, )" +
                    objects + "]");
        findPlayer(at("Player"));
        step(30);
    }
    /// Stands the player at `place` in that station's own space, facing its far end.
    void openStation(const std::string& name, Vec3 place, float secondsToSettle = 1.5f) {
        openScene(sceneName);
        findPlayer(at("Players/Player 1"));
        station = at("Stations/" + name);
        hero->setPosition(station->pointToWorld(place));
        stepSeconds(secondsToSettle);
    }
    /// Turns the view with the mouse until the middle of the screen is on `point`.
    [[nodiscard]] bool aimAt(Vec3 point) {
        constexpr float pixelsPerDegree = 4;
        for (int frame = 0; frame < 180; ++frame) {
            const Vec3 way = point - eye->position();
            const float yaw = signedAngle(eye->forward().withY(0), way.withY(0), Vec3::up);
            const float pitch = angleBetween(eye->forward(), Vec3::up) - angleBetween(way, Vec3::up);
            if (std::abs(yaw) < 0.3f && std::abs(pitch) < 0.3f) return true;
            drive("mouse by {} {}", yaw * pixelsPerDegree, pitch * pixelsPerDegree);
            step();
        }
        return false;
    }
    void click(Vec3 worldPoint) {
        const Vec3 point = eye->get<Camera>()->worldToScreen(worldPoint);
        drive("mouse at {} {}", point.x, point.y);
        press("Mouse0");
    }

    std::string sceneName = "yard";
    Ref<SceneObject> hero;
    Ref<SceneObject> eye;
    Ref<SceneObject> station;

private:
    void findPlayer(Ref<SceneObject> player) {
        hero = player->find("Character");
        eye = player->find("**/Main Camera");
    }
};

} // namespace game
