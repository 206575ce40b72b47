#include "operation_play.h"

#include "devices/doors/door_system.h"
#include "foundation/devices/device_string_action.h"
#include "foundation/devices/using_devices_system.h"
#include "hud/pickups/pick_ups_screen_info.h"
#include "platform/data/content.h"
#include "platform/storage/preferences.h"
#include "platform/storage/xml.h"
#include "platform/ui/text.h"

namespace game {
namespace {

/// A language file's texts by their keys.
std::map<std::string, std::string> textsOf(const std::string& file) {
    std::map<std::string, std::string> texts;
    for (const XmlElement& entry : parseXml(readContent(file)).root.children)
        texts.emplace(entry.attribute("key").value(), entry.text);
    return texts;
}

/// A language chosen on the title page's language panel, then the operation opened.
class OperationInALanguage : public Operation {
protected:
    /// By the name of its button, and its file's name.
    void choose(const std::string& language) {
        relaunch();
        Preferences::setInt("language_selected", 1); // the title page, where English was chosen at the first start
        openScene("main_menu");
        step(30);
        tap("Canvas/Title/Choices/Tools/Language");
        step(30);
        tap("Canvas/Languages/List/" + language);
        step(30);
        openScene("operation");
        bot.emplace(*world);
        texts = textsOf("languages/" + lowerCase(language) + ".xml");
    }
    static std::string lowerCase(std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }
    std::string textAt(const std::string& path) const {
        const Ref<SceneObject> shown = at(path);
        return shown->get<Text>() ? shown->get<Text>()->text : shown->get<WorldText>()->text;
    }
    std::map<std::string, std::string> texts; ///< The chosen language's, by their keys.
};

// The handler's prompt names him and what a use does in German, as the language file has them.
TEST_F(OperationInALanguage, APromptReadsInTheLanguageThatTheMenuChose) {
    choose("German");
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<SceneObject> handler = at("Briefing/Handler");
    const auto user = bot->hero->get<usingDevicesSystem>();
    ASSERT_TRUE(bot->walkUntilOffered("Briefing/Handler"));
    step(2);
    ASSERT_TRUE(user->getCurrentIconButtonState()) << "the prompt shows";
    const auto label = handler->get<deviceStringAction>();
    EXPECT_EQ(user->actionText->text, texts.at(label->getDeviceAction()));
    EXPECT_EQ(user->objectNameText->text, texts.at(label->getDeviceName()));
    EXPECT_EQ(user->actionText->text, "Sprechen") << "not the English \"" << label->getDeviceAction() << "\"";
    picture("german_prompt");
}

// What the devices, the bag and the map show of their own reads in the chosen language too: the line that names the
// pistol as it is taken, the bag, the map's title and the labels of its parts, and the keypad's screen.
TEST_F(OperationInALanguage, TheKeypadsScreenTheBagAndTheMapReadInTheChosenLanguage) {
    const struct {
        std::string language, pistol, warehouse; // the last two as a speaker would write them
    } languages[] = {{"German", "Pistole", "LAGERHALLE"}, {"French", "Pistolet", "ENTREPÔT"}};
    for (const auto& chosen : languages) {
        SCOPED_TRACE(chosen.language);
        choose(chosen.language);
        const auto pickups = findComponent<pickUpsScreenInfo>();
        std::set<std::string> pickupLines;
        bot->watch([&] {
            for (const auto& line : pickups->textList) pickupLines.insert(line.pickupText->get<Text>()->text);
        });
        ASSERT_NO_FATAL_FAILURE(getIn());
        bot->watch(nullptr);
        EXPECT_EQ(texts.at("Pistol"), chosen.pistol);
        EXPECT_THAT(pickupLines, testing::Contains(testing::HasSubstr(chosen.pistol))) << "named as it was taken";

        const std::string canvas = "Players/Player 1/Managers/Canvas/";
        bot->press("I");
        stepSeconds(1);
        EXPECT_EQ(textAt(canvas + "Inventory/Panel/Title"), texts.at("INVENTORY"));
        // The pistol is drawn, not stored: the bag's slots are empty records, named as such.
        EXPECT_EQ(textAt(canvas + "Inventory/Panel/Slots/Window/Content/Inventory Object-1/Filled/Name"),
                  texts.at("Emtpy Slot"));
        picture(chosen.language + "_inventory");
        bot->press("I");
        stepSeconds(1);

        const std::string floor = "Map/Depot/Building Content/Floor-000/";
        EXPECT_EQ(textAt(floor + "006 (Vault)/Labels/Label"), texts.at("VAULT"));
        EXPECT_EQ(textAt(floor + "002 (Warehouse)/Labels/Label"), chosen.warehouse);
        bot->press("F4");
        stepSeconds(1);
        EXPECT_EQ(textAt(canvas + "Map Menu/Menu/Title"), texts.at("MAP"));
        picture(chosen.language + "_map");
        bot->press("F4");
        stepSeconds(1);

        EXPECT_EQ(textAt("Strongroom/Keypad/Screen/State"), texts.at("Locked"));
        ASSERT_TRUE(bot->useDevice("Strongroom/Keypad", 1.2f));
        stepSeconds(1.5f);
        picture(chosen.language + "_keypad");
    }
}

// What the two missions write into their panel and the log, step by step and at the win, reads in every language.
TEST_F(Operation, TheMissionsTextsHaveAnEntryInEveryLanguage) {
    std::set<std::string> written;
    for (const char* path : {"Mission", "Getaway"}) {
        const auto mission = missionAt(path);
        written.insert(
            {mission->generalObjectiveName, mission->generalObjectiveDescription, mission->objectiveFullDescription});
        for (const auto& step : mission->objectiveInfoList)
            written.insert({step.objectiveName, step.objectiveDescription});
    }
    written.erase("");
    for (const std::string& language : listContent("languages", ".xml")) {
        const auto texts = textsOf("languages/" + language + ".xml");
        for (const std::string& text : written)
            EXPECT_TRUE(texts.contains(text)) << language << " lacks \"" << text << "\"";
    }
}

// The keypad's screen says it is locked as the scene writes it and unlocked as its code does: in capitals before and
// in title case after, it read as two makers' screens.
TEST_F(Operation, TheKeypadsLockedAndUnlockedReadInOneMannerInEveryLanguage) {
    const auto shouted = [](const std::string& text) {
        return std::ranges::any_of(text, [](unsigned char c) { return std::isupper(c); }) &&
               std::ranges::none_of(text, [](unsigned char c) { return std::islower(c); });
    };
    const std::string locked = at("Strongroom/Keypad/Screen/State")->get<Text>()->text; // untranslated in English
    for (const std::string& language : listContent("languages", ".xml")) {
        const auto texts = textsOf("languages/" + language + ".xml");
        ASSERT_TRUE(texts.contains(locked) && texts.contains("Unlocked")) << language;
        EXPECT_EQ(shouted(texts.at(locked)), shouted(texts.at("Unlocked")))
            << language << ": \"" << texts.at(locked) << "\" and \"" << texts.at("Unlocked") << "\"";
    }
}

// A continued game starts in the vault, behind both closed doors. On the way out the player stands inside the front
// door and along the wall behind the keypad, then outside by the wall behind the front door's release: neither is
// offered through the wall, and each is where it stands. Nor is the vault's lock, outside its door, by the release;
// it is offered by its key plate.
TEST_F(Operation, NoDeviceOfTheStrongroomIsOfferedThroughItsWalls) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(continueTheSavedGame());

