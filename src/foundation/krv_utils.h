#pragma once

#include "game.h"

namespace platform {
class SoundSource;
}

namespace game {

/// Small helpers that the whole character framework shares.
struct KRV_Utils {
    struct swipeDirections {
        static constexpr Vec2 up = Vec2::up, down = Vec2::down, right = Vec2::right, left = Vec2::left;
    };

    /// The factor that turns a scaled frame time into one at normal speed; 1 while time stands still.
    static float getCurrentDeltaTime();
    /// The same factor for physics steps, which bullet time shortens.
    static float getCurrentScaleTime();
    /// Slows a sound down with the world. An empty source is ignored.
    static void checkAudioSourcePitch(Ref<SoundSource> source);

    static float distance(Vec3 positionA, Vec3 positionB) { return (positionA - positionB).length(); }

    // Arrows of debug lines. The head's angle is in degrees to either side.

    static void drawGizmoArrow(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle);
    static void ForGizmo(Vec3 pos, Vec3 direction, float arrowHeadLength, float arrowHeadAngle);
    static void ForDebug(Vec3 pos, Vec3 direction, float arrowHeadLength, float arrowHeadAngle);
    static void ForDebug(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle);

    /// Makes the character let go of that object, however it is carried.
    static void dropObject(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToDrop);
};

/// -1, 0 or 1 for each component.
constexpr Vec2 signsOf(Vec2 v) {
    const auto signOrZero = [](float value) { return value == 0 ? 0 : sign(value); };
    return {signOrZero(v.x), signOrZero(v.y)};
}

} // namespace game
