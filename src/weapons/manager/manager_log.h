#pragma once

// What the weapons manager's concerns share inside the folder.

#include "game.h"

namespace game::weapons::manager {

/// A line of the change log; players never see it.
template <class... Arguments>
void logChange(fmt::format_string<Arguments...> text, Arguments&&... arguments) {
    logInfo(fmt::format(text, std::forward<Arguments>(arguments)...));
}

/// The inventory keeps no weapon slots yet.
inline void inventoryNotBuilt(std::string_view operation) { notBuilt(fmt::format("inventoryManager::{}", operation)); }

} // namespace game::weapons::manager
