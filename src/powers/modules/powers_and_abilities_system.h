#pragma once

#include "game.h"

namespace game {

/// A character's general powers and abilities by name, each switched on and off through its own lists.
class powersAndAbilitiesSystem : public Component {
public:
    struct powerInfo {
        std::string Name;
        EventList eventToEnable;
        EventList eventToDisable;
    };

    List<Shared<powerInfo>> powerInfoList;

    /// Every entry of that name, exactly as spelt, in list order.
    void enableGeneralPower(const std::string& powerName) { forEachNamed(powerName, &powerInfo::eventToEnable); }
    void disableGeneralPower(const std::string& powerName) { forEachNamed(powerName, &powerInfo::eventToDisable); }
    void updateComponent() {}

private:
    void forEachNamed(const std::string& powerName, EventList powerInfo::*list) const {
        for (const Shared<powerInfo>& power : List<Shared<powerInfo>>(powerInfoList))
            if (power->Name == powerName) ((*power).*list)();
    }
};

} // namespace game
