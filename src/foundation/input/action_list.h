#pragma once

#include "foundation/input/input_manager.h"

namespace game {

/// The base of whatever turns actions of the scene's catalogue into calls: a player, a vehicle, a remote control.
/// The catalogue holds the bindings; this list points into it by index and holds what happens.
class ActionList : public Component {
public:
    struct Axes {
        std::string actionName = "New Action"; ///< A label for the designer.
        std::string Name;
        bool actionEnabled = true;
        bool canBeUsedOnPausedGame = false;
        inputManager::buttonType buttonPressType = inputManager::buttonType::getKey;
        EventList buttonEvent;
        int axesStringIndex = 0; ///< The action within the catalogue's group.
        List<std::string> axesStringList;
        int multiAxesStringIndex = 0; ///< Its own group in this list.

        // For a vehicle's menu of controls.
        bool showInControlsMenu = false;
        std::string keyButton;
    };
    struct multiAxes {
        std::string axesName;
        List<Axes> axes;
        Ref<SceneObject> screenActionsSceneObject;
        bool currentlyActive = true;
        int multiAxesStringIndex = 0; ///< The catalogue's group.
        List<std::string> multiAxesStringList;
    };

    List<multiAxes> multiAxesList;
    Ref<inputManager> input;
    bool showDebugActions = false;

    void setMultiAxesEnabledState(bool state);
    void setAllActionsEnabledState(int multiAxesListIndex, bool state);
    void setPlayerInputActionState(bool state, const std::string& multiAxesInputName, const std::string& axesInputName);
    void setPlayerInputMultiAxesState(bool state, const std::string& multiAxesInputName);
    void enablePlayerInputMultiAxes(const std::string& name) { setPlayerInputMultiAxesState(true, name); }
    void disablePlayerInputMultiAxes(const std::string& name) { setPlayerInputMultiAxesState(false, name); }
    /// For event lists: a mode can free a key that another action shares.
    void enableAction(const std::string& name) { setActionEnabled(name, true); }
    void disableAction(const std::string& name) { setActionEnabled(name, false); }
    void setActionEnabled(const std::string& name, bool state);

    // Authoring. Without an input manager in the scene these do nothing.

    void addNewAxes();
    void addNewAction(int multiAxesIndex);
    /// Refreshes the groups' names from the catalogue.
    void updateMultiAxesList();
    /// Refreshes the names and keys that a group's actions copy from the catalogue.
    void updateAxesList(int multiAxesListIndex);
    /// Gives the group one action for each of the catalogue's.
    void setAllAxesList(int multiAxesListIndex);

protected:
    /// Raises the event of each enabled action, of the active groups, that `fires`.
    void pollActions(const std::function<bool(int catalogueGroup, const Axes& action)>& fires);

private:
    bool findCatalogue();
    List<std::string> catalogueGroupNames() const;
    const List<inputManager::Axes>& catalogueActionsOf(int multiAxesListIndex) const;
    List<std::string> catalogueActionNames(int multiAxesListIndex) const;
};

} // namespace game
