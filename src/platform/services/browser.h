#pragma once

#include "platform/data/list.h"

#include <string>

namespace platform {

/// Shows pages outside the game.
struct Browser {
    /// Takes web and store addresses only, since some come from a server; blanks and line ends around one are dropped.
    /// An empty address is a link that was not set, and opens nothing. A headless run only notes the address.
    static bool open(std::string_view url);
    static bool openStorePage(const std::string& packageId);

    /// Whether the address would lead somewhere on this device: a desktop has no app that answers a store's scheme.
    static bool canShow(std::string_view url);

    /// Every address opened so far.
    static const List<std::string>& opened();
};

} // namespace platform
