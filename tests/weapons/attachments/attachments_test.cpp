/*
 * Drives a rifle's attachment system through its methods, its editor's buttons and the save files,
 * and checks which choices are in force. The event lists of the choices call a spy object, so a
 * test reads the order of activations and deactivations as one string from calls(), which also
 * empties the record. The first fixture builds the scene and the editor; the second adds the rifle
 * to the character's weapons, then saves, undoes and loads. A selected index counts from 1, with 0
 * for no attachment, whereas setAttachmentState and the choice lists count from 0.
 */
#include "foundation/menu/menu_pause.h"
#include "foundation/scene/game_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "support/rig_test.h"
#include "weapons/attachments/weapon_attachment_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

/// Notes the calls of the choices' event lists, in order.
class ChoiceSpy : public Component {
public:
    List<std::string> calls;

    void note(std::string call) { calls.add(std::move(call)); }
};
// Registers the type and its method by name, so that the scene text can create a "ChoiceSpy" and
// the event lists can call "note".
COMPONENT(ChoiceSpy, CODE_ONLY(calls), METHODS(note));

namespace {

/// A choice whose lists tell the spy "on NAME" and "off NAME".
std::string choice(const std::string& name, const std::string& more = "") {
    // `more` is pasted just before the closing brace, so it has to begin with a comma, as in `,
    // "attachmentActive": true`. The result goes into the outer format as an argument, and braces
    // inside arguments are not read again, so they need no doubling there.
    return fmt::format(R"({{"Name": "{0}", "attachmentSceneObject": "{0}",
        "activateEvent": [["/Spy", "note", "on {0}"]], "deactivateEvent": [["/Spy", "note", "off {0}"]] {1}}})",
                       name, more);
}

