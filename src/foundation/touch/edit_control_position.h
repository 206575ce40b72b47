#pragma once

#include "game.h"
#include "platform/input/input.h"

namespace platform {
class Widget;
}

namespace game {

class gameManager;
class touchButtonListener;

/// Lets the player drag the touch controls to other places, and keeps that layout in a file, in screen pixels.
class editControlPosition : public Component {
public:
    Ref<SceneObject> touchPanel;
    bool loadButtonsPos = false; ///< Restore the saved layout when the controls are collected.
    Ref<gameManager> mainGameManager;
    bool enableButtonEdit = false;

    /// Collects every widget of the panel, and leaves the panel shown or hidden.
    void getTouchButtons(bool state);
    /// Starts editing, or ends it and saves.
    void activateEdit();
    /// Ends editing and undoes it.
    void disableEdit();
    void changeToDefault();
    /// Whether the touch buttons answer presses.
    void changeButtonsState(bool state);
    void Save();
    void Load();
    std::string getDataPath();

    void onFrame() override;

private:
    /// The file's two lists.
    struct savedButtons {
        List<float> saveButtonsPosX;
        List<float> saveButtonsPosY;
    };

    std::string filePath();
    List<Vec2> positions() const;
    void place(const List<Vec2>& places);
    void drag(const Touch& touch);

    List<Ref<Widget>> buttons;
    List<Vec2> buttonsPos; ///< As last saved or loaded.
    List<Vec2> buttonPosDefault;
    List<Ref<touchButtonListener>> touchButtonList;
    Ref<Widget> buttonToMove;
};

} // namespace game
