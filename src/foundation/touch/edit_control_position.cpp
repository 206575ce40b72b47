#include "foundation/touch/edit_control_position.h"

#include "common/references.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_button_listener.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/storage/record_file.h"

namespace game {
namespace {

/// A button placed elsewhere cannot be reached, and the player could not drag it back.
bool onScreen(Vec2 place) {
    const AppSettings& screen = appSettings();
    return place.x >= 0 && place.y >= 0 && place.x <= screen.screenWidth && place.y <= screen.screenHeight;
}

/// The nearest place on the screen: a finger or the mouse dragged past its edge leaves the button at the edge.
Vec2 ontoScreen(Vec2 place) {
    const AppSettings& screen = appSettings();
    return {std::clamp(place.x, 0.0f, float(screen.screenWidth)),
            std::clamp(place.y, 0.0f, float(screen.screenHeight))};
}

} // namespace

COMPONENT(editControlPosition, FIELDS(touchPanel, loadButtonsPos, mainGameManager), STATE(enableButtonEdit),
          METHODS(getTouchButtons, activateEdit, disableEdit, changeToDefault, changeButtonsState, Save, Load));

// Hidden ones too: the riding buttons show only in a vehicle and the shield's only in its mode, where the player
// places them, and a layout saved then must still fit the panel when it is loaded on foot.
void editControlPosition::getTouchButtons(bool state) {
    if (!touchPanel) return;
    touchPanel->setActive(true);
    for (const Ref<Widget> widget : touchPanel->getAllInChildren<Widget>(Search::includeHidden)) {
        if (widget->object == touchPanel || !buttons.addOnce(widget)) continue;
        buttonPosDefault.add(widget->object->position().xy());
        touchButtonList.addAll(widget->object->getAll<touchButtonListener>());
    }
    touchPanel->setActive(state);
    if (std::exchange(loadButtonsPos, false)) Load();
    buttonsPos = positions();
}

List<Vec2> editControlPosition::positions() const {
    List<Vec2> places;
    for (const Ref<Widget> button : buttons)
        places.add(button->object->position().xy());
    return places;
}

void editControlPosition::place(const List<Vec2>& places) {
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->object->setPosition(Vec3::from(places[i]));
}

void editControlPosition::activateEdit() {
    enableButtonEdit = !enableButtonEdit;
    buttonToMove = nullptr;
    enableButtonEdit ? changeButtonsState(false) : Save();
}

void editControlPosition::disableEdit() {
    if (std::exchange(enableButtonEdit, false)) place(buttonsPos);
}

void editControlPosition::changeToDefault() {
    place(buttonPosDefault);
    Save();
}

void editControlPosition::changeButtonsState(bool state) {
    for (const Ref<touchButtonListener> button : touchButtonList)
        button->setEnabled(state);
}

std::string editControlPosition::getDataPath() {
    fillFromScene(mainGameManager);
    return mainGameManager->folderPath(mainGameManager->getTouchControlsPositionFolderName());
}

std::string editControlPosition::filePath() {
    const std::string folder = getDataPath();
    return folder + mainGameManager->getTouchControlsPositionFileName() + ".txt";
}

void editControlPosition::Save() {
    buttonsPos = positions();
    savedButtons saved;
    for (const Vec2 position : buttonsPos) {
        saved.saveButtonsPosX.add(position.x);
        saved.saveButtonsPosY.add(position.y);
    }
    saveRecords(filePath(), saved.saveButtonsPosX, saved.saveButtonsPosY);
}

void editControlPosition::Load() {
    List<Vec2> places;
    const bool loaded = Files::load(filePath(), [&](std::string_view bytes) {
        savedButtons saved;
        parseRecords(bytes, saved.saveButtonsPosX, saved.saveButtonsPosY);
        if (saved.saveButtonsPosX.size() != saved.saveButtonsPosY.size()) throw nrbf::Error("its lists differ in size");
        for (int i = 0; i < saved.saveButtonsPosX.size(); ++i) {
            places.add({saved.saveButtonsPosX[i], saved.saveButtonsPosY[i]});
            if (!Vec3::from(places.last()).isFinite()) throw nrbf::Error("a position is no number");
            if (!onScreen(places.last())) throw nrbf::Error("it puts a button off the screen");
        }
    });
    // A sound file of another size belongs to another set of controls.
    if (loaded && places.size() == buttons.size()) place(places);
}

void editControlPosition::onFrame() {
    if (!enableButtonEdit) return;
    for (const Touch& touch : touchJoystick::touchesAndMouse())
        drag(touch);
}

void editControlPosition::drag(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        for (const PointerHit& hit : hitTest(touch.position)) {
            if (buttons.contains(hit.widget)) buttonToMove = hit.widget;
        }
    } else if (touch.isOver()) {
        buttonToMove = nullptr;
    } else if (buttonToMove) {
        buttonToMove->object->setPosition(Vec3::from(ontoScreen(touch.position)));
    }
}

} // namespace game