/// A rifle with a sight place (red dot selected by the scene, then a scope, then a grip that is not owned) and a
/// barrel place whose silencer is not selected. The firing side stays switched off, so that only what this component
/// does to it counts.
class Attachments : public RigTest {
protected:
    // The plain `{}` places take the four choices in order, three for the sight and one for the
    // barrel, so a new choice has to be added to both the text and the arguments. `{press}` is
    // filled by name and gives both button templates the same click handler.
    Attachments() {
        open(fmt::format(R"(
            {{"name": "Spy", "components": {{"ChoiceSpy": {{}}}}}},
            {{"template": "ui/canvas", "name": "Editor", "children": [
                {{"template": "attachments/editor_panel"}},
                {{"template": "attachments/place_icon", "active": false, "overrides": {{"Content/None": {{{press}}}}}}},
                {{"template": "attachments/choice_button", "active": false, {press}}},
                {{"template": "attachments/hover_info"}}
            ]}},
            {{"name": "Rifle",
              "components": {{
                "IKWeaponSystem": {{"weaponSceneObject": "Weapon", "thirdPersonWeaponInfo": {{
                  "attachmentCameraPosition": "Camera Point", "editAttachmentPosition": "Edit Pose",
                  "walkPosition": "Walk Pose"}}}},
                "weaponAttachmentSystem": {{
                  "playerControllerSceneObject": "/Player/Character", "playerCameraManager": "/Player/Camera Rig",
                  "weaponsManager": "/Player/Character", "weaponSystem": "Weapon", "IKWeaponManager": ".",
                  "pauseManager": "/Player/Managers", "canEditWeaponWithoutAttchments": false,
                  "attachmentInfoSceneObject": "/Editor/Attachment Info", "attachmentSlotSceneObject": "/Editor/Attachment Slot",
                  "weaponAttachmentsMenu": "/Editor/Weapon Attachments Menu",
                  "attachmentHoverInfoPanelSceneObject": "/Editor/Attachment Hover Info",
                  "attachmentHoverInfoText": "/Editor/Attachment Hover Info/Text",
                  "attachmentInfoList": [
                    {{"Name": "Sight", "objectToReplace": ["Iron Sight"], "attachmentPlaceTransform": "Sight Place",
                      "attachmentPlaceInfoList": [{}, {}, {}]}},
                    {{"Name": "Barrel", "objectToReplace": ["Muzzle Brake"], "attachmentPlaceTransform": "Barrel Place",
                      "attachmentPlaceInfoList": [{}]}}
                  ]
                }}
              }},
              "position": [0, 1.4, 1.5],
              "children": [{{"name": "Weapon", "components": {{"playerWeaponSystem": {{"enabled": false,
                               "weaponSettings": {{"Name": "Rifle", "weaponMesh": "Mesh"}}}}}},
                             "children": [{{"name": "Mesh"}}]}},
                           {{"name": "Edit Pose", "position": [0, 0.1, 0.2], "rotation": [0, 10, 0]}},
                           {{"name": "Walk Pose", "position": [0, 0, 0.05], "rotation": [0, -5, 0]}},
                           {{"name": "Iron Sight"}}, {{"name": "Muzzle Brake"}}, {{"name": "Red Dot"}}, {{"name": "Scope"}},
                           {{"name": "Grip"}}, {{"name": "Silencer"}}, {{"name": "Camera Point", "position": [0, 0.3, -2.6]}},
                           {{"name": "Sight Place", "position": [-0.9, 0.7, 0]}}, {{"name": "Barrel Place", "position": [0.9, -0.3, 0.5]}}]}})",
                         choice("Red Dot", R"(, "attachmentActive": true)"), choice("Scope"),
                         choice("Grip", R"(, "attachmentEnabled": false)"), choice("Silencer"),
                         fmt::arg("press", R"("components": {"Button": {"onClick": [["/Rifle",
                             "weaponAttachmentSystem.checkPressedAttachmentButton", "."]]}})")));
        attachments = at("Rifle")->get<weaponAttachmentSystem>();
        spy = at("Spy")->get<ChoiceSpy>();
        // Takes away what the scene's first pass recorded; without this, the first calls() of a
        // test would return those entries too.
        startCalls = calls();
    }

    /// The calls since the last time this was asked, joined by commas.
    std::string calls() {
        std::string joined;
        // The exchange hands over the recorded list and leaves an empty one, so a bare calls()
        // serves to discard. The list handed over lives until the loop ends.
        for (const std::string& call : std::exchange(spy->calls, {}))
            joined += (joined.empty() ? "" : ", ") + call;
        return joined;
    }
    static bool shown(const std::string& part) { return at("Rifle/" + part)->isActiveSelf(); }
    const Shared<weaponAttachmentSystem::attachmentPlace>& place(int index) const {
        return attachments->attachmentInfoList[index];
    }

    void openEditor() {
        attachments->openOrCloseWeaponAttachmentEditor(true);
        stepSeconds(0.5f);
    }
    void press(const std::string& choiceName) {
        // The editor's copies carry the template's name with the entry's name in brackets: "Scope"
        // leads to "Attachment Info (Sight)/Content/Attachment Slot (Scope)". "None" means the
        // sight's button, as placeOf answers 0 for it.
        tap("Editor/Weapon Attachments Menu (Rifle)/Attachment Info (" + place(placeOf(choiceName))->Name +
            ")/Content/" + (choiceName == "None" ? "None" : "Attachment Slot (" + choiceName + ")"));
    }
    /// The driver's entry of a widget whose path ends so.
    Json widget(const std::string& pathEnd) {
        const Json answer = drive("widgets");
        for (const Json& entry : answer["widgets"])
            if (entry["path"].get<std::string>().ends_with(pathEnd)) return entry;
        ADD_FAILURE() << "no widget " << pathEnd;
        return {};
    }
    // Any name but "Silencer" counts as the sight's; a further barrel choice has to be named here
    // for press to find its button.
    int placeOf(const std::string& choiceName) const { return choiceName == "Silencer" ? 1 : 0; }

    Ref<weaponAttachmentSystem> attachments;
    Ref<ChoiceSpy> spy;
    std::string startCalls;
};

