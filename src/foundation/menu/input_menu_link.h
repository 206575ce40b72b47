#pragma once

#include "game.h"

namespace platform {
class Text;
}

namespace game {

class inputManager;

/// Joins a player's menus and actions to the scene's managers. The two come from different templates, so neither can
/// hold a reference to the other or wire a button to it.
class InputMenuLink : public Component {
public:
    // For an input manager that has none of its own.
    Ref<SceneObject> touchPanel;
    Ref<SceneObject> rebindingMenu;
    Ref<SceneObject> pageTemplate;
    Ref<Text> pageTitle;

    Ref<SceneObject> capturePrompt;   ///< Shown while a new key is awaited.
    Ref<SceneObject> cancelButton;    ///< On the prompt, for a touch screen: a mouse's click would be taken as the key.
    List<Ref<SceneObject>> touchOnly; ///< Shown only with touch controls.
    List<Ref<SceneObject>> withoutTouch;

    void connect(Ref<inputManager> manager);

    // For the rebinding menu's buttons.

    void openRebinding();
    void closeRebinding();
    void nextPage();
    void previousPage();
    void rebind(Ref<SceneObject> row);
    void cancelRebind();
    void save();

    void inputBulletTime();

    void onLateFrame() override;

private:
    Ref<inputManager> input;
};

} // namespace game
