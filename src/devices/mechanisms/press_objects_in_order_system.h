#pragma once

#include "game.h"
#include "platform/input/input.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class Camera;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

/// Named positions that must be pressed in the order of the list. Presses come by name from the positions' pointer
/// triggers; while a pointer slides across them, each newly touched one is pressed through its trigger.
class pressObjectsInOrderSystem : public Component {
public:
    /// One position, in the order of pressing.
    struct positionInfo {
        std::string positionName;
        bool usePositionEvent = false;
        EventList positionEvent;
        bool positionActive = false; ///< Pressed in this round.
    };

    List<Shared<positionInfo>> positionInfoList;
    EventList allPositionsPressedEvent;
    bool useIncorrectOrderSound = false;
    Asset<SoundClip> incorrectOrderSound;
    bool usingPressedObjectSystem = false;      ///< It takes presses.
    bool pressObjectsWhileMousePressed = false; ///< A sliding pointer presses.
    LayerMask pressObjectsLayer;                ///< What the sliding pointer's ray can hit.

    bool allPositionsPressed = false;
    int correctPressedIndex = 0; ///< The position expected next.
    bool touching = false;
    Touch currentTouch;
    Ref<SceneObject> currentObjectPressed;
    Ref<SceneObject> previousObjectPressed;
    RayHit hit;
    Ref<SoundSource> mainAudioSource;
    bool touchPlatform = false;
    Ref<Camera> mainCamera;

    void checkPressedPosition(std::string positionName);
    /// Starts the round over; a finished puzzle stays finished.
    void resetPressedObjects();
    void startOrStopPressedObjectSystem() { usingPressedObjectSystem = !usingPressedObjectSystem; }
    void setUsingPressedObjectSystemState(bool state) { usingPressedObjectSystem = state; }

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(pressObjectsInOrderSystem);

    void followPointer();
    Ref<SceneObject> objectUnder(Vec2 screenPoint);
    void pressThroughTrigger(Ref<SceneObject> pressed);
};

} // namespace game
