#pragma once

#include "foundation/feedback/external_shake_info.h"
#include "game.h"

namespace game {

/// The scene's named camera shakes.
class externalShakeListManager : public Component {
public:
    List<Shared<externalShakeInfoListElement>> externalShakeInfoList;

    /// Head bobs that share this list see the change.
    void setShakeInManagerList(externalShakeInfoListElement element, int index);
    void udpateAllHeadbobShakeList();
    /// Shakes every player.
    void setExternalShakeStateByIndex(int index, bool isFirstPerson);
};

} // namespace game
