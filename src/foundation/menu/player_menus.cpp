// Other components' menus, the blur behind them, and the HUD that gives way to them.

#include "foundation/menu/menu_pause.h"

#include "common/showing.h"
#include "foundation/motor/player_controller.h"
#include "hud/player_health_bar_management_system.h"
#include "hud/pickups/player_pickup_icon_manager.h"
#include "hud/markers/player_screen_objectives_system.h"
#include "inventory/manager/inventory_manager.h"
#include "map/map_system.h"
#include "platform/ui/image.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// menuOpened sits apart from the fields because it is run-time state, written by
// setIngameMenuOpenedState as menus open and close.
RECORD(menuPause::playerMenuInfo, FIELDS(Name, menuCanBeUsed, currentMenuEvent));
RECORD(menuPause::ingameMenuInfo, FIELDS(Name, closeMenuEvent), STATE(menuOpened));
// menu::PlayerMenuSettings.
CONCERN(menuPause, FIELDS(playerMenuInfoList, ingameMenuInfoList, useBlurUIPanelOnPlayerMenu, useBlurUIPanelOnPause,
                          blurUIPanel, blurUIPanelImage, (blurUIPanelValue, "", 0), (blurUIPanelSpeed, "", 0),
                          (blurUIPanelAlphaValue, "", 0, 255), (blurUIPanelAlphaSpeed, "", 0), blurUIPanelParent,
                          pauseMenuParent, pauseButton));

// Flags the records of that name and, where the player-menu list holds the same name, makes that
// entry the current one. The index moves on closing as well as on opening, so a later toggle or
// cycle starts from the menu last reported. A name in neither list changes nothing.
void menuPause::setIngameMenuOpenedState(const std::string& ingameMenuName, bool state) {
    for (ingameMenuInfo& menu : ingameMenuInfoList) {
        if (menu.Name == ingameMenuName) menu.menuOpened = state;
    }
    const int index =
        playerMenuInfoList.indexWhere([&](const playerMenuInfo& menu) { return menu.Name == ingameMenuName; });
    if (index >= 0) currentPlayerMenuInfoIndex = index;
}

// For the owner of a menu to call as it opens or closes, as
// playerStatesManager::openOrCloseControlMode does. It records the state and adjusts what
// surrounds the menu; showing or hiding the menu itself stays with the owner.
void menuPause::openOrClosePlayerMenu(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel) {
    playerMenuActive = state;
    // An open menu covers the HUD's buttons, those of other menus too, which would otherwise show through its panel.
    if (state) bringToFront(blurUIParent);
    setActiveIfPresent(pauseButton, !state);
    playerControllerManager->setLastTimeMoved();
    // The blur needs two consents: this setting and the caller's useBlurUIPanel, which
    // changeBlurUIPanelValue tests.
    if (useBlurUIPanelOnPlayerMenu) changeBlurUIPanelValue(state, blurUIParent, useBlurUIPanel);
}

// Passes the present state back in, so no menu opens or closes; while one is open, the blur panel
// moves under the given parent.
void menuPause::openPlayerMenuWithBlurPanel(Ref<Transform> blurUIParent) {
    openOrClosePlayerMenu(playerMenuActive, blurUIParent, true);
}

void menuPause::openOrClosePlayerMenu() {
    const int firstUsable =
        playerMenuInfoList.indexWhere([](const playerMenuInfo& menu) { return menu.menuCanBeUsed; });
    // The index is reset only when no menu is open. With one open it must stay, so that the event
    // reaches the menu being shown.
    if (!playerMenuActive && firstUsable >= 0) currentPlayerMenuInfoIndex = firstUsable;
    toggleCurrentPlayerMenu();
}

// Fires the event of the current entry and leaves playerMenuActive alone; that flag follows once
// openOrClosePlayerMenu is called. The index test also covers an empty list.
void menuPause::toggleCurrentPlayerMenu() {
    if (playerMenuInfoList.hasIndex(currentPlayerMenuInfoIndex))
        playerMenuInfoList[currentPlayerMenuInfoIndex].currentMenuEvent();
}

void menuPause::cyclePlayerMenu(int step) {
    if (!playerMenuActive) return;
    // Toggles the open menu shut before the index moves, since afterwards its event could no
    // longer be reached through the index.
    toggleCurrentPlayerMenu();
    const int count = playerMenuInfoList.size();
    // Tries each index at most once for a step of 1 or -1, ending on the starting entry, which is
    // reopened if it is the sole usable one. An empty list skips the loop and so the division by
    // zero.
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the dividend from going negative when stepping back: with 3 menus,
        // index 0 and step -1 give (0 - 1 + 3) % 3 = 2. That holds for steps down to -count.
        currentPlayerMenuInfoIndex = (currentPlayerMenuInfoIndex + step + count) % count;
        if (playerMenuInfoList[currentPlayerMenuInfoIndex].menuCanBeUsed) return toggleCurrentPlayerMenu();
    }
}

