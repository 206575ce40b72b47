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

} // namespace platform
