// A device's screen menu, held as one of its user's menus.

#include "foundation/menu/device_menu.h"

#include "foundation/devices/electronic_device.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"

namespace game {

COMPONENT(DeviceMenu, FIELDS(menu), METHODS(openMenu, closeMenu));

void DeviceMenu::openMenu() {
    menu->setActive(true);
    hold(true);
}

void DeviceMenu::closeMenu() {
    menu->setActive(false);
    hold(false);
}

void DeviceMenu::hold(bool open) {
    const Ref<menuPause> menus = open ? userMenus() : heldBy;
    if (!menus) return;
    heldBy = open ? menus : nullptr;
    menus->openOrClosePlayerMenu(open, menu, false);
    // The pause key closes the in-game menus that are open before it would pause; every device's menu shares one
    // entry, which calls whichever is open now.
    auto& entries = menus->ingameMenuInfoList;
    if (!entries.any([](const auto& entry) { return entry.Name == menuName; })) entries.add({.Name = menuName});
    menus->setIngameMenuOpenedState(menuName, open);
    for (auto& entry : entries) {
        if (entry.Name != menuName) continue;
        entry.closeMenuEvent.unsubscribe(this);
        if (open) entry.closeMenuEvent.subscribe(this, &DeviceMenu::leaveDevice);
    }
}

void DeviceMenu::leaveDevice() { object->get<electronicDevice>()->stopUseDeviceToPlayer(); }

Ref<menuPause> DeviceMenu::userMenus() const {
    const Ref<electronicDevice> device = object->get<electronicDevice>();
    const Ref<playerInputManager> input = device ? device->getCurrentPlayerInput() : nullptr;
    return input ? input->getPauseManager() : nullptr;
}

} // namespace game