TEST_F(Attachments, TheFirstFramePutsTheScenesChoicesInForceAndCountsAChoiceOnAnyPlace) {
    // The grip is missing because it is not owned, and such a choice runs no lists. The scope and
    // the silencer are owned but not selected, and they do run their off lists.
    EXPECT_EQ(startCalls, "on Red Dot, off Scope, off Silencer");
    EXPECT_TRUE(shown("Red Dot"));
    EXPECT_FALSE(shown("Scope") || shown("Grip") || shown("Silencer"));
    EXPECT_FALSE(shown("Iron Sight")) << "a chosen sight replaces the iron sight";
    EXPECT_TRUE(shown("Muzzle Brake"));
    EXPECT_EQ(place(0)->currentAttachmentSelectedIndex, 1);
    // Only the first place has a choice: the editor must still open for this weapon.
    EXPECT_TRUE(attachments->canBeOpened());
}

TEST_F(Attachments, ChoosingRunsTheOthersListsAndThenTheChosenOnesAgain) {
    attachments->setAttachmentState(true, 0, 1, "Scope");
    // One pass runs over the owned choices in list order, then the chosen one's on list runs a
    // second time, which is why "on Scope" appears twice.
    EXPECT_EQ(calls(), "off Red Dot, on Scope, on Scope");
    EXPECT_EQ(place(0)->currentAttachmentSelectedIndex, 2);
    EXPECT_TRUE(shown("Scope"));
    EXPECT_FALSE(shown("Red Dot"));

    // The chosen choice comes before the one in force: its settings must still be written last.
    attachments->setAttachmentState(true, 0, 0, "Red Dot");
    EXPECT_EQ(calls(), "on Red Dot, off Scope, on Red Dot");

    attachments->setAttachmentState(false, 0, 0, "");
    // Clearing runs the off list of each owned choice of the place, the scope's too, although it
    // was off already. The index falls to 0 and the replaced part comes back.
    EXPECT_EQ(calls(), "off Red Dot, off Scope");
    EXPECT_EQ(place(0)->currentAttachmentSelectedIndex, 0);
    EXPECT_TRUE(shown("Iron Sight"));
}

TEST_F(Attachments, ACarryOnlyChoiceIsInForceOnlyWhileTheWeaponIsDrawn) {
    place(1)->attachmentPlaceInfoList[0]->onlyEnabledWhileCarrying = true;
    attachments->setAttachmentState(true, 1, 0, "Silencer");
    EXPECT_EQ(calls(), "") << "kept, so the choice is selected but not in force";
    // Two separate states are in play: attachmentActive records the selection, while being in
    // force follows the drawing and keeping of the weapon.
    EXPECT_TRUE(place(1)->attachmentPlaceInfoList[0]->attachmentActive);

    attachments->checkAttachmentsOnDrawWeapon();
    EXPECT_EQ(calls(), "on Silencer");
    attachments->checkAttachmentsOnKeepWeapon();
    EXPECT_EQ(calls(), "off Silencer");
}

TEST_F(Attachments, APickupOwnsAChoiceOnceAndSelectsItOnlyWhenSetTo) {
    EXPECT_FALSE(attachments->pickupAttachment("Bayonet"));
    EXPECT_FALSE(attachments->pickupAttachment("Scope")) << "already owned";

    attachments->setPickedAttachments = false;
    // With setPickedAttachments off, the pickup still marks the grip as owned and sets
    // attachmentActive, but it runs no lists and currentlyActive stays false.
    EXPECT_TRUE(attachments->pickupAttachment("Grip"));
    const Shared<attachmentInfo> grip = place(0)->attachmentPlaceInfoList[2];
    EXPECT_TRUE(grip->attachmentEnabled && grip->attachmentActive);
    EXPECT_FALSE(grip->currentlyActive);
    EXPECT_EQ(calls(), "");
    EXPECT_FALSE(attachments->pickupAttachment("Grip"));
}

