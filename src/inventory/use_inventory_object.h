#pragma once

#include "game.h"

namespace game {

/// A device that needs objects from the inventory.
class useInventoryObject : public Component {
public:
    void activateDevice() { notBuilt("useInventoryObject::activateDevice"); }
};

} // namespace game
