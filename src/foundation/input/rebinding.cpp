// The menu in which the player changes the bindings: a page for each group, a row for each action.

#include "foundation/input/edit_button_input.h"
#include "foundation/input/edit_input_panel_info.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/key_labels.h"
#include "platform/input/input.h"
#include "platform/ui/slider.h"
#include "platform/ui/text/translation.h"

namespace game {

// input::RebindingSettings, and whether the menu is open or capturing.
CONCERN(inputManager,
        FIELDS(showActionKeysOnMenu, editInputMenu, editInputPanelTemplate, currentInputPanelListText,
               currentInputPanelListIndex, showPressedKeyWhenEditingInput),
        STATE(editInputMenuOpened, editingInput));

// A row holds three names. keyboardActionKey and gamepadActionKey are the bindings as last saved,
// and shownKey is the one on display, which a capture may have changed. Saving copies shownKey
// into one of the other two.
COMPONENT(editButtonInput,
          FIELDS(actionNameText, actionKeyText, keyboardActionKey, gamepadActionKey, multiAxesIndex, axesIndex),
          STATE(shownKey));
COMPONENT(editInputPanelInfo,
          FIELDS(editInputPanelSceneObject, editButtonInputSceneObject, bottomSceneObject, buttonsParent));

namespace {

using joystickButtons = inputManager::joystickButtons;

/// The name of the first key that went down in this frame, or nothing.
std::string pressedKeyName() {
    // Key::None becomes an empty name, which captureBinding reads as "nothing pressed yet" and so
    // goes on waiting.
    const Key key = allKeys().find(Input::pressed);
    return key == Key::None ? "" : keyName(key);
}

/// Likewise for a pad. The first pad's axes come before any pad's buttons.
std::string pressedPadButtonName() {
    using enum inputManager::joystickButtons;
    // Any value but zero counts as a press, and its sign picks the direction: -1 on this axis
    // gives TopDPadY, 1 gives BottomDPadY.
    if (const float y = Input::axis("DPad Y1")) return enumName(y < 0 ? TopDPadY : BottomDPadY);
    if (const float x = Input::axis("DPad X1")) return enumName(x < 0 ? LeftDPadX : RightDPadX);
    if (Input::axis("Right Trigger 1") != 0) return enumName(RightTrigger);
    if (Input::axis("Left Trigger 1") != 0) return enumName(LeftTrigger);
    // The loop runs to the end, so if two buttons are down in the same frame, the later one in
    // allKeys wins. The keyboard's search takes the first instead.
    std::string last;
    for (const Key key : allKeys()) {
        if (isPadKey(key) && Input::pressed(key)) last = enumName(static_cast<joystickButtons>(padButtonNumber(key)));
    }
    return last;
}

/// The row keeps the name, which a save stores, and shows it as a player reads it.
void showKey(editButtonInput& row, const std::string& name) {
    row.shownKey = name;
    row.actionKeyText->text = keyLabel(name);
}

// The reverse of enumName. An empty name, as a row has during a capture, matches no enumerator,
// and the caller then leaves the binding as it was.
std::optional<joystickButtons> padButtonNamed(const std::string& name) {
    for (const Enumerator& button : listingOf<joystickButtons>->enumerators) {
        if (name == button.name) return static_cast<joystickButtons>(button.value);
    }
    return std::nullopt;
}

} // namespace

// Inactive groups get no page, so a page's index is not its group's index. With groups 0 and 2
// active, the pages are 0 and 1, and the rows of page 1 carry multiAxesIndex 2.
void inputManager::buildInputMenu() {
    editInputPanelTemplate->setActive(false);
    for (int group = 0; group < multiAxesList.size(); ++group) {
        if (multiAxesList[group].currentlyActive) addInputPage(group);
    }
    editInputMenu->setActive(false);
}

// The page object takes the group's axesName, which updateCurrentInputPanel later translates into
// the title. The page and its rows are appended together, so both lists keep the same order.
void inputManager::addInputPage(int group) {
    const auto page = clone(editInputPanelTemplate, editInputPanelTemplate->parent())->get<editInputPanelInfo>();
    page->object->setName(multiAxesList[group].axesName);
    page->editButtonInputSceneObject->setActive(false);

    multiAxesEditButtonInput rows;
    for (int action = 0; action < multiAxesList[group].axes.size(); ++action) {
        // A disabled action gets no row, so a row's place in the list may differ from its action's
        // index. The action's own index is passed along for saving.
        if (multiAxesList[group].axes[action].actionEnabled) rows.buttonsList.add(addInputRow(page, group, action));
    }
    if (const Ref<SceneObject> bottom = page->bottomSceneObject) {
        // This has to follow the loop above, since the rows must exist before anything can be
        // placed after them.
        bottom->setSiblingIndex(bottom->parent()->children().size());
        bottom->setActive(false);
    }
    editInputPanelList.add(page);
    multiAxesEditButtonInputList.add(rows);
}

Ref<editButtonInput> inputManager::addInputRow(Ref<editInputPanelInfo> page, int group, int action) {
    const Axes bindings = multiAxesList[group].axes[action];
    const auto row = clone(page->editButtonInputSceneObject, page->buttonsParent)->get<editButtonInput>();
    row->object->setName(bindings.Name);
    row->object->setLocalScale(Vec3::one);
    // The template row was hidden in addInputPage, so its copy has to be switched on.
    row->object->setActive(true);
    row->actionNameText->text = Translation::of(bindings.Name);
    showKey(*row, bindings.keyButton);
    row->keyboardActionKey = bindings.keyButton;
    // An action without a pad button keeps an empty name here. Saving it unchanged then finds no
    // button and alters nothing.
    if (bindings.joystickButton != joystickButtons::None) row->gamepadActionKey = enumName(bindings.joystickButton);
    row->multiAxesIndex = group;
    row->axesIndex = action;
    return row;
}

// Collects the rows of hidden pages as well, so that relabelling and saving cover the whole menu
// and not just the page in view.
List<Ref<editButtonInput>> inputManager::allInputRows() const {
    List<Ref<editButtonInput>> rows;
    for (const multiAxesEditButtonInput& page : multiAxesEditButtonInputList)
        rows.addAll(page.buttonsList);
    return rows;
}

void inputManager::openInputMenu() {
    if (!showActionKeysOnMenu) return;
    currentInputPanelListIndex = 0;
    reloadInputMenu();
}

// Keeps the current page but resets each row to its last saved name, so a key that was captured
// and never saved is dropped here.
void inputManager::reloadInputMenu() {
    updateCurrentInputPanel(currentInputPanelListIndex);
    setKeyNamesInActionsList();
}

// An index outside the list hides all the pages and leaves the title alone.
void inputManager::updateCurrentInputPanel(int index) {
    for (int page = 0; page < editInputPanelList.size(); ++page)
        editInputPanelList[page]->object->setActive(page == index);
    if (!editInputPanelList.hasIndex(index)) return;
    currentInputPanelListText->text = Translation::of(editInputPanelList[index]->object->name());
    scroller = editInputMenu->getInChildren<ScrollBar>();
    if (scroller) scroller->setValue(1);
}

void inputManager::turnPage(int step) {
    const int pages = editInputPanelList.size();
    if (pages == 0) return;
    // Adding the page count keeps the sum from going below zero, because the remainder of a
    // negative number is negative in C++. With 3 pages, a step of -1 from page 0 gives (0 - 1 + 3)
    // % 3 = 2, and a step of 1 from page 2 gives 6 % 3 = 0.
    currentInputPanelListIndex = (currentInputPanelListIndex + step + pages) % pages;
    updateCurrentInputPanel(currentInputPanelListIndex);
}

void inputManager::setKeyNamesInActionsList() {
    for (const Ref<editButtonInput> row : allInputRows())
        showKey(*row, usingGamepad ? row->gamepadActionKey : row->keyboardActionKey);
}

void inputManager::startEditingInput(Ref<SceneObject> button) {
    if (!editingInput) startSequence(beginCapture(button->get<editButtonInput>()));
}

Sequence inputManager::beginCapture(Ref<editButtonInput> row) {
    // The press that chose the row must not be captured.
    co_await nextFrame();
    // editingInput rises only after the wait, so two rows chosen in one frame both pass the check
    // in startEditingInput. The second one to resume stops here.
    if (editingInput) co_return;
    currentEditButtonInput = row;
    currentEditButtonInputPreviouseValue = row->shownKey;
    // Saved now, the row names no key and so changes nothing.
    row->shownKey.clear();
    row->actionKeyText->text = "...";
    // Raised last, because captureBinding uses currentEditButtonInput without checking it.
    editingInput = true;
}

// Changes only what the row shows. The binding itself stays as it was until saveButtonsInput runs.
void inputManager::captureBinding() {
    const std::string name = usingGamepad ? pressedPadButtonName() : pressedKeyName();
    if (name.empty()) return;
    if (showPressedKeyWhenEditingInput) logInfo(name);
    showKey(*currentEditButtonInput, name);
    currentEditButtonInput = nullptr;
    editingInput = false;
}

// May be called with no capture under way, as closing the menu does; there is then no row to
// restore.
void inputManager::cancelEditingInput() {
    editingInput = false;
    if (!currentEditButtonInput) return;
    logInfo(currentEditButtonInputPreviouseValue);
    showKey(*currentEditButtonInput, currentEditButtonInputPreviouseValue);
    currentEditButtonInput = nullptr;
}

// Writes the bindings of the device in use and leaves the other device's alone. The row's saved
// name follows only if the change was accepted, so the two stay in step.
void inputManager::saveButtonsInput() {
    for (const Ref<editButtonInput> row : allInputRows()) {
        const std::string& shown = row->shownKey;
        if (!usingGamepad) {
            if (changeKeyValue(shown, row->multiAxesIndex, row->axesIndex)) row->keyboardActionKey = shown;
        } else if (changeGamepadKeyValue(shown, row->multiAxesIndex, row->axesIndex)) {
            row->gamepadActionKey = shown;
        }
    }
    if (writeCatalogue(saveFileName)) logInfo("Input Saved in " + saveFileName);
}

// An unknown or empty name leaves the action untouched. The stored name is taken back from the key
// that was found, so key and keyButton agree.
bool inputManager::changeKeyValue(const std::string& keyButton, int multiAxesIndex, int axesIndex) {
    const Key key = keyNamed(keyButton);
    if (key == Key::None) return false;
    Axes& action = multiAxesList[multiAxesIndex].axes[axesIndex];
    logInfo(action.Name + " " + keyButton);
    action.key = key;
    action.keyButton = keyName(key);
    return true;
}

// Sets the pad button alone; the action's keyboard key is not touched.
bool inputManager::changeGamepadKeyValue(const std::string& keyButton, int multiAxesIndex, int axesIndex) {
    const std::optional<joystickButtons> button = padButtonNamed(keyButton);
    if (!button) return false;
    Axes& action = multiAxesList[multiAxesIndex].axes[axesIndex];
    logInfo(action.Name + " " + keyButton);
    action.joystickButton = *button;
    return true;
}

} // namespace game
