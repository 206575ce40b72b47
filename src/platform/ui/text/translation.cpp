#include "platform/ui/text/translation.h"

#include "platform/scene/app.h"

namespace platform {

namespace {

struct ChosenLanguage {
    Translation::Lookup lookup;
};

} // namespace

void Translation::setLookup(Lookup lookup) { appWide<ChosenLanguage>().lookup = std::move(lookup); }

std::string Translation::of(const std::string& key) {
    const Lookup& lookup = appWide<ChosenLanguage>().lookup;
    return lookup && !key.empty() ? lookup(key) : key;
}

// A translation with fewer places than values drops the rest, one with more keeps them as "{}": a faulty language
// file shows a wrong line, never stops the game.
std::string Translation::filled(const std::string& pattern, std::initializer_list<std::string_view> values) {
    std::string line = of(pattern);
    std::size_t from = 0;
    for (const std::string_view value : values) {
        const std::size_t place = line.find("{}", from);
        if (place == std::string::npos) break;
        line.replace(place, 2, value);
        from = place + value.size();
    }
    return line;
}

} // namespace platform
