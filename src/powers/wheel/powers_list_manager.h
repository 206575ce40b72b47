#pragma once

#include "game.h"

namespace game {

/// The powers wheel, on which pointing at a slot chooses the current power, and its editor, in which powers are
/// dragged into and out of slots.
class powersListManager : public Component {
public:
    bool powerListManagerEnabled = false;
    bool editingPowers = false;  ///< The editor is open.
    bool selectingPower = false; ///< The wheel is open.

    /// A power of the list came or went: its slot follows.
    void enableOrDisablePowerSlot(const std::string& powerName, bool state);
};

} // namespace game
