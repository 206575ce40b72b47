#pragma once

#include "game.h"

namespace game {

/// Reports the first start of each level, in order. Without the ads object, whose app code names the event, it waits
/// for a later start.
class level_Start_analytics : public Component {
public:
    void onStart() override;
};

/// Reports the win that unlocks the next level. It sits on the success panel.
class level_complete_analytics : public Component {
public:
    void push_level_complete_data(int level_no);
};

} // namespace game
