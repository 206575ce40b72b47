#include "platform/ui/text/translation.h"
#include "support/game_test.h"

namespace platform {
namespace {

class Translations : public GameTest {};

// A line is built from the translation of its pattern, whatever a language file gives for it: a value for each
// place, and a faulty entry that shows a wrong line rather than stopping the game.
TEST_F(Translations, ALineFillsTheTranslatedPatternsPlacesInOrder) {
    const std::map<std::string, std::string> language = {{"{} Stored", "{} eingelagert"},
                                                         {"Ammo {} x {}", "Munition {} x {}"},
                                                         {"Fuel x {}", "Treibstoff"},
                                                         {"{} Picked", "{} {} aufgehoben"}};
    Translation::setLookup([&](const std::string& key) {
        const auto entry = language.find(key);
        return entry == language.end() ? key : entry->second;
    });
    const struct {
        std::string pattern;
        std::initializer_list<std::string_view> values;
        std::string line;
    } lines[] = {
        {"{} Stored", {"Schlüssel"}, "Schlüssel eingelagert"},
        {"Ammo {} x {}", {"Pistole", "12"}, "Munition Pistole x 12"},
        {"Map Zone Picked", {}, "Map Zone Picked"},         // no entry: the pattern as written
        {"Fuel x {}", {"5"}, "Treibstoff"},                 // fewer places: the value is left out
        {"{} Picked", {"Gewehr"}, "Gewehr {} aufgehoben"},  // more places: the rest stay
        {"Ammo {} x {}", {"{}", "12"}, "Munition {} x 12"}, // a value is never filled in itself
    };
    for (const auto& [pattern, values, line] : lines)
        EXPECT_EQ(Translation::filled(pattern, values), line) << pattern;
}

} // namespace
} // namespace platform
