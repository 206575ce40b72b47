/*
 * Gives each health bar one number and uses it to keep the bars of several players in step. Adding
 * a bar makes a small record here and then one call per player's manager, all with the same
 * number; the caller keeps that number for later changes. Those changes go straight to the
 * managers without consulting the records, which serve only to tell whether a bar still exists
 * here. Removal can start from the caller or from one player's manager, and each path drops the
 * record.
 */
#include "hud/health_bar_management_system.h"

#include "hud/player_health_bar_management_system.h"

namespace game {

// The lists below spell the members as the header does, so a rename there has to be made here too.
COMPONENT(AIHealtSliderInfo, FIELDS(healthSlider, nameText, sliderBackground));
RECORD(healthElementInfo, FIELDS(used, healthElementSceneObject, healthSpot, target, healthElementRectTransform));
COMPONENT(weakSpotInfo, FIELDS(elementInfo));
RECORD(healthSliderInfo, FIELDS(Name, sliderOwner, sliderSceneObject, sliderRectTransform, sliderInfo,
                                sliderOwnerLocated, sliderCanBeShown, sliderOffset, healthSlider, iconCurrentlyEnabled,
                                ID));
COMPONENT(healthBarManagementSystem, STATE(healthSliderInfoList, playerHealthBarManagementSystemList, currentID),
          METHODS(enableHealhtBars, disableHealhtBars, enableOrDisableHealhtBars, pauseOrResumeShowHealthSliders));

int healthBarManagementSystem::addNewTargetSlider(Ref<SceneObject> sliderOwner, Ref<SceneObject> sliderTemplate,
                                                  Vec3 sliderOffset, float healthAmount, const std::string& ownerName,
                                                  Color textColor, Color sliderColor) {
    // Counted up before use: with currentID at 4, this bar gets 5 and currentID stays at 5, even
    // after the bar is removed.
    const int id = ++currentID;
    // Only the name, owner and number are filled in; the widget fields keep their defaults in this
    // copy.
    auto record = Shared<healthSliderInfo>::make();
    record->Name = ownerName;
    record->sliderOwner = sliderOwner;
    record->ID = id;
    healthSliderInfoList.add(record);
    for (const auto& manager : players())
        manager->addNewTargetSlider(sliderOwner, sliderTemplate, sliderOffset, healthAmount, ownerName, textColor,
                                    sliderColor, id);
    return id;
}

void healthBarManagementSystem::removeTargetSlider(int objectID) {
    for (const auto& manager : players()) manager->removeTargetSlider(objectID);
    // An unknown number finds no record, and the list is then left as it is.
    const auto record = healthSliderInfoList.find([&](const auto& each) { return each->ID == objectID; });
    if (record) healthSliderInfoList.remove(record);
}

void healthBarManagementSystem::setSliderVisibleState(int objectID, bool state) {
    for (const auto& manager : players()) manager->setSliderVisibleState(objectID, state);
}

void healthBarManagementSystem::setSliderVisibleStateForPlayer(int objectID, Ref<SceneObject> player, bool state) {
    // When no manager belongs to the player, nothing changes.
    for (const auto& manager : players())
        if (manager->getPlayerSceneObject() == player) manager->setSliderVisibleState(objectID, state);
}

void healthBarManagementSystem::udpateSliderInfo(int objectID, const std::string& newName, Color textColor,
                                                 Color backgroundColor) {
    setSliderInfo(objectID, newName, textColor, backgroundColor);
}

void healthBarManagementSystem::setSliderInfo(int objectID, const std::string& newName, Color textColor,
                                              Color backgroundColor) {
    // The record in healthSliderInfoList keeps the name it was added with.
    for (const auto& manager : players())
        manager->setSliderInfo(objectID, newName, textColor, backgroundColor);
}

void healthBarManagementSystem::updateSliderAmount(int objectID, float value) { setSliderAmount(objectID, value); }

void healthBarManagementSystem::setSliderAmount(int objectID, float value) {
    for (const auto& manager : players()) manager->setSliderAmount(objectID, value);
}

void healthBarManagementSystem::enableOrDisableHealhtBars(bool state) {
    // The state is not stored here, so it reaches only the managers in the list at this moment.
    for (const auto& manager : players()) manager->enableOrDisableHealhtBars(state);
}

void healthBarManagementSystem::pauseOrResumeShowHealthSliders(bool state) {
    for (const auto& manager : players()) manager->pauseOrResumeShowHealthSliders(state);
}

void healthBarManagementSystem::removeElementFromObjectiveListCalledByPlayer(int objectId,
                                                                              Ref<SceneObject> currentPlayer) {
    const auto record = healthSliderInfoList.find([&](const auto& each) { return each->ID == objectId; });
    if (!record) return; // Already gone: the other players have dropped theirs too.
    // Dropped before the others are told, so a further call for the same number ends at the check
    // above.
    healthSliderInfoList.remove(record);
    // With players A, B and C, a call from B removes the bar for A and C and skips B.
    for (const auto& manager : players())
        if (manager->getPlayerSceneObject() != currentPlayer) manager->removeTargetSlider(objectId);
}

const List<Ref<playerHealthBarManagementSystem>>& healthBarManagementSystem::players() {
    // Runs on every call, so the loops above can use each manager without testing for an empty
    // reference.
    playerHealthBarManagementSystemList.removeWhere([](const auto& manager) { return !manager; });
    return playerHealthBarManagementSystemList;
}

} // namespace game
