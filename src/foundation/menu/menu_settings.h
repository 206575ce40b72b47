#pragma once

// The settings of `menuPause`, a record for each concern. The class derives from them, so callers and scenes keep the
// flat names, and each record is listed in the .cpp of its concern.

#include "game.h"

namespace platform {
class Image;
class ScrollBar;
class Text;
} // namespace platform

namespace game::menu {

/// The pause, its pages, the death menu, the fade from black and the help pages. menu_pause.cpp.
struct PauseSettings {
    /// A page of the pause menu.
    struct submenuInfo {
        std::string Name;
        Ref<SceneObject> menuSceneObject;
        bool useEventOnClose = false;
        EventList menuEvent;
    };

    bool menuPauseEnabled = false; ///< The pause may be toggled at all.
    Ref<SceneObject> pauseMenu;
    Ref<SceneObject> dieMenu;
    List<submenuInfo> submeneInfoList;
    bool closeOnlySubMenuIfOpenOnEscape = false; ///< The pause input first only closes an open player menu.

    // The fade from black, whose image is also the backdrop of the pause.
    bool fadeScreenActive = true;
    float fadeScreenSpeed = 2; ///< Its length in seconds.
    Ref<Image> blackBottomImage;

    // The help pages of F1 and F2.
    bool inputHelpMenuEnabled = false;
    Ref<SceneObject> inputHelpMenuSceneObject;
    bool mechanicsHelpMenuEnabled = false;
    Ref<SceneObject> mechanicsHelpMenuSceneObject;
};

/// The controls of the pause menu's settings page. settings.cpp.
struct SettingsControls {
    Ref<ScrollBar> accelerometerSwitchScrollbar;
    // They show the values of the sensitivity sliders.
    Ref<Text> rightJoystickSensitivityText;
    Ref<Text> leftJoystickSensitivityText;
    Ref<Text> mouseSensitivityText;
};

/// Other components' menus and the blur behind them. player_menus.cpp.
struct PlayerMenuSettings {
    /// A menu that the player-menu actions open and cycle.
    struct playerMenuInfo {
        std::string Name;
        bool menuCanBeUsed = true;
        EventList currentMenuEvent; ///< Toggles it, through its owner.
    };
    /// A menu of another component, which a pause closes.
    struct ingameMenuInfo {
        std::string Name;
        bool menuOpened = false;
        EventList closeMenuEvent;
    };

    List<playerMenuInfo> playerMenuInfoList;
    List<ingameMenuInfo> ingameMenuInfoList;

    bool useBlurUIPanelOnPlayerMenu = false;
    bool useBlurUIPanelOnPause = false;
    Ref<SceneObject> blurUIPanel;
    Ref<Image> blurUIPanelImage;       ///< It carries both the blur and the dimming.
    float blurUIPanelValue = 4.4f;     ///< The blur aimed at.
    float blurUIPanelSpeed = 10;       ///< Units of blur a second.
    float blurUIPanelAlphaValue = 120; ///< The dimming aimed at, 0..255.
    float blurUIPanelAlphaSpeed = 10;  ///< Those units a second.
    Ref<Transform> blurUIPanelParent;  ///< Where the panel rests.
    Ref<Transform> pauseMenuParent;    ///< Where it goes in a pause.
    /// Hidden while a player menu is open: the pause action then closes the menu, as the menu's own close button
    /// shows, and the pause button's key beside it would be a second cap for the same press.
    Ref<SceneObject> pauseButton;
};

} // namespace game::menu
