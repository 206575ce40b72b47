#pragma once

#include "game.h"
#include "platform/render/camera.h"

namespace game {

class footStepManager;
class grabObjects;
class gravitySystem;
class headBob;
class menuPause;
class otherPowers;
class playerCamera;
class playerController;
class playerWeaponsManager;
class usingDevicesSystem;

/// The base of the two ways in which a device takes over the view: holding its user still, and letting go again.
class DeviceMover : public Component {
public:
    bool smoothCameraMovement = true;
    float cameraMovementSpeed = 2; ///< Shares of the way a second.
    bool disablePlayerMeshSceneObject = true;
    bool keepWeaponsIfCarrying = false; ///< Puts them away.
    bool drawWeaponsIfPreviouslyCarrying = false;
    bool keepOnlyIfPlayerIsOnFirstPerson = false;

    Ref<SceneObject> currentPlayer;
    bool deviceEnabled = false; ///< In use.
    bool carryingWeaponsPreviously = false;
    bool firstPersonActive = false; ///< When the use began.

    virtual void setCurrentPlayer(Ref<SceneObject> player);
    /// Starts or ends the use. Without a player it does nothing.
    virtual void moveCamera(bool state) = 0;

protected:
    void stopBobAndRun();
    void freezePlayer(bool showCursor);
    void freePlayer(bool hideCursor, float footStepDelay);
    /// The use icon and the grab cursor.
    void hidePrompts();
    void restorePrompts();

    Ref<playerController> currentPlayerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    Ref<headBob> headBobManager;
    Ref<menuPause> pauseManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<otherPowers> otherPowersManager;
    Ref<gravitySystem> gravitySystemManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<footStepManager> stepManager;

    bool previouslyActivated = false; ///< A use has begun at least once.
    SequenceHandle cameraState;

private:
    void putWeaponsAway();
    bool handlesWeaponsInThisView() const;
    void showBody(bool shown);

    bool previouslyUsingGrabObjectsCursor = false;
    bool previouslyIconButtonActive = false;
};

} // namespace game
