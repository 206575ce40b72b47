/*
 * Copies a weapon's owned and selected flags into a plain record and back. `getSavedAttachments`
 * walks the places and their choices in list order, and `applySavedAttachments` writes the flags
 * back by the same positions. That second step checks nothing itself, so
 * `savedAttachmentsMismatch` has to return an empty text for the record first. No event list runs
 * here; restoring only changes flags and asks for a new pass.
 */
#include "weapons/attachments/weapon_attachment_system.h"

// A weapon's places and choices as a saved game keeps them: owned and selected, matched by name and count.

namespace game {

RECORD(SavedAttachmentChoice, FIELDS(Name, attachmentEnabled, attachmentActive));
RECORD(SavedAttachmentPlace, FIELDS(Name, attachmentPlaceEnabled, choices));
RECORD(SavedWeaponAttachments, FIELDS(weaponName, places));

SavedWeaponAttachments weaponAttachmentSystem::getSavedAttachments() const {
    SavedWeaponAttachments saved;
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        SavedAttachmentPlace savedPlace{.Name = place->Name, .attachmentPlaceEnabled = place->attachmentPlaceEnabled};
        // Choices that the player does not own are recorded too, because the later check compares
        // the full count of each place.
        for (const Shared<attachmentInfo>& choice : place->attachmentPlaceInfoList)
            savedPlace.choices.add({.Name = choice->Name,
                                    .attachmentEnabled = choice->attachmentEnabled,
                                    .attachmentActive = choice->attachmentActive});
        saved.places.add(savedPlace);
    }
    return saved;
}

std::string weaponAttachmentSystem::savedAttachmentsMismatch(const SavedWeaponAttachments& saved) const {
    // Counts are compared before the loop, which then indexes both lists with one index. The same
    // holds for the choices of each place.
    if (saved.places.size() != attachmentInfoList.size())
        return fmt::format("{} places saved, {} in the scene", saved.places.size(), attachmentInfoList.size());
    for (int placeIndex = 0; placeIndex < saved.places.size(); ++placeIndex) {
        const SavedAttachmentPlace& savedPlace = saved.places[placeIndex];
        const attachmentPlace& place = *attachmentInfoList[placeIndex];
        // Position and name must both agree: the same places in another order do not fit. The
        // first difference ends the check, and its message counts from 1.
        if (savedPlace.Name != place.Name)
            return fmt::format("place {} is \"{}\" in the save, \"{}\" in the scene", placeIndex + 1, savedPlace.Name,
                               place.Name);
        if (savedPlace.choices.size() != place.attachmentPlaceInfoList.size())
            return fmt::format("the place \"{}\" has {} choices saved, {} in the scene", place.Name,
                               savedPlace.choices.size(), place.attachmentPlaceInfoList.size());
        for (int choiceIndex = 0; choiceIndex < savedPlace.choices.size(); ++choiceIndex) {
            const std::string& savedName = savedPlace.choices[choiceIndex].Name;
            const std::string& name = place.attachmentPlaceInfoList[choiceIndex]->Name;
            if (savedName != name)
                return fmt::format("choice {} of \"{}\" is \"{}\" in the save, \"{}\" in the scene", choiceIndex + 1,
                                   place.Name, savedName, name);
        }
    }
    return {};
}

// The first frame's pass (re)runs the lists of every owned choice, so a selection restored here comes into force
// there, as a scene's own selection does.
void weaponAttachmentSystem::applySavedAttachments(const SavedWeaponAttachments& saved) {
    for (int placeIndex = 0; placeIndex < saved.places.size(); ++placeIndex) {
        const SavedAttachmentPlace& savedPlace = saved.places[placeIndex];
        attachmentPlace& place = *attachmentInfoList[placeIndex];
        place.attachmentPlaceEnabled = savedPlace.attachmentPlaceEnabled;
        // The record holds no index, only flags, so the selection goes back to 0, no attachment,
        // until the pass.
        place.currentAttachmentSelectedIndex = 0;
        for (int choiceIndex = 0; choiceIndex < savedPlace.choices.size(); ++choiceIndex) {
            attachmentInfo& choice = *place.attachmentPlaceInfoList[choiceIndex];
            choice.attachmentEnabled = savedPlace.choices[choiceIndex].attachmentEnabled;
            choice.attachmentActive = savedPlace.choices[choiceIndex].attachmentActive;
        }
    }
    // Set last, when all flags are in place, to have the pass run again.
    attachmentChecked = false;
}

} // namespace game
