#include "foundation/menu/input_menu_link.h"

#include "common/references.h"
#include "common/showing.h"
#include "foundation/input/input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/touch/touch_button_listener.h"
#include "weapons/time_bullet.h"

namespace game {

COMPONENT(InputMenuLink,
          FIELDS(touchPanel, rebindingMenu, pageTemplate, pageTitle, capturePrompt, cancelButton, touchOnly,
                 withoutTouch),
          METHODS(openRebinding, closeRebinding, nextPage, previousPage, rebind, cancelRebind, save, inputBulletTime));

void InputMenuLink::connect(Ref<inputManager> manager) {
    input = manager;
    if (touchPanel && !input->touchPanel) {
        input->touchPanel = touchPanel;
        // Hidden ones too: the catalogue counts the buttons, so one that a scene switches off must keep its place.
        input->touchButtonList = touchPanel->getAllInChildren<touchButtonListener>(Search::includeHidden);
    }
    if (rebindingMenu && !input->editInputMenu) {
        input->editInputMenu = rebindingMenu;
        input->editInputPanelTemplate = pageTemplate;
        input->currentInputPanelListText = pageTitle;
    }
}

void InputMenuLink::openRebinding() {
    fillFromScene(input);
    // There is one menu for all players.
    input->editInputMenu->setActive(true);
    input->setEditInputMenuOpenedState(true);
    input->openInputMenu();
}

void InputMenuLink::closeRebinding() {
    if (!input || !input->editInputMenuOpened) return;
    input->cancelEditingInput();
    input->setEditInputMenuOpenedState(false);
    input->editInputMenu->setActive(false);
}

void InputMenuLink::nextPage() { input->setNextInputPanel(); }

void InputMenuLink::previousPage() { input->setPreviousInputPanel(); }

void InputMenuLink::rebind(Ref<SceneObject> row) { input->startEditingInput(row); }

void InputMenuLink::cancelRebind() { input->cancelEditingInput(); }

void InputMenuLink::save() { input->saveButtonsInput(); }

void InputMenuLink::inputBulletTime() {
    // Menus and examined objects use the same pad button, and vehicles the key and the button: the gravity car's B
    // brings its gravity back, and the aircraft's left bumper rolls it. A slowing begun on foot may still be ended at
    // the wheel, or the whole drive would be slowed.
    const Ref<menuPause> menus = object->get<menuPause>();
    if (!menus->timeManager || !menus->inGameWindowOpened()) return;
    const bool driving = menus->playerControllerManager && menus->playerControllerManager->isPlayerDriving();
    if (!driving || menus->timeManager->timeBulletActivated) menus->timeManager->inputActivateBulletTime();
}

void InputMenuLink::onLateFrame() {
    fillFromScene(input);
    if (capturePrompt) capturePrompt->setActive(input->editingInput);
    if (cancelButton) cancelButton->setActive(appSettings().touch);
    setAllActive(touchOnly, input->isUsingTouchControls());
    setAllActive(withoutTouch, !input->isUsingTouchControls());
}

} // namespace game
