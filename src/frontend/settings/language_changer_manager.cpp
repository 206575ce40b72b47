#include "frontend/settings/language_changer_manager.h"

#include "frontend/ads/read_date.h"
#include "platform/data/content.h"
#include "platform/storage/preferences.h"
#include "platform/storage/xml.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

#include <charconv>

namespace game {

namespace {

struct Language {
    std::map<int, std::string> name; ///< By its number; empty when the file does not give one.
    std::map<std::string, std::string> texts;
};

/// Reading stops at the first thing that is wrong, and keeps what came before.
Language readLanguage(const std::string& file) {
    Language language;
    const auto stop = [&](std::string_view reason) {
        logWarning(fmt::format("Language file {}: {}", file, reason));
        return language;
    };
    if (!findContent(file)) return stop("it is missing");
    const XmlDocument document = parseXml(readContent(file));
    const std::string id = document.root.attribute("ID").value_or("");
    int number = 0;
    if (document.root.name != "Language" || std::from_chars(id.data(), id.data() + id.size(), number).ec != std::errc())
        return stop("it has no root \"Language\" with an \"ID\"");
    language.name[number] = document.root.attribute("LANG").value_or("");
    for (const XmlElement& entry : document.root.children) {
        const std::optional<std::string> key = entry.attribute("key");
        if (!key) return stop("an entry has no key");
        if (!language.texts.emplace(*key, entry.text).second) return stop(fmt::format("{:?} is repeated", *key));
    }
    return document.error.empty() ? language : stop(document.error);
}

/// The language files that texts were marked by. Every copy of a translated fragment marks its texts by the same
/// file, some thirty a scene: it is read once for them all.
struct MarkingLanguages {
    std::map<std::string, Language> byFile;
};

const Language& markingLanguage(const std::string& file) {
    auto& read = appWide<MarkingLanguages>().byFile;
    const auto known = read.find(file);
    return known != read.end() ? known->second : read[file] = readLanguage(file);
}

} // namespace

COMPONENT(Language_Changer_Manager, ORDER(-1), FIELDS(languageFiles), STATE(Current_Language_Number),
          CODE_ONLY(lang_dictionary, key_text_dictionary), METHODS(language_has_been_changed));

void Language_Changer_Manager::onCreate() {
    ClassWide& kept = appWide<ClassWide>();
    if (std::exchange(kept.objCreated, true)) return destroy(object);
    kept.instance = this;
    Translation::setLookup(translated);
    Scenes::keep(object);
    language_has_been_changed();
}

void Language_Changer_Manager::language_has_been_changed() {
    Current_Language_Number = Preferences::getInt("language_selected");
    Language language;
    if (languageFiles.hasIndex(Current_Language_Number))
        language = readLanguage(languageFiles[Current_Language_Number]);
    lang_dictionary = std::move(language.name);
    key_text_dictionary = std::move(language.texts);
}

std::string Language_Changer_Manager::GetText(const std::string& key) {
    Current_Language_Number = Preferences::getInt("language_selected");
    const auto entry = key_text_dictionary.find(key);
    if (lang_dictionary.contains(Current_Language_Number) && entry != key_text_dictionary.end()) return entry->second;
    return debugBuild ? "Undefined" : key;
}

std::string translated(const std::string& key) {
    const Ref<Language_Changer_Manager> languages = Language_Changer_Manager::instance();
    return languages ? languages->GetText(key) : key;
}

/// Translates its object's text whenever it is shown. What was typed into the scene is the key. A label that code
/// has filled since keeps what the code wrote, which it has translated itself.
class Langauge_Changer_UI_Text : public Component {
public:
    std::string temp;
    bool save_orignal_word = false;
    std::string shown; ///< What it wrote last.

    void onEnable() override {
        std::string& text = textOf();
        if (!std::exchange(save_orignal_word, true)) temp = text;
        if (text != temp && text != shown) return;
        shown = translated(temp);
        text = shown;
    }

private:
    /// On a canvas's label, or on a text that stands in the scene.
    std::string& textOf() {
        if (const Ref<Text> label = object->get<Text>()) return label->text;
        return object->get<WorldText>()->text;
    }
};

COMPONENT(Langauge_Changer_UI_Text, STATE(temp, save_orignal_word, shown));

/// Spares a scene from marking its labels one by one.
class TranslatedTexts : public Component {
public:
    /// An authoring call: makes every text below, on a canvas or in the scene, translate itself if it is a key of that
    /// language file.
    void markKeysOf(const std::string& file) {
        const Language& language = markingLanguage(file);
        const auto mark = [&](const std::string& text, Ref<SceneObject> owner) {
            if (language.texts.contains(text)) owner->getOrAdd<Langauge_Changer_UI_Text>();
        };
        for (const Ref<Text> label : object->getAllInChildren<Text>(Search::includeHidden))
            mark(label->text, label->object);
        for (const Ref<WorldText> label : object->getAllInChildren<WorldText>(Search::includeHidden))
            mark(label->text, label->object);
    }
};

COMPONENT(TranslatedTexts, METHODS(markKeysOf));

/// On the button that opens the language panel.
class lang_button_on_off : public Component {
public:
    void onStart() override {
        if (inExcludedCountry()) object->setActive(false);
    }
};

COMPONENT(lang_button_on_off);

} // namespace game
