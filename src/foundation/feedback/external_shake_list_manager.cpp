/*
 * Passes the scene's shake list, or one shake from it, to the head bobs found at the time of the
 * call.
 */
#include "foundation/feedback/external_shake_list_manager.h"

#include "foundation/feedback/head_bob.h"

namespace game {

COMPONENT(externalShakeListManager, FIELDS(externalShakeInfoList), METHODS(udpateAllHeadbobShakeList));

// Assigns into the existing element and keeps its pointer, which is why sharers see the change.
// The index must already exist.
void externalShakeListManager::setShakeInManagerList(externalShakeInfoListElement element, int index) {
    *externalShakeInfoList[index] = element;
}

void externalShakeListManager::udpateAllHeadbobShakeList() {
    for (const auto bob : findAllComponents<headBob>())
        bob->updateExternalShakeInfoList(externalShakeInfoList);
}

void externalShakeListManager::setExternalShakeStateByIndex(int index, bool isFirstPerson) {
    for (const auto bob : findAllComponents<headBob>())
        bob->setExternalShakeState(externalShakeInfoList[index]->shakeFor(isFirstPerson));
}

} // namespace game
