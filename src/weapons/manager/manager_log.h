#pragma once

// What the weapons manager's concerns share inside the folder.

#include "game.h"

namespace game::weapons::manager {

/// A line of the change log; players never see it.
template <class... Arguments>
void logChange(fmt::format_string<Arguments...> text, Arguments&&... arguments) {
    logInfo(fmt::format(text, std::forward<Arguments>(arguments)...));
}

} // namespace game::weapons::manager
