#include "operation_play.h"

#include "foundation/devices/device_string_action.h"
#include "foundation/devices/using_devices_system.h"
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

// German chosen on the title page's language panel, then the operation opened: the handler's prompt names him and
// what a use does in German, as the language file has them.
TEST_F(Operation, APromptReadsInTheLanguageThatTheMenuChose) {
    relaunch();
    Preferences::setInt("language_selected", 1); // the title page, where English was chosen at the first start
    openScene("main_menu");
    step(30);
    tap("Canvas/Title/Choices/Tools/Language");
    step(30);
    tap("Canvas/Languages/List/German");
    step(30);
    openScene("operation");
    bot.emplace(*world);
    ASSERT_TRUE(bot->waitForPlay());

    const Ref<SceneObject> handler = at("Briefing/Handler");
    const auto user = bot->hero->get<usingDevicesSystem>();
    ASSERT_TRUE(bot->walkUntil(handler->position(), [&] { return user->objectToUse == handler; }, 20));
    step(2);
    ASSERT_TRUE(user->getCurrentIconButtonState()) << "the prompt shows";
    const auto label = handler->get<deviceStringAction>();
    const auto german = textsOf("languages/german.xml");
    EXPECT_EQ(user->actionText->text, german.at(label->getDeviceAction()));
    EXPECT_EQ(user->objectNameText->text, german.at(label->getDeviceName()));
    EXPECT_EQ(user->actionText->text, "Sprechen") << "not the English \"" << label->getDeviceAction() << "\"";
    picture("german_prompt");
}

} // namespace
} // namespace game