TEST_F(Attachments, TheEditorsButtonsChooseClearAndIgnoreARepeat) {
    openEditor();
    ASSERT_TRUE(at("Editor/Weapon Attachments Menu (Rifle)")->isActive());
    EXPECT_FALSE(at("Editor/Weapon Attachments Menu (Rifle)/Attachment Info (Sight)/Content/Attachment Slot (Grip)")
                     ->isActiveSelf())
        << "a choice that is not owned has no button";
    // Discards anything recorded while the editor opened, so that the next comparison sees only
    // the press.
    calls();

    press("Red Dot");
    EXPECT_EQ(calls(), "") << "the red dot is in force already";

    press("Scope");
    EXPECT_EQ(calls(), "off Red Dot, on Scope, on Scope");
    press("None");
    EXPECT_EQ(calls(), "off Red Dot, off Scope");
    EXPECT_TRUE(
        at("Editor/Weapon Attachments Menu (Rifle)/Attachment Info (Sight)/Content/None/Selected")->isActiveSelf());
    press("None");
    EXPECT_EQ(calls(), "") << "already without an attachment";
}

TEST_F(Attachments, ANumberKeyStepsThroughTheOwnedChoicesAndThenToNone) {
    openEditor();
    calls();
    // Down and up get a frame each, so the next call counts as a new press and not as a held key.
    // Alpha1 works on the first place, the sight.
    const auto pressKey = [&] {
        drive("key Alpha1 down");
        step();
        drive("key Alpha1 up");
        step();
        return place(0)->currentAttachmentSelectedIndex;
    };
    // The start is index 1, the red dot. The steps go to 2, past the unowned grip at 3 to 0, and
    // round to 1 again.
    EXPECT_EQ(pressKey(), 2); // Scope
    EXPECT_EQ(pressKey(), 0); // the grip is not owned, so none
    EXPECT_EQ(pressKey(), 1); // Red Dot
}

TEST_F(Attachments, WithOffsetPanelsALineRunsFromTheIconDownToThePart) {
    attachments->useOffsetPanels = true;
    place(0)->offsetAttachmentPlaceTransform = at("Rifle/Camera Point");
    place(0)->offsetAttachmentPointTransform = at("Rifle/Sight Place");
    place(1)->offsetAttachmentPlaceTransform = at("Rifle/Barrel Place");
    place(1)->offsetAttachmentPointTransform = at("Rifle/Barrel Place");
    openEditor();
    const std::string icon = "Editor/Weapon Attachments Menu (Rifle)/Attachment Info (Sight)/";
    const Ref<SceneObject> line = at(icon + "Line");
    const Ref<SceneObject> point = at(icon + "Point");
    ASSERT_TRUE(line->isActive() && point->isActive());
    const Vec3 toPoint = point->position() - line->position();
    // The line extends along its local down axis, so that axis, turned by the line's rotation, has
    // to point from the icon to the part.
    EXPECT_TRUE(isNear(line->rotation() * Vec3::down, toPoint.normalized(), 1e-3f));
    // The y scale carries the length: a part 3 units away needs 3 * UILinesScaleMultiplier.
    EXPECT_NEAR(line->localScale().y, toPoint.length() * attachments->UILinesScaleMultiplier, 1e-3f);
}

TEST_F(Attachments, TheHoverTextFollowsTheButtonUnderTheMouse) {
    attachments->showCurrentAttachmentHoverInfo = true;
    place(0)->attachmentPlaceInfoList[0]->useAttachmentHoverInfo = true;
    place(0)->attachmentPlaceInfoList[0]->attachmentHoverInfo = "Closer aim";
    openEditor();
    // The button's position is asked from the driver and not written down, so the test does not
    // depend on the panel's layout.
    const Json redDot = widget("Attachment Slot (Red Dot)");
    drive("mouse at {} {}", redDot["x"].get<float>(), redDot["y"].get<float>());
    step();
    EXPECT_TRUE(at("Editor/Attachment Hover Info")->isActiveSelf());
    EXPECT_EQ(at("Editor/Attachment Hover Info/Text")->get<Text>()->text, "Closer aim");

    drive("mouse at 5 5");
    step();
    EXPECT_FALSE(at("Editor/Attachment Hover Info")->isActiveSelf());
}

