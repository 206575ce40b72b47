#include "devices/hiding/hide_character_fixed_place_system.h"
#include "devices/switches/interaction_object_message.h"
#include "foundation/devices/device_string_action.h"
#include "inventory/catalogue/inventory_info.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/use/use_inventory_object.h"
#include "platform/data/content.h"
#include "platform/storage/xml.h"
#include "support/play_test.h"

namespace game {
namespace {

/// The keys of a language file.
std::set<std::string> keysOf(const std::string& file) {
    std::set<std::string> keys;
    for (const XmlElement& entry : parseXml(readContent(file)).root.children) keys.insert(entry.attribute("key").value());
    return keys;
}

/// What the device prompt can show of the devices under that object: names, actions and the texts that replace them,
/// the names of the catalogue's kinds, which a dropped one's label takes, and the messages that devices show below.
void collectDeviceTexts(Ref<SceneObject> root, std::map<std::string, std::string>& texts) {
    const auto add = [&](const std::string& text, Ref<SceneObject> owner) {
        if (!text.empty()) texts.emplace(text, owner->path());
    };
    for (const Ref<deviceStringAction> label : root->getAllInChildren<deviceStringAction>(Search::includeHidden)) {
        add(label->deviceName, label->object);
        add(label->deviceAction, label->object);
        add(label->secondaryDeviceAction, label->object);
    }
    for (const Ref<useInventoryObject> box : root->getAllInChildren<useInventoryObject>(Search::includeHidden))
        add(box->inventoryObjectAction, box->object);
    for (const Ref<interactionObjectMessage> note : root->getAllInChildren<interactionObjectMessage>(Search::includeHidden))
        add(note->message, note->object);
    for (const Ref<hideCharacterFixedPlaceSystem> place :
         root->getAllInChildren<hideCharacterFixedPlaceSystem>(Search::includeHidden))
        if (place->useMessageWhenUnableToHide) add(place->unableToHideMessage, place->object);
    for (const Ref<inventoryListManager> catalogue : root->getAllInChildren<inventoryListManager>(Search::includeHidden))
        for (const Shared<inventoryInfo>& kind : catalogue->inventoryList) add(kind->Name, catalogue->object);
}

class DeviceTexts : public PlayTest {};

/// Every scene's devices, and every template's, that a scene may bring in as it plays (a chest's content, a
/// dropped pickup), name and word their prompts in every language of the game.
TEST_F(DeviceTexts, EveryDeviceTextHasAnEntryInEveryLanguage) {
    std::map<std::string, std::string> texts; // text -> an object that shows it
    for (const std::string& scene : listContent("scenes", ".json")) {
        openScene(scene);
        for (const Ref<SceneObject> root : rootObjects()) collectDeviceTexts(root, texts);
    }
    openScene("vault"); // whose managers the inventory's templates look for
    for (const std::string& name : listContent("templates", ".json")) {
        const Ref<SceneObject> made = spawn(name);
        collectDeviceTexts(made, texts);
        destroyNow(made);
    }
    ASSERT_GT(texts.size(), 20) << "the scenes' devices were found";

    for (const std::string& language : listContent("languages", ".xml")) {
        const std::set<std::string> keys = keysOf("languages/" + language + ".xml");
        for (const auto& [text, owner] : texts)
            EXPECT_TRUE(keys.contains(text)) << language << " lacks \"" << text << "\" of " << owner;
    }
}

} // namespace
} // namespace game
