/*
 * Checks the stored list of scanned entries and the visor that shows what is being scanned.
 * Entries are saved and removed through their components but read back through a static list that
 * comes from a file, so the tests see what was stored and not the components' own copies.
 * Numbering is expected to begin at 1, so each test of the list has to start with nothing stored.
 * The visor tests set the scanned object by hand and call the visor's steps directly, then read
 * its labels and texts.
 */
#include "hud/scanner/scan_element_info.h"
#include "hud/scanner/scanner_system.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "support/game_test.h"

namespace game {
namespace {

class ScannedEntries : public GameTest {
protected:
    // The name goes into the JSON twice, as the entry's name and inside its info text, so two
    // entries with different names differ in both.
    Ref<scanElementInfo> entry(const std::string& name) {
        return make(
                   fmt::format(
                       R"({{"components": {{"scanElementInfo": {{"dataObject": {{"name": "{}", "info": "About {}"}}}}}}}})",
                       name, name))
            ->get<scanElementInfo>();
    }
    // Joins name and number, so that an entry A with number 1 reads "A1" and one comparison covers
    // names, numbers and order.
    static List<std::string> namesAndIds() {
        List<std::string> found;
        for (const auto& each : scanElementInfo::getList())
            found.add(each.name + std::to_string(each.id));
        return found;
    }
};

// A, B and C get 1, 2 and 3. Once A is gone two entries are left, and D gets 3, the number C
// already has. Taking D out by number alone could therefore remove C, which the last check rules
// out.
TEST_F(ScannedEntries, NumbersRepeatAfterARemovalYetOnlyTheSameEntryIsTakenOut) {
    const auto a = entry("A"), b = entry("B"), c = entry("C"), d = entry("D");
    for (const auto& each : {a, b, c})
        each->saveElement();
    a->saveElement(); // Once only.
    EXPECT_EQ(namesAndIds(), (List<std::string>{"A1", "B2", "C3"}));

    a->removeELement();
    d->saveElement();
    EXPECT_EQ(namesAndIds(), (List<std::string>{"B2", "C3", "D3"}));
    // Removal also resets the component: it no longer counts as added and its number goes back to
    // 0.
    EXPECT_FALSE(a->added);
    EXPECT_EQ(a->dataObject.id, 0);

    d->removeELement();
    EXPECT_EQ(namesAndIds(), (List<std::string>{"B2", "C3"})) << "C has D's number but is not D";
}

TEST_F(ScannedEntries, ADamagedFileIsSetAsideWithAWarningAndNotWrittenOver) {
    const std::string path = scanElementInfo::dataBasePath();
    entry("A")->saveElement();
    const std::string whole = *Files::read(path);
    // Half of the text is cut off, which leaves a file that exists but cannot be read as a list.
    ASSERT_TRUE(Files::write(path, whole.substr(0, whole.size() / 2)));

    // This read is what meets the damage, so the warning and the copy under ".damaged" are checked
    // after it. The copy has to hold the broken text exactly as it was.
    EXPECT_TRUE(scanElementInfo::getList().empty());
    EXPECT_TRUE(warned("dataBase.txt cannot be used"));
    EXPECT_EQ(Files::read(path + ".damaged"), whole.substr(0, whole.size() / 2));

    // Saving works again from an empty list, so B gets number 1 and A does not come back.
    entry("B")->saveElement();
    EXPECT_EQ(namesAndIds(), (List<std::string>{"B1"}));
}

// The first scan marks the object without running its event, as useEventFunction is still off. The
// second shows that an object already marked still runs the event once the flag is on.
TEST_F(ScannedEntries, ReadingMarksItAndRunsItsEventOnlyWhenAsked) {
    const auto scanned = entry("A");
    int events = 0;
    scanned->eventFunction.subscribe(scanned, [&] { ++events; });
    scanned->scanObject();
    EXPECT_TRUE(scanned->isScanned());
    EXPECT_EQ(events, 0);
    scanned->useEventFunction = true;
    scanned->scanObject();
    EXPECT_EQ(events, 1);
}

/// A visor on its own (inert, so that it needs no player), with a scannable character of three weak spots.
class WeakSpots : public GameTest {
protected:
    // "Label" is the template the weak spot labels are made from and "Labels" their parent. One
    // object, "Visor", serves as both camera UI and HUD. The scan distance of 20 and the zoom's
    // extra 5 are the numbers the zoom test counts with.
    WeakSpots() {
        visor = make(R"({
            "children": [
              {"name": "Labels"}, {"name": "Scanner Camera", "components": {"Camera": {}}}, {"name": "Visor"},
              {"name": "Marker"}, {"template": "ui/group", "name": "Bar", "components": {"Slider": {}}},
              {"template": "ui/label", "name": "Status"}, {"template": "ui/label", "name": "Name"},
              {"template": "ui/label", "name": "Info"},
              {"template": "ui/label", "name": "Who"}, {"template": "ui/label", "name": "Health"},
              {"template": "ui/group", "name": "Label", "components": {"Text": {}, "weakSpotInfo": {"elementInfo": {
                "healthElementSceneObject": ".", "healthSpot": ".", "healthElementRectTransform": "."}}}}],
            "components": {"scannerSystem": {
              "useWeakSpotScanner": true, "healthInfoParent": "Labels", "healthElement": "Label",
              "objectScannedHealthNameText": "Who", "objectScannedHealthAmountText": "Health",
              "scannerMainCamera": "Scanner Camera", "scannerCameraUI": "Visor", "scannerHUD": "Visor",
              "scanIcon": "Marker", "slider": "Bar", "scanStatus": "Status", "objectName": "Name", "objectInfo": "Info",
              "usedByAI": true, "scanDistance": 20, "scanDistanceAffectedByZoom": true, "scanDistanceExtraWithZoom": 5}}})")
                    ->get<scannerSystem>();
        // One spot for each kind of label: a multiplier above one, a spot that kills with one
        // shot, and a multiplier below one.
        guard = make(R"({
            "children": [{"name": "Arm"}, {"name": "Head"}, {"name": "Leg"}],
            "components": {
              "scanElementInfo": {"dataSceneObject": "."},
              "health": {"characterName": "Guard", "healthAmount": 80, "advancedSettings": {"weakSpots": [
                {"name": "Arm", "spotTransform": "Arm", "damageMultiplier": 2},
                {"name": "Head", "spotTransform": "Head", "damageMultiplier": 3, "killedWithOneShoot": true},
                {"name": "Leg", "spotTransform": "Leg", "damageMultiplier": 0.5}]}}}})");
    }
    // Skips labels that are not in use, because a reset keeps them in the list and just marks them
    // free.
    List<std::string> shownLabels() const {
        List<std::string> texts;
        for (const auto& label : visor->healtWeakSpotList)
            if (label.used) texts.add(label.healthSpot->text);
        return texts;
    }