TEST_F(Attachments, TheEditorNamesItsPlacesChoicesAndHoverTextInTheChosenLanguage) {
    // The brackets mark text that went through the lookup: "[Sight]" on the screen proves a
    // translation, a bare "Sight" the lack of one. The lookup is set before the editor opens, so
    // that it is there when the labels are filled.
    Translation::setLookup([](const std::string& text) { return "[" + text + "]"; });
    attachments->showCurrentAttachmentHoverInfo = true;
    place(0)->attachmentPlaceInfoList[0]->useAttachmentHoverInfo = true;
    place(0)->attachmentPlaceInfoList[0]->attachmentHoverInfo = "Closer aim";
    openEditor();
    const std::string sight = "Editor/Weapon Attachments Menu (Rifle)/Attachment Info (Sight)/";
    EXPECT_EQ(at(sight + "Header/Name")->get<Text>()->text, "[Sight]");
    // A choice's name is looked up in the capitals its slot shows.
    EXPECT_EQ(at(sight + "Content/Attachment Slot (Red Dot)")->getInChildren<Text>()->text, "[RED DOT]");

    const Json redDot = widget("Attachment Slot (Red Dot)");
    drive("mouse at {} {}", redDot["x"].get<float>(), redDot["y"].get<float>());
    step();
    EXPECT_EQ(at("Editor/Attachment Hover Info/Text")->get<Text>()->text, "[Closer aim]");
}

TEST_F(Attachments, CancellingFreesTheCharacterAndPutsTheCameraBack) {
    const Ref<playerWeaponsManager> manager = at("Player/Character")->get<playerWeaponsManager>();
    manager->pauseManager = at("Player/Managers")->get<menuPause>(); // As the armed players set it.
    // The editor is opened on the component and not through the manager, so the manager's flag is
    // set by hand; otherwise the later check that cancelling clears it would prove nothing.
    manager->editingWeaponAttachments = true;
    openEditor();
    // Makes sure that the editor really holds the character, without which the same question after
    // cancelling would have no worth.
    ASSERT_FALSE(motor->canPlayerMove());

    attachments->cancelWeaponAttachmentEditor();
    step();
    EXPECT_TRUE(motor->canPlayerMove());
    EXPECT_FALSE(manager->editingWeaponAttachments);
    EXPECT_FALSE(at("Player/Managers")->get<menuPause>()->playerMenuActive);
    EXPECT_FALSE(at("Editor/Weapon Attachments Menu (Rifle)")->isActiveSelf());
    EXPECT_EQ(eye->parent(), rig->getCameraTransform());
    EXPECT_TRUE(isNear(eye->localPosition(), Vec3::zero));
}

TEST_F(Attachments, CancellingEitherWeaponOfAPairClosesTheEditorOfBoth) {
    const Ref<playerWeaponsManager> manager = at("Player/Character")->get<playerWeaponsManager>();
    const Ref<weaponAttachmentSystem> left = clone(at("Rifle"))->get<weaponAttachmentSystem>();
    step();
    // As the manager opens a pair: the right weapon moves the camera for both.
    manager->currentRightWeaponAttachmentSystem = attachments;
    manager->currentLeftWeaponAttachmentSystem = left;
    // Only the first weapon is given its partner, while both are told that they are a pair. The
    // left one has its camera adjustment switched off, so that two editors do not both move the
    // one camera.
    attachments->setSecondaryWeaponAttachmentSystem(left);
    attachments->setUsingDualWeaponState(true);
    left->setUsingDualWeaponState(true);
    left->setAdjustThirdPersonCameraActiveState(false);
    manager->editingWeaponAttachments = true;
    attachments->openOrCloseWeaponAttachmentEditor(true);
    left->openOrCloseWeaponAttachmentEditor(true);
    stepSeconds(0.5f);
    ASSERT_TRUE(attachments->currentWeaponAttachmentsMenu->isActiveSelf());

    // Cancels on the side that was not given its partner and does not move the camera, yet the
    // right weapon's menu has to close and the eye has to return as well.
    left->cancelWeaponAttachmentEditor();
    step();
    for (const Ref<weaponAttachmentSystem>& side : {attachments, left}) {
        EXPECT_FALSE(side->isEditingAttachments());
        EXPECT_FALSE(side->currentWeaponAttachmentsMenu->isActiveSelf());
    }
    EXPECT_EQ(eye->parent(), rig->getCameraTransform());
}

