#pragma once

#include "game.h"

namespace game {

class menuPause;
class playerCamera;
class playerController;
class playerInputManager;

/// Owns the scene's players, which are its children: it numbers them, pauses them together and splits the screen.
class playerCharactersManager : public Component {
public:
    struct playerInfo {
        std::string Name;
        Ref<SceneObject> playerParentSceneObject;
        Ref<SceneObject> playerControllerSceneObject;
        Ref<SceneObject> playerCameraSceneObject;
        Ref<playerController> playerControllerManager;
        Ref<playerCamera> playerCameraManager;
        Ref<playerInputManager> playerInput;
        Ref<menuPause> pauseManager;
    };

    /// A viewport, in fractions of the screen.
    struct cameraInfo {
        float newX = 0;
        float newY = 0;
        float newW = 0;
        float newH = 0;
    };

    /// A way to divide the screen.
    struct cameraStates {
        std::string Name;
        int numberfOfPlayers = 0;
        List<cameraInfo> cameraInfoList;
    };

    bool searchPlayersAtStart = false;
    List<Shared<playerInfo>> playerList;
    Shared<playerInfo> currentPlayeraInfoActive;

    void searchPlayersOnTheLevel(bool creatingNewPlayers);
    /// Counts from 0.
    Ref<menuPause> getPauseManagerFromPlayerByIndex(int index) const;
    void setCharactersManagerPauseState(bool state);
    /// Puts that player where the active one stands, and hides the other.
    void setAsCurrentPlayerActive(const std::string& playerName);
    void assignMapSystem();

    // Split screen. These are authoring calls.

    int currentNumberOfPlayers = 1;
    Ref<SceneObject> mainCharacter; ///< The first player's parent object, of which the others are copies.
    List<Ref<SceneObject>> extraCharacterList;
    Vec3 newPlayerPositionOffset;
    std::string cameraStateNameToUse = "1 Player";
    List<Shared<cameraStates>> cameraStatesList;
    List<std::string> cameraStatesListString;
    int currentCameraStateIndex = 0;
    Vec2 regularReferenceResolution{1280, 720};
    Vec2 splitReferenceResolution{2560, 1440};

    void setNumberOfPlayers();
    void setExtraCharacterList();
    /// Numbers those who use a gamepad 1, 2, ... and skips the others.
    void setPlayerID();
    void setCameraConfiguration();
    Shared<cameraStates> getCameraStateByName(const std::string& cameraStateName) const;
    void getCameraStateListString();
    /// A hook for authoring tools; there is nothing to refresh.
    void updateComponent() {}

    void onCreate() override;

private:
    void fitCanvas(Ref<menuPause> pauseManager) const;
};

} // namespace game