// True means that point and click is off and no entry of ingameMenuInfoList is flagged open. Using
// a device makes it false, unless the player is driving and no player menu is active.
bool menuPause::inGameWindowOpened() const {
    if (usingDevice && (!playerControllerManager->isPlayerDriving() || playerMenuActive)) return false;
    return !usingPointAndClick && !ingameMenuInfoList.any([](const ingameMenuInfo& menu) { return menu.menuOpened; });
}

void menuPause::changeBlurUIPanelValue(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel) {
    if (!useBlurUIPanel) return;
    if (!state) {
        // The panel returns to its resting parent at once, and the blur then fades out there.
        blurUIPanel->setParent(blurUIPanelParent);
    } else if (blurUIParent) {
        blurUIPanel->setParent(blurUIParent);
        // First among the siblings, so the menu's own content comes after the panel and is not
        // covered by it.
        blurUIPanel->setSiblingIndex(0);
    }
    // It fills what it hangs in: the menu's panel, wherever that stands, or its resting place.
    blurUIPanel->get<Widget>()->setOffset(Vec2::zero);
    // The ease is held in blurChange, so a new one replaces one still running and carries on from
    // the blur and alpha already reached.
    Component::restart(blurChange, easeBlur(state));
}

// Moves blur and alpha to their targets independently and ends when both have arrived. With the
// default settings the blur covers 4.4 at 10 a second in 0.44 s, while the alpha covers 120 at 10
// a second in 12 s.
Sequence menuPause::easeBlur(bool state) {
    constexpr float fullAlpha = 255;
    blurUIPanelActive = state;
    if (state) blurUIPanel->setActive(true);
    const float blur = state ? blurUIPanelValue : 0;
    // Settings count alpha from 0 to 255 but the image from 0 to 1: 120 becomes about 0.47. The
    // speed is divided by the same 255 below.
    const float alpha = state ? blurUIPanelAlphaValue / fullAlpha : 0;

    const Ref<Image> image = blurUIPanelImage;
    // Exact comparison of floats works here because moveToward stops on the target instead of
    // passing it.
    while (image->blur != blur || image->color.a != alpha) {
        // While time stands still it arrives at once.
        const float elapsed = Clock::scale() > 0 ? Clock::frameTime() : infinity;
        image->blur = moveToward(image->blur, blur, elapsed * blurUIPanelSpeed);
        image->setAlpha(moveToward(image->color.a, alpha, elapsed * blurUIPanelAlphaSpeed / fullAlpha));
        co_await nextFrame();
    }
    // Only after the fade, or the blur would vanish at once instead of easing out.
    if (!state) blurUIPanel->setActive(false);
}

// The flag is inverted on its way: true here passes false to the three helpers, each of which
// skips a manager that is not set.
void menuPause::enableOrDisableDynamicElementsOnScreen(bool state) {
    pauseOrResumeShowHealthSliders(!state);
    pauseOrResumeShowObjectives(!state);
    pauseOrResumeShowIcons(!state);
}

void menuPause::pauseOrResumeShowHealthSliders(bool state) {
    if (mainPlayerHealthBarManager) mainPlayerHealthBarManager->pauseOrResumeShowHealthSliders(state);
}

void menuPause::pauseOrResumeShowObjectives(bool state) {
    if (playerScreenObjectivesManager) playerScreenObjectivesManager->pauseOrResumeShowObjectives(state);
}

void menuPause::pauseOrResumeShowIcons(bool state) {
    if (mainPlayerPickupIconManager) mainPlayerPickupIconManager->pauseOrResumeShowIcons(state);
}

void menuPause::enableOrDisablePlayerHUD(bool state) {
    if (HUDInfoManager) HUDInfoManager->playerHUD->setActive(state);
    // The map and the compass follow the HUD only where their own setting is on, so that bringing
    // the HUD back does not show one that is switched off.
    if (mapManager && mapManager->mapEnabled) mapManager->enableOrDisableMiniMap(state);
    if (mapManager && mapManager->compassEnabled) mapManager->enableOrDisableCompass(state);
    if (mainWeaponsManager && mainWeaponsManager->isWeaponsHUDActive())
        mainWeaponsManager->weaponsHUD->setActive(state);
    enableOrDisableWeaponSlotsParentOutOfInventory(state);
}

void menuPause::enableOrDisableWeaponSlotsParentOutOfInventory(bool state) {
    if (playerInventoryManager) playerInventoryManager->enableOrDisableWeaponSlotsParentOutOfInventory(state);
}

void menuPause::setHeadBobPausedState(bool state) { playerControllerManager->setHeadBobPausedState(state); }

} // namespace game
