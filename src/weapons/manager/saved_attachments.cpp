// The weapons' attachments in saved games. The weapons file keeps its record layout, so the attachments go in a file
// of their own beside it, under the same save; they come back only when the whole record fits the scene.

#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "weapons/attachments/weapon_attachment_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

RECORD(SavedAttachmentsByPlayer, FIELDS(playerID, weapons));

namespace {

// The component names itself to its weapon only at its start, which is after a load at creation.
Ref<weaponAttachmentSystem> attachmentsOf(Ref<IKWeaponSystem> weapon) {
    return weapon->object->get<weaponAttachmentSystem>();
}

} // namespace

SavedAttachmentsByPlayer playerWeaponsManager::getSavedAttachments() const {
    SavedAttachmentsByPlayer saved{.playerID = playerManager->getPlayerID()};
    for (Ref<IKWeaponSystem> weapon : weaponsList) {
        const Ref<weaponAttachmentSystem> attachments = attachmentsOf(weapon);
        if (!attachments) continue;
        SavedWeaponAttachments entry = attachments->getSavedAttachments();
        entry.weaponName = weapon->getWeaponSystemName();
        saved.weapons.add(entry);
    }
    return saved;
}

bool playerWeaponsManager::applySavedAttachments(const SavedAttachmentsByPlayer& saved) {
    List<Ref<IKWeaponSystem>> withAttachments = weaponsList;
    withAttachments.removeWhere([](Ref<IKWeaponSystem> weapon) { return !attachmentsOf(weapon); });
    auto refuse = [&](const std::string& reason) {
        logWarning(fmt::format("The saved attachments of player {} do not fit this scene ({}); the weapons keep the "
                               "scene's attachments",
                               saved.playerID, reason));
        return false;
    };
    if (saved.weapons.size() != withAttachments.size())
        return refuse(
            fmt::format("{} weapons with attachments saved, {} here", saved.weapons.size(), withAttachments.size()));
    // Every entry is checked before any is applied, so a load never mixes saved and scene attachments.
    for (int index = 0; index < saved.weapons.size(); ++index) {
        const SavedWeaponAttachments& entry = saved.weapons[index];
        const Ref<IKWeaponSystem> weapon = withAttachments[index];
        if (entry.weaponName != weapon->getWeaponSystemName())
            return refuse(fmt::format("\"{}\" saved where \"{}\" is", entry.weaponName, weapon->getWeaponSystemName()));
        if (const std::string mismatch = attachmentsOf(weapon)->savedAttachmentsMismatch(entry); !mismatch.empty())
            return refuse(fmt::format("\"{}\": {}", entry.weaponName, mismatch));
    }
    for (int index = 0; index < saved.weapons.size(); ++index)
        attachmentsOf(withAttachments[index])->applySavedAttachments(saved.weapons[index]);
    return true;
}

void playerWeaponsManager::loadSavedAttachments() {
    SavedAttachmentsByPlayer saved;
    const int playerID = playerManager->getPlayerID();
    if (gameSystemManager->loadPlayerWeaponAttachments(playerID, saved)) {
        applySavedAttachments(saved);
        return;
    }
    logWarning(fmt::format("Save {} keeps no weapon attachments for player {}; the weapons keep the scene's",
                           gameSystemManager->getLastSaveNumber(), playerID));
}

} // namespace game
