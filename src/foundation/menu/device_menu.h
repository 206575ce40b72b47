#pragma once

#include "game.h"

namespace game {

class menuPause;

/// A menu on the screen that a device shows while it is in use, such as a terminal's list. It counts as one of the
/// user's own menus, as a save station's does: the pause key closes it, by leaving the device as a second use would,
/// and leaves the game running; and no other menu opens over it.
class DeviceMenu : public Component {
public:
    Ref<SceneObject> menu; ///< Shown while the device on this object is in use.

    // For the device's start and stop events.

    void openMenu();
    void closeMenu();

private:
    /// The pause manager's in-game menu that stands for every device's menu.
    static constexpr const char* menuName = "Device Menu";

    void hold(bool open);
    void leaveDevice();
    Ref<menuPause> userMenus() const;

    Ref<menuPause> heldBy;
};

} // namespace game
