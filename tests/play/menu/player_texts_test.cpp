#include "ai/allies/friend_list_manager.h"
#include "devices/doors/hologram_door.h"
#include "devices/hiding/hide_character_fixed_place_system.h"
#include "devices/switches/interaction_object_message.h"
#include "foundation/devices/device_string_action.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/examine_object_system.h"
#include "foundation/input/action_hints.h"
#include "foundation/input/input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/modes/player_states_manager.h"
#include "inventory/bank/inventory_bank_manager.h"
#include "inventory/catalogue/inventory_info.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/manager/inventory_manager.h"
#include "inventory/stations/save_game_system.h"
#include "inventory/use/use_inventory_object.h"
#include "map/map_creator.h"
#include "map/map_object_information.h"
#include "map/map_system.h"
#include "movement/point_and_click/point_and_click_element.h"
#include "platform/data/content.h"
#include "platform/storage/xml.h"
#include "platform/ui/text.h"
#include "powers/controller/other_powers.h"
#include "support/play_test.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "weapons/attachments/attachment_info.h"
#include "weapons/attachments/weapon_attachment_system.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace game {
namespace {

/// The keys of a language file.
std::set<std::string> keysOf(const std::string& file) {
    std::set<std::string> keys;
    for (const XmlElement& entry : parseXml(readContent(file)).root.children)
        keys.insert(entry.attribute("key").value());
    return keys;
}

/// Each text that a player may read, with an object that shows it.
class Texts {
public:
    /// A text with words in it: not a number, nor a key's letter ("A", "v") or a sign ("II", "×2").
    void add(const std::string& text, Ref<SceneObject> owner) {
        std::set<char32_t> letters;
        for (std::size_t at = 0; at < text.size();) {
            const char32_t letter = decoded(text, at);
            const bool latin = (letter < 0x80 && std::isalpha(static_cast<int>(letter))) ||
                               (letter >= 0xC0 && letter < 0x250 && letter != 0xD7 && letter != 0xF7);
            if (latin || (letter >= 0x600 && letter < 0x700)) letters.insert(letter); // or Arabic
        }
        if (letters.size() >= 2) texts.emplace(text, owner->path());
    }
    /// The letter that starts there in UTF-8, and `at` moved past it.
    static char32_t decoded(const std::string& text, std::size_t& at) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t letter = more == 0 ? lead : lead & (0x3F >> more);
        for (int i = 0; i < more && at < text.size(); ++i)
            letter = letter << 6 | (text[at++] & 0x3F);
        return letter;
    }
    /// What is typed on every label below, on a canvas or in the scene: the keys of its translation.
    void addTyped(Ref<SceneObject> root) {
        if (!root) return;
        for (const Ref<Text> label : root->getAllInChildren<Text>(Search::includeHidden))
            add(label->text, label->object);
        for (const Ref<WorldText> label : root->getAllInChildren<WorldText>(Search::includeHidden))
            add(label->text, label->object);
    }
    template <class T, class Each>
    void forEach(Ref<SceneObject> root, Each each) {
        for (const Ref<T> component : root->getAllInChildren<T>(Search::includeHidden))
            each(*component);
    }

    std::map<std::string, std::string> texts; // text -> an object that shows it
};

/// The device prompt: names, actions and the texts that replace them, and the messages that devices and examined
/// objects show below it.
void devicePrompts(Ref<SceneObject> root, Texts& texts) {
    texts.forEach<deviceStringAction>(root, [&](const deviceStringAction& label) {
        for (const std::string& text : {label.deviceName, label.deviceAction, label.secondaryDeviceAction})
            texts.add(text, label.object);
    });
    texts.forEach<useInventoryObject>(root, [&](const useInventoryObject& box) {
        texts.add(box.inventoryObjectAction, box.object);
        for (const auto& needed : box.inventoryObjectNeededList) {
            texts.add(needed.objectAction, box.object);
            texts.add(needed.objectUsedMessage, box.object);
        }
    });
    texts.forEach<interactionObjectMessage>(root, [&](const auto& note) { texts.add(note.message, note.object); });
    texts.forEach<examineObjectSystem>(root, [&](const examineObjectSystem& box) {
        texts.add(box.examineMessage, box.object);
        texts.add(box.incorrectPlacePressedMessage, box.object);
        for (const auto& place : box.examinePlaceList)
            texts.add(place->messageOnPress, box.object);
    });
    texts.forEach<pointAndClickElement>(root, [&](const pointAndClickElement& element) {
        if (element.useElementTextInfo) texts.add(element.elementTextInfo, element.object);
    });
    texts.forEach<hideCharacterFixedPlaceSystem>(root, [&](const hideCharacterFixedPlaceSystem& place) {
        if (place.useMessageWhenUnableToHide) texts.add(place.unableToHideMessage, place.object);
    });
}

