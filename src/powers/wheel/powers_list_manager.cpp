#include "powers/wheel/powers_list_manager.h"

namespace game {

COMPONENT(powersListManager, FIELDS(powerListManagerEnabled), STATE(editingPowers, selectingPower));

void powersListManager::enableOrDisablePowerSlot(const std::string&, bool) {
    notBuilt("powersListManager::enableOrDisablePowerSlot");
}

} // namespace game