/// The rifle as one of the character's weapons, whose attachments are saved with the game and loaded again.
class SavedAttachments : public Attachments {
protected:
    SavedAttachments() {
        manager = at("Player/Character")->get<playerWeaponsManager>();
        // The rifle has to be in the manager's list to be part of what is saved, and the two flags
        // below turn on both writing and loading.
        manager->weaponsList.add(at("Rifle")->get<IKWeaponSystem>());
        manager->saveCurrentPlayerWeaponsToSaveFile = manager->loadCurrentPlayerWeaponsFromSaveFile = true;
        games = manager->gameSystemManager;
    }
    const Shared<attachmentInfo>& choiceOf(int placeIndex, int choiceIndex) const {
        return place(placeIndex)->attachmentPlaceInfoList[choiceIndex];
    }
    /// What a save station writes under that save number.
    void save(int saveNumber) {
        // Two records go under one number, the weapon list and the attachments. A failed ASSERT
        // leaves only this method, and the calling test goes on.
        ASSERT_TRUE(games->savePlayerWeaponList(manager->getPersistanceWeaponInfoList(), saveNumber));
        ASSERT_TRUE(games->savePlayerWeaponAttachments(manager->getSavedAttachments(), saveNumber));
    }
    /// Back to the scene's choices: the red dot alone, the grip not owned.
    void undoChoices() {
        // Selecting the red dot turns the grip off while it is still owned. A choice that is not
        // owned runs no lists, so the grip's flags are cleared only after this.
        attachments->setAttachmentState(true, 0, 0, "Red Dot");
        attachments->setAttachmentState(false, 1, 0, "");
        choiceOf(0, 2)->attachmentEnabled = choiceOf(0, 2)->attachmentActive = false;
        calls();
    }
    /// As a scene reached by loading that save: the manager loads at its creation, the next frame's pass applies.
    void load(int saveNumber) {
        Preferences::setInt("saveNumber", saveNumber);
        games->loadEnabled = true;
        // Called by hand a second time, since the manager was already created with the scene. The
        // save number and loadEnabled have to be set before it, because the loading happens in
        // this call.
        manager->onCreate();
        step();
    }

    Ref<playerWeaponsManager> manager;
    Ref<gameManager> games;
};

TEST_F(SavedAttachments, OwnedAndChosenAttachmentsComeBackFromTheSaveFiles) {
    EXPECT_TRUE(attachments->pickupAttachment("Grip")) << "owned and chosen";
    attachments->setAttachmentState(true, 1, 0, "Silencer");
    save(4);
    // The scene's choices are restored before save 5 is written, so the two saves differ and each
    // load below has something to change.
    undoChoices();
    save(5); // Another save keeps its own.

    load(4);
    EXPECT_TRUE(choiceOf(0, 2)->attachmentEnabled);
    EXPECT_EQ(place(0)->currentAttachmentSelectedIndex, 3);
    EXPECT_EQ(place(1)->currentAttachmentSelectedIndex, 1);
    EXPECT_TRUE(shown("Grip") && shown("Silencer"));
    EXPECT_FALSE(shown("Red Dot"));
    // Loading makes one pass over the places and their choices in list order, without the second
    // run of the chosen one's list that setAttachmentState adds.
    EXPECT_EQ(calls(), "off Red Dot, off Scope, on Grip, on Silencer");
    EXPECT_TRUE(choiceOf(1, 0)->currentlyActive);

    load(5);
    EXPECT_FALSE(choiceOf(0, 2)->attachmentEnabled);
    EXPECT_EQ(place(0)->currentAttachmentSelectedIndex, 1);
    EXPECT_EQ(place(1)->currentAttachmentSelectedIndex, 0);
}

