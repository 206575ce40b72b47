#pragma once

#include "game.h"

namespace platform {
class Button;
class RawImage;
class ScrollBar;
class ScrollView;
class Text;
struct Texture;
} // namespace platform

namespace game {

/// A scrolling menu with a button for each scene of a list, each with a name, a line and a picture; pressing one loads
/// that scene.
class sceneLoadSystem : public Component {
public:
    struct sceneInfo {
        std::string Name; ///< Also the scene's name in the project, for `findScenesInProject`.
        std::string sceneDescription;
        int sceneNumber = 0; ///< Index of the scene in the project's list.
        Asset<Texture> sceneImage;
        Ref<Button> sceneButton; ///< The entry's, set at the start.
        bool addSceneToList = true;
        int fontSize = 20; ///< Of the description.
    };

    /// The widgets of one entry.
    struct sceneSlotInfo {
        Ref<Text> sceneNameText;
        Ref<Text> sceneDescriptionText;
        Ref<RawImage> sceneImage;
        Ref<Button> sceneButton;
    };

    Ref<SceneObject> mainMenuContent; ///< Hidden when a scene is chosen.
    Ref<SceneObject> sceneLoadMenu;
    Ref<SceneObject> sceneSlotTemplate; ///< Carries a `sceneSlot`.
    Ref<SceneObject> sceneSlotsParent;
    Ref<ScrollBar> mainScrollbar;
    Ref<ScrollView> mainScrollRect;
    List<Shared<sceneInfo>> sceneInfoList; ///< In the order of the menu.
    int startingSceneIndex = 1;            ///< For `setSceneNumberInOrder`.
    bool addSceneNumberToName = true;

    void loadScene(Ref<Button> buttonToCheck);

    // Authoring.
    /// Numbers the scenes in list order from `startingSceneIndex`.
    void setSceneNumberInOrder();
    /// Gives each scene the index of the project's scene of its name, and leaves out those that the project lacks,
    /// so that the list shows the scenes there are.
    void findScenesInProject();
    void updateComponent() {}

    void onStart() override;

private:
    void addSlot(int index, Shared<sceneInfo> scene);
    Sequence resetScrollAtEndOfFrame();
};

/// The component on one entry of a scene menu.
class sceneSlot : public Component {
public:
    sceneLoadSystem::sceneSlotInfo sceneSlotInfo;
};

} // namespace game