/// What the devices draw on their own screens: keypads, computers, radios, holograms.
void deviceScreens(Ref<SceneObject> root, Texts& texts) {
    texts.forEach<electronicDevice>(root, [&](const electronicDevice& device) { texts.addTyped(device.object); });
    texts.forEach<hologramDoor>(root, [&](const hologramDoor& door) {
        texts.addTyped(door.object);
        for (const std::string& text : {door.lockedText, door.unlockedText, door.openText})
            texts.add(text, door.object);
    });
}

/// The bag, its messages and the pickup lines that name a kind; the bank; the save menu.
void inventory(Ref<SceneObject> root, Texts& texts) {
    const auto addKind = [&](const inventoryInfo& kind, Ref<SceneObject> owner) {
        for (const std::string& text : {kind.Name, kind.objectInfo, kind.combinedObjectMessage})
            texts.add(text, owner);
    };
    texts.forEach<inventoryListManager>(root, [&](const inventoryListManager& catalogue) {
        for (const Shared<inventoryInfo>& kind : catalogue.inventoryList)
            addKind(*kind, catalogue.object);
    });
    texts.forEach<inventoryObject>(root, [&](const inventoryObject& carried) {
        if (carried.inventoryObjectInfo) addKind(*carried.inventoryObjectInfo, carried.object);
    });
    texts.forEach<inventoryManager>(root, [&](const inventoryManager& bag) {
        if (bag.inventoryPanel) texts.addTyped(bag.inventoryPanel->parent());
        for (const std::string& text :
             {bag.unableToUseObjectMessage, bag.nonNeededAmountAvaliable, bag.objectNotFoundMessage,
              bag.cantUseThisObjectHereMessage, bag.unableToCombineMessage, bag.notEnoughSpaceToCombineMessage})
            texts.add(text, bag.object);
    });
    texts.forEach<inventoryBankManager>(root,
                                        [&](const inventoryBankManager& bank) { texts.addTyped(bank.inventoryMenu); });
    texts.forEach<saveGameSystem>(root, [&](const saveGameSystem& station) { texts.addTyped(station.saveMenu); });
}

/// The map: its parts' labels, buildings and floors, the objects' names, descriptions and kinds, and its menu.
void map(Ref<SceneObject> root, Texts& texts) {
    texts.forEach<mapCreator>(root, [&](const mapCreator& model) {
        texts.addTyped(model.object);
        for (const Shared<mapCreator::buildingInfo>& building : model.buildingList) {
            texts.add(building->Name, model.object);
            for (const Shared<mapCreator::floorInfo>& floor : building->buildingFloorsList)
                texts.add(floor->Name, model.object);
        }
    });
    texts.forEach<mapObjectInformation>(root, [&](const mapObjectInformation& shown) {
        for (const std::string& text : {shown.name, shown.description, shown.typeName})
            texts.add(text, shown.object);
    });
    texts.forEach<mapSystem>(root, [&](const mapSystem& playerMap) {
        texts.addTyped(playerMap.mapMenu);
        for (const mapIconType& kind : playerMap.mapIconTypes)
            texts.add(kind.typeName, playerMap.object);
    });
}

