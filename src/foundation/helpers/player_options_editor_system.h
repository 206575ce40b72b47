#pragma once

#include "foundation/events/event_parameters.h"
#include "game.h"

namespace platform {
class ScrollBar;
}

namespace game {

/// A list of on/off options, each shown as a scroll bar with two positions.
class playerOptionsEditorSystem : public Component {
public:
    struct optionInfo {
        std::string Name;
        eventParameters::eventToCallWithBool optionEvent;
        Ref<ScrollBar> scrollBar;
        bool currentValue = true;
        bool startAssigned = false; ///< Until the bar shows the value, its changes are not the player's.
    };

    List<Shared<optionInfo>> optionInfoList;
    Shared<optionInfo> currentOptionInfo;

    /// For a bar's change of value, with that bar as the fixed argument.
    void setOptionByScrollBar(Ref<ScrollBar> scrollBarToSearch);

    void onStart() override;
};

} // namespace game
