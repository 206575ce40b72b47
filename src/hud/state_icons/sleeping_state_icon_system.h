#pragma once

#include "game.h"

namespace platform {
class WorldText;
} // namespace platform

namespace game {

class health;

/// Letters that rise, sway, grow and change colour over a sleeping character, a few at a time.
class sleepingStateIconSystem : public Component {
public:
    struct sleepIconInfo {
        Ref<Transform> iconTransform;
        float spawnTime = 0; ///< s on the game clock.
        Ref<WorldText> meshText;
    };

    // Settings.
    Ref<SceneObject> sleepIcon; ///< Template of one icon, with a `WorldText` in its children.
    float movementSpeed = 0;    ///< Share of the way to the next point, per second.
    float lifeTime = 0;         ///< s an icon lives.
    float increaseSizeSpeed = 0; ///< Scale gained per second.
    int maxNumberOfIconsAtTime = 0;
    float spawnRate = 0;    ///< s between two icons.
    float verticalSpeed = 0; ///< m of rise towards each point.
    float horizontalMovementAmount = 0; ///< m of sway.
    float horizontalMovementSpeed = 0;  ///< radians per second of sway.
    Ref<Transform> spawnPosition;       ///< Where icons appear, and their parent.
    float spawnPositionOffset = 0;      ///< m above `spawnPosition`.
    bool changeTextColorToDuration = false;
    Color startColor = Color::white;
    Color endColor = Color::red;
    Ref<health> healthManager;
    Ref<Transform> parentToAttach; ///< When set, this object moves under it before the first frame.
    Vec3 localOffset{0, 0, 0.13f};

    // Kept by the code.
    bool sleepStateActive = false;
    float sleepDuration = 0; ///< s of the present sleep.
    List<sleepIconInfo> sleepIconList;
    float lastTimeSpawn = 0;
    float posTargetX = 0;
    Vec3 posTarget;
    Vec3 directionToCamera;
    Ref<Transform> mainCameraTransform;
    float transitionColor = 0; ///< From 0 at the start of a sleep to 1 at its end.

    /// Falling asleep (true) or waking (false), as the health's sedation events say.
    void setSleepState(bool state);

    void onStart() override;
    void onFrame() override;

private:
    void spawnIcon();
    /// False when the icon has lived its time and went.
    bool moveIcon(sleepIconInfo& icon);
};

} // namespace game