/// The HUD's names: weapons on the wheel and in the corner, their attachments, powers, vehicles, control modes, the
/// allies' orders, weapons' messages; the
/// actions and their groups, which the keys page and a vehicle's controls name; the pause, help and death menus; the
/// lines of hints beside their keys.
void hud(Ref<SceneObject> root, Texts& texts) {
    texts.forEach<inputManager>(root, [&](const inputManager& input) {
        for (const auto& group : input.multiAxesList) {
            texts.add(group.axesName, input.object);
            for (const auto& action : group.axes)
                texts.add(action.Name, input.object);
        }
    });
    texts.forEach<menuPause>(root, [&](const menuPause& menus) { texts.addTyped(menus.object->find("Menus")); });
    texts.forEach<ActionHints>(root, [&](const ActionHints& line) {
        for (const ActionHints::Hint& hint : line.hints)
            texts.add(hint.text, line.object);
    });
    texts.forEach<playerWeaponSystem>(
        root, [&](const auto& weapon) { texts.add(weapon.weaponSettings.Name, weapon.object); });
    texts.forEach<playerWeaponsManager>(root, [&](const playerWeaponsManager& weapons) {
        for (const std::string& text :
             {weapons.cantPickWeaponMessage, weapons.cantDropCurrentWeaponMessage, weapons.cantPickAttachmentMessage})
            texts.add(text, weapons.object);
    });
    texts.forEach<otherPowers>(root, [&](const otherPowers& powers) {
        for (const auto& power : powers.shootsettings.powersList)
            texts.add(power->Name, powers.object);
    });
    texts.forEach<friendListManager>(root, [&](const friendListManager& allies) {
        for (const std::string& order :
             {allies.attackTargetOrderName, allies.followTargetOrderName, allies.waitOrderName, allies.hideOrderName})
            texts.add(order, allies.object);
    });
    texts.forEach<weaponAttachmentSystem>(root, [&](const weaponAttachmentSystem& attachments) {
        for (const auto& place : attachments.attachmentInfoList) {
            texts.add(place->Name, attachments.object);
            texts.add(place->noAttachmentText, attachments.object);
            for (const auto& choice : place->attachmentPlaceInfoList) {
                std::string capitals = choice->Name; // as its button shows it
                std::ranges::transform(capitals, capitals.begin(), [](unsigned char c) { return std::toupper(c); });
                for (const std::string& text : {choice->Name, capitals, choice->attachmentHoverInfo})
                    texts.add(text, attachments.object);
            }
        }
    });
    texts.forEach<vehicleHUDManager>(root,
                                     [&](const auto& vehicle) { texts.add(vehicle.vehicleName, vehicle.object); });
    texts.forEach<playerStatesManager>(root, [&](const playerStatesManager& modes) {
        texts.addTyped(modes.playerControlModeMenu);
        for (const auto& mode : modes.playersMode)
            texts.add(mode.nameMode, modes.object);
    });
}

/// Whatever is typed below an object that marks its texts as keys: a screen, a menu, a map, a board in the scene.
void marked(Ref<SceneObject> root, Texts& texts) {
    const auto marks = [](const SceneObject& object) {
        for (const Ref<Component>& part : object.components())
            if (part->listing().name == "TranslatedTexts") return true;
        return false;
    };
    for (const Ref<SceneObject> object : root->subtree(Search::includeHidden))
        if (marks(*object)) texts.addTyped(object);
}

/// Where the texts come from that the game looks up in the chosen language.
const struct {
    std::string what;
    void (*collect)(Ref<SceneObject>, Texts&);
} sources[] = {
    {"device prompts", devicePrompts},
    {"device screens", deviceScreens},
    {"inventory", inventory},
    {"map", map},
    {"HUD", hud},
    {"marked screens and boards", marked},
};

/// The words that the code itself writes through the translation: `Translation::of("...")` and
/// `Translation::filled("...", ...)` in the sources, and the lines of the hack panel, whose `setHackText` translates.
std::map<std::string, std::string> textsOfTheCode() {
    const std::regex call(R"re((?:Translation::(?:of|filled)|setHackText)\("((?:[^"\\]|\\.)*)")re");
    std::map<std::string, std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testFile("../src"))) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        const std::string source{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
            texts.emplace((*it)[1].str(), entry.path().filename().string());
    }
    return texts;
}

void expectInEveryLanguage(const std::map<std::string, std::string>& texts, const std::string& what) {
    for (const std::string& language : listContent("languages", ".xml")) {
        const std::set<std::string> keys = keysOf("languages/" + language + ".xml");
        for (const auto& [text, owner] : texts)
            EXPECT_TRUE(keys.contains(text)) << language << " lacks \"" << text << "\" (" << what << ") of " << owner;
    }
}

class PlayerTexts : public PlayTest {};

/// Every scene's texts of those kinds, and every template's, that a scene may bring in as it plays (a chest's content,
/// a dropped pickup), have an entry in every language of the game.
TEST_F(PlayerTexts, EveryTextThatAPlayerReadsHasAnEntryInEveryLanguage) {
    std::map<std::string, Texts> found; // by source
    const auto collect = [&](Ref<SceneObject> root) {
        for (const auto& source : sources)
            source.collect(root, found[source.what]);
    };
    for (const std::string& scene : listContent("scenes", ".json")) {
        openScene(scene);
        for (const Ref<SceneObject> root : rootObjects())
            collect(root);
    }
    openScene("vault"); // whose managers the inventory's templates look for
    for (const std::string& name : listContent("templates", ".json")) {
        const Ref<SceneObject> made = spawn(name);
        collect(made);
        destroyNow(made);
    }
    for (const auto& source : sources) {
        ASSERT_GT(found[source.what].texts.size(), 5) << "the " << source.what << "' texts were found";
        expectInEveryLanguage(found[source.what].texts, source.what);
    }
    const auto code = textsOfTheCode();
    ASSERT_GT(code.size(), 20) << "the code's texts were found";
    expectInEveryLanguage(code, "the code");
}

} // namespace
} // namespace game