// A record that does not fit the scene's weapon, place or choice is not applied in part: everything stays.
TEST_F(SavedAttachments, ARecordThatDoesNotFitTheSceneIsRefusedWhole) {
    // Each case starts from a copy of a record that fits, so its refusal comes from the one thing
    // that the case bends.
    const SavedAttachmentsByPlayer fitting = manager->getSavedAttachments();
    ASSERT_EQ(fitting.weapons.size(), 1);
    struct Bent {
        std::string what;
        std::function<void(SavedAttachmentsByPlayer&)> bend;
    };
    const List<Bent> bents = {
        {"no weapons", [](auto& saved) { saved.weapons.clear(); }},
        {"another weapon", [](auto& saved) { saved.weapons[0].weaponName = "Shotgun"; }},
        {"a place less", [](auto& saved) { saved.weapons[0].places.removeAt(1); }},
        {"a renamed place", [](auto& saved) { saved.weapons[0].places[1].Name = "Stock"; }},
        {"a choice less", [](auto& saved) { saved.weapons[0].places[0].choices.removeAt(2); }},
        {"a renamed choice", [](auto& saved) { saved.weapons[0].places[0].choices[1].Name = "Bayonet"; }},
    };
    for (const Bent& bent : bents) {
        SavedAttachmentsByPlayer saved = fitting;
        // The bent record would take the red dot off and fit the silencer.
        for (SavedWeaponAttachments& weapon : saved.weapons) {
            weapon.places[0].choices[0].attachmentActive = false;
            weapon.places[1].choices[0].attachmentActive = true;
        }
        // The bend comes after the flags are written, because it may remove the second place, and
        // the loop above indexes places[1].
        bent.bend(saved);
        EXPECT_FALSE(manager->applySavedAttachments(saved)) << bent.what;
        // Accepted attachments are put in force by the next frame's pass, so a frame has to go by
        // before the parts are looked at.
        step();
        EXPECT_TRUE(choiceOf(0, 0)->attachmentActive && shown("Red Dot")) << bent.what;
        EXPECT_FALSE(choiceOf(1, 0)->attachmentActive) << bent.what;
    }
    EXPECT_TRUE(warned("do not fit this scene"));
}

TEST_F(SavedAttachments, AMissingOrDamagedFileLeavesTheScenesAttachmentsWithAWarning) {
    // The scope is index 2 and the scene's red dot index 1, so a 1 after loading shows that the
    // saved choice was not taken over.
    attachments->setAttachmentState(true, 0, 1, "Scope");
    save(2);
    undoChoices();
    ASSERT_TRUE(Files::remove(games->saveWeaponAttachmentsPath()));
    load(2);
    EXPECT_TRUE(warned("Save 2 keeps no weapon attachments for player"));
    EXPECT_EQ(place(0)->currentAttachmentSelectedIndex, 1) << "the red dot";

    attachments->setAttachmentState(true, 0, 1, "Scope");
    save(2);
    undoChoices();
    std::string bytes = *Files::read(games->saveWeaponAttachmentsPath());
    // Half of the bytes make a file that exists and can be read but ends too early, so the damage
    // has to be noticed in its content, unlike the removed file above.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(Files::write(games->saveWeaponAttachmentsPath(), bytes));
    load(2);
    EXPECT_TRUE(warned("Attachments 3-01.txt cannot be used"));
    EXPECT_EQ(place(0)->currentAttachmentSelectedIndex, 1);
    EXPECT_TRUE(shown("Red Dot"));
}

} // namespace
} // namespace game
