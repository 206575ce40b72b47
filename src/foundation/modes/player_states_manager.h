#pragma once

#include "devices/effects/audio_source_info.h"
#include "game.h"

namespace platform {
class RawImage;
class Text;
class Texture;
} // namespace platform

namespace game {

class closeCombatSystem;
class damageInScreen;
class grabObjects;
class gravitySystem;
class headBob;
class IKSystem;
class jetpackSystem;
class menuPause;
class otherPowers;
class overrideElementControlSystem;
class playerCamera;
class playerController;
class playerWeaponsManager;
class scannerSystem;
class usingDevicesSystem;

/// The player modes that an input cycles through, the control modes that a menu offers, and the reset that comes before
/// something else takes the player over.
class playerStatesManager : public Component {
public:
    struct playerMode {
        std::string nameMode;
        bool isCurrentState = false;
        EventList activatePlayerModeEvent;
        EventList deactivatePlayerModeEvent;
    };

    struct playerControl {
        std::string Name;
        bool isCurrentState = false;
        EventList activateControlModeEvent;
        EventList deactivateControlModeEvent;
        Asset<Texture> modeTexture;
        bool avoidToSetRegularModeWhenActive = false; ///< The reset leaves this mode on.
    };

    Ref<menuPause> pauseManager;
    Ref<playerController> playerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<gravitySystem> gravityManager;
    Ref<otherPowers> powersManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<closeCombatSystem> combatManager;
    Ref<IKSystem> IKSystemManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<headBob> headBobManager;
    // Optional.
    Ref<grabObjects> grabManager;
    Ref<scannerSystem> scannerManager;
    Ref<overrideElementControlSystem> overrideElementManager;
    Ref<damageInScreen> damageInScreenManager;
    Ref<jetpackSystem> jetpackSystemManager;

    // Player modes.

    List<playerMode> playersMode;
    bool changeModeEnabled = true;
    Ref<Text> currentPlayerModeText;
    int currentStateIndex = 0; ///< Runs ahead of the current mode while changes are refused.

    void inputChangeMode();
    void setModeIndex();
    void setNextPlayerMode();

    // Control modes.

    List<playerControl> playerControlList;
    std::string defaultControlStateName = "Regular Mode";
    Ref<SceneObject> playerControlModeMenu;
    Ref<RawImage> currentPlayerControlModeImage;
    bool openPlayerModeMenuEnabled = true;
    bool closeMenuWhenModeSelected = true;
    bool useBlurUIPanel = true;
    std::string currentControlStateName;
    bool canSetRegularModeActive = true;
    bool menuOpened = false;

    void inputChangePlayerControlMode();
    void openOrCLoseControlModeMenuFromTouch() { openOrCloseControlMode(!menuOpened); }
    void openOrCloseControlMode(bool state);
    void setCurrentControlMode(std::string controlModeNameToCheck);
    void disablePlayerModes();

    // Handing the player over.

    EventList eventToEnableComponents;
    EventList eevntToDisableComponents;

    void checkPlayerStates();
    void checkPlayerStates(bool disableWeaponsValue, bool disableAimModeValue, bool disableGrabModeValue,
                           bool disableScannerModeValue, bool resetAnimatorStateValue, bool disableGrvityPowerValue,
                           bool disablePowersValue, bool disablePlayerModesValue);
    void disableScannerMode();
    void setAllControllerComponentsState(bool state);
    void disableVehicleDrivenRemotely();

    // Sound.

    List<audioSourceInfo> audioSourceList;

    Ref<SoundSource> getAudioSourceElement(const std::string& name) const;

    // Authoring calls: the view that the player starts in.

    void setFirstPersonEditor();
    void setThirdPersonEditor();
    /// A hook for authoring tools; there is nothing to refresh.
    void updateCameraComponents() {}

    void onStart() override;

private:
    bool canChangeMode() const;
    void dropHeldObjects();
    void resetAnimatorState();
    void disablePowers();
    void configureView(bool firstPerson);
    void configurePowersForView(bool firstPerson);
};

} // namespace game