    const Ref<SceneObject> room = at("Strongroom");
    const auto user = bot->hero->get<usingDevicesSystem>();
    const auto listed = [&](const std::string& device) { return user->existInDeviceList(room->find(device)); };
    // In the strongroom's own places: the front wall's faces are at z = -6.2 and -5.8, the inner wall's at 0.8 and 1.2.
    std::set<std::string> throughWalls;
    bot->watch([&] {
        const float z = room->pointToLocal(bot->hero->position()).z;
        if (z > -5.8f && listed("Keypad")) throughWalls.insert("the keypad, from inside");
        if (z < -6.2f && listed("Door Release")) throughWalls.insert("the front door's release, from outside");
        if (z > -5.8f && z < 0.8f && listed("Vault Release")) throughWalls.insert("the vault's release, from the front");
        if (z > 1.2f && listed("Vault Lock")) throughWalls.insert("the vault's lock, from inside the vault");
    });

    ASSERT_TRUE(bot->useDevice("Strongroom/Vault Release", 0.8f));
    ASSERT_TRUE(stepUntil([&] { return room->find("Vault Door")->get<doorSystem>()->isDoorOpened(); }, 3));
    ASSERT_TRUE(bot->walkTo(room->pointToWorld({0.3f, 0, 2.4f}), 0.6f));
    ASSERT_TRUE(bot->walkTo(room->pointToWorld({0.3f, 0, -0.5f}), 0.6f)) << "through the vault's door";
    // The lock that a player sees is its key plate, left of the door: coming from the chest, he reaches its left side.
    const Vec3 plate = room->pointToLocal(room->find("Key Plate")->position());
    ASSERT_TRUE(bot->walkTo(room->pointToWorld(plate + Vec3{-0.6f, 0, -0.5f}), 0.3f)) << "by the key plate";
    EXPECT_TRUE(stepUntil([&] { return user->objectToUse == room->find("Vault Lock"); }, 0.5f))
        << "the vault's lock is offered beside its plate";
    ASSERT_TRUE(bot->walkTo(room->pointToWorld({1.4f, 0, 0.3f}), 0.4f)) << "along the inner wall";
    EXPECT_TRUE(room->find("Front Door")->get<doorSystem>()->isDoorClosed());
    for (const float x : {0.f, -0.6f, -2.f, -3.2f})
        ASSERT_TRUE(bot->walkTo(room->pointToWorld({x, 0, -5.35f}), 0.4f)) << "inside the front wall at x = " << x;
    picture("inside_the_front_door");

    ASSERT_TRUE(bot->useDevice("Strongroom/Door Release", 0.8f)) << "offered in front of it";
    ASSERT_TRUE(stepUntil([&] { return room->find("Front Door")->get<doorSystem>()->isDoorOpened(); }, 3));
    for (const float z : {-5.3f, -7.5f})
        ASSERT_TRUE(bot->walkTo(room->pointToWorld({0, 0, z}), 0.6f))
            << "out at the front door, stuck at " << room->pointToLocal(bot->hero->position()).x << " "
            << room->pointToLocal(bot->hero->position()).z;
    for (const float x : {0.6f, 1.5f, 2.4f})
        ASSERT_TRUE(bot->walkTo(room->pointToWorld({x, 0, -6.6f}), 0.4f)) << "outside the front wall at x = " << x;
    const Ref<SceneObject> keypad = room->find("Keypad");
    ASSERT_TRUE(bot->walkUntil(keypad->position(), [&] { return user->objectToUse == keypad; }, 10))
        << "the keypad is offered in front of it";
    bot->watch(nullptr);
    EXPECT_EQ(throughWalls, std::set<std::string>{});
}

} // namespace
} // namespace game
