/*
 * Does two jobs on one nested list of groups and actions. In play, pollActions walks it and raises
 * events, while the state setters switch groups and actions on or off. For authoring, the other
 * methods first get hold of `input` through findCatalogue and then copy names and keys from it.
 * Two indices link the sides: a group's multiAxesStringIndex picks the catalogue's group, and an
 * action's axesStringIndex picks the action in it.
 */
#include "foundation/input/action_list.h"

#include "common/references.h"

namespace game {

RECORD(ActionList::Axes, FIELDS(actionName, Name, actionEnabled, canBeUsedOnPausedGame, buttonPressType, buttonEvent,
                                axesStringIndex, axesStringList, multiAxesStringIndex, showInControlsMenu, keyButton));
RECORD(ActionList::multiAxes,
       FIELDS(axesName, axes, screenActionsSceneObject, currentlyActive, multiAxesStringIndex, multiAxesStringList));
COMPONENT(ActionList, FIELDS(multiAxesList, input, showDebugActions),
          METHODS(enablePlayerInputMultiAxes, disablePlayerInputMultiAxes, enableAction, disableAction,
                  setMultiAxesEnabledState, addNewAxes, addNewAction, updateMultiAxesList, updateAxesList,
                  setAllAxesList));

void ActionList::pollActions(const std::function<bool(int, const Axes&)>& fires) {
    // By index, since an event may change the list.
    for (int group = 0; group < multiAxesList.size(); ++group) {
        if (!multiAxesList[group].currentlyActive) continue;
        for (int index = 0; index < multiAxesList[group].axes.size(); ++index) {
            const Axes& action = multiAxesList[group].axes[index];
            // `fires` gets the catalogue's group index, not the position in this list.
            // buttonPressType and canBeUsedOnPausedGame are not looked at here, so it has to judge
            // them from the action.
            if (!action.actionEnabled || !fires(multiAxesList[group].multiAxesStringIndex, action)) continue;
            if (showDebugActions) logInfo(action.Name);
            action.buttonEvent();
        }
    }
}

void ActionList::setMultiAxesEnabledState(bool state) {
    for (multiAxes& group : multiAxesList)
        group.currentlyActive = state;
}

// Compares the action's Name, not its label actionName. It goes on after a match, so duplicates
// switch together, and an unknown name changes nothing.
void ActionList::setPlayerInputActionState(bool state, const std::string& multiAxesInputName,
                                           const std::string& axesInputName) {
    for (multiAxes& group : multiAxesList) {
        if (group.axesName != multiAxesInputName) continue;
        for (Axes& action : group.axes) {
            if (action.Name == axesInputName) action.actionEnabled = state;
        }
    }
}

void ActionList::setPlayerInputMultiAxesState(bool state, const std::string& multiAxesInputName) {
    for (multiAxes& group : multiAxesList) {
        if (group.axesName == multiAxesInputName) group.currentlyActive = state;
    }
}

// Looks in every group, so a name that two groups share is switched in both.
void ActionList::setActionEnabled(const std::string& name, bool state) {
    for (multiAxes& group : multiAxesList)
        for (Axes& action : group.axes)
            if (action.Name == name) action.actionEnabled = state;
}

void ActionList::setAllActionsEnabledState(int multiAxesListIndex, bool state) {
    for (Axes& action : multiAxesList[multiAxesListIndex].axes)
        action.actionEnabled = state;
}

// Callers return early on false, because the catalogue helpers below use `input` without a check.
bool ActionList::findCatalogue() {
    fillFromScene(input);
    return bool(input);
}

List<std::string> ActionList::catalogueGroupNames() const {
    List<std::string> names;
    for (const inputManager::multiAxes& group : input->multiAxesList)
        names.add(group.axesName);
    return names;
}

const List<inputManager::Axes>& ActionList::catalogueActionsOf(int multiAxesListIndex) const {
    // Indexed twice: if group 0 of this list has multiAxesStringIndex 2, the result is the actions
    // of the catalogue's group 2.
    return input->multiAxesList[multiAxesList[multiAxesListIndex].multiAxesStringIndex].axes;
}

List<std::string> ActionList::catalogueActionNames(int multiAxesListIndex) const {
    List<std::string> names;
    for (const inputManager::Axes& action : catalogueActionsOf(multiAxesListIndex))
        names.add(action.Name);
    return names;
}

void ActionList::addNewAxes() {
    if (!findCatalogue()) return;
    multiAxes group;
    group.multiAxesStringList = catalogueGroupNames();
    // The new group points at catalogue group 0 and has no axesName until updateMultiAxesList
    // copies one.
    multiAxesList.add(group);
}

void ActionList::addNewAction(int multiAxesIndex) {
    if (!findCatalogue()) return;
    Axes action;
    action.axesStringList = catalogueActionNames(multiAxesIndex);
    action.multiAxesStringIndex = multiAxesIndex;
    multiAxesList[multiAxesIndex].axes.add(action);
}

void ActionList::updateMultiAxesList() {
    if (!findCatalogue()) return;
    for (multiAxes& group : multiAxesList) {
        group.multiAxesStringList = catalogueGroupNames();
        group.axesName = group.multiAxesStringList[group.multiAxesStringIndex];
    }
}

void ActionList::updateAxesList(int multiAxesListIndex) {
    if (!findCatalogue()) return;
    const List<inputManager::Axes>& catalogue = catalogueActionsOf(multiAxesListIndex);
    int position = 0;
    for (Axes& action : multiAxesList[multiAxesListIndex].axes) {
        action.axesStringList = catalogueActionNames(multiAxesListIndex);
        if (position++ >= catalogue.size()) action.axesStringIndex = 0;
        // An index outside the catalogue's group leaves keyButton as it was.
        if (catalogue.hasIndex(action.axesStringIndex))
            action.keyButton = keyName(catalogue[action.axesStringIndex].key);
    }
}

void ActionList::setAllAxesList(int multiAxesListIndex) {
    if (!findCatalogue()) return;
    List<Axes>& actions = multiAxesList[multiAxesListIndex].axes;
    // This also discards the events that were set up on the old actions.
    actions.clear();
    for (const std::string& name : catalogueActionNames(multiAxesListIndex)) {
        addNewAction(multiAxesListIndex);
        actions.last().actionName = name;
        actions.last().Name = name;
        // The actions are added in the catalogue's order, so the place in this list is the
        // catalogue's index too: after the third, 3 - 1 = 2.
        actions.last().axesStringIndex = actions.size() - 1;
    }
}

} // namespace game