    Ref<scannerSystem> visor;
    Ref<SceneObject> guard;
};

TEST_F(WeakSpots, ACharacterIsLabelledByItsSpotsAndTheLabelsAreFreedOnReset) {
    visor->scannedObject = guard;
    visor->setScannedObjectInfo();
    // The head reads "Death" and not "x3": killing with one shot takes the place of the
    // multiplier.
    EXPECT_EQ(shownLabels(), (List<std::string>{"x2", "Death", "x0.5"}));
    EXPECT_EQ(visor->objectScannedHealthNameText->text, "Guard");
    EXPECT_EQ(visor->objectScannedHealthAmountText->text, "80");

    visor->disableHealtWeakSpotList();
    EXPECT_TRUE(shownLabels().empty());
    visor->setScannedObjectInfo();
    EXPECT_EQ(visor->healtWeakSpotList.size(), 3) << "the labels are used again";
}

TEST_F(WeakSpots, SwitchedOffTheVisorForgetsWhatItLookedAtSoThatItCanStartAgain) {
    step();
    // Puts the visor by hand into the state it has while looking at something, so that switching
    // it off has something to clear.
    visor->scannerModeIsActivated = visor->lookingObject = true;
    visor->scannedObject = guard;
    visor->disableScanner();
    EXPECT_FALSE(visor->isScannerActivated());
    EXPECT_FALSE(visor->lookingObject);
    EXPECT_FALSE(visor->scannedObject);
    EXPECT_EQ(visor->scanStatus->text, "SCAN VISOR ACTIVE");
}

TEST_F(WeakSpots, EachZoomLengthensTheRayAgainAndLeavingItGivesTheFirstLengthBack) {
    step();
    visor->checkScanDistance(true);
    visor->checkScanDistance(true);
    // Each zoom adds 5 to the current length, 20 to 25 to 30. Leaving the zoom goes straight back
    // to 20 and does not take off a single step.
    EXPECT_FLOAT_EQ(visor->distanceToScan, 30);
    visor->checkScanDistance(false);
    EXPECT_FLOAT_EQ(visor->distanceToScan, 20);
}

TEST_F(WeakSpots, TheVisorSpeaksTheChosenLanguage) {
    // Puts brackets around each text looked up, so a text that skipped translation would show up
    // without them.
    Translation::setLookup([](const std::string& text) { return "[" + text + "]"; });
    guard->get<scanElementInfo>()->dataObject = {"GUARD", "Keeps watch.", true, 0};
    step();
    visor->reset();
    EXPECT_EQ(visor->scanStatus->text, "[SCAN VISOR ACTIVE]");
    visor->scannedObject = guard;
    visor->setScannedObjectInfo();
    visor->executeScanner();
    EXPECT_EQ(visor->scanStatus->text, "[SCAN COMPLETED]");
    EXPECT_EQ(visor->objectName->text, "[GUARD]");
    EXPECT_EQ(visor->objectInfo->text, "[Keeps watch.]");
}

} // namespace
} // namespace game
