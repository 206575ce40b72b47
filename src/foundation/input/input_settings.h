#pragma once

// The settings of `inputManager`, a record for each concern. The class derives from them, so callers and scenes keep
// the flat names, and each record is listed in the .cpp of its concern.

#include "game.h"

namespace platform {
class Text;
} // namespace platform

namespace game::input {

/// Where the bindings are kept between runs. bindings_file.cpp.
struct BindingsFileSettings {
    enum class loadType { loadFile, loadEditorConfig };

    loadType loadOption = loadType::loadFile; ///< Read the file, or keep the scene's catalogue.
    bool useRelativePath = false;             ///< The folder's name alone, not under the data folder.
    // Replaced at start by the names that the game manager forms.
    std::string saveFileFolderName = "Input";
    std::string saveFileName = "Input File";
    std::string defaultSaveFileName = "Default Input File";
};

/// Which devices are read. input_manager.cpp.
struct PadSettings {
    bool ignoreGamepad = false;
    bool allowKeyboardAndGamepad = false;   ///< Otherwise a connected pad silences the keyboard.
    bool allowGamepadInTouchDevice = false; ///< Keys and pads also work beside the touch controls.
    float checkConnectedGamepadRate = 0;    ///< Seconds. No device is in use before the first check.
};

/// The menu in which the player changes the bindings. rebinding.cpp.
struct RebindingSettings {
    bool showActionKeysOnMenu = true; ///< Build the menu.
    Ref<SceneObject> editInputMenu;
    Ref<SceneObject> editInputPanelTemplate;
    Ref<Text> currentInputPanelListText;         ///< The name of the page's group.
    int currentInputPanelListIndex = 0;          ///< The page shown.
    bool showPressedKeyWhenEditingInput = false; ///< Log the keys that a capture sees.
};

/// Logging what is pressed and which actions it fires. action_tests.cpp.
struct DebugPrints {
    bool showKeyboardPressed = false;
    bool showKeyboardPressedAction = false;
    bool showGamepadPressed = false;
    bool showGamepadPressedAction = false;
};

} // namespace game::input
