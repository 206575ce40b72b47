#pragma once

#include "game.h"

namespace game {

/// On the runner's model: plays the named sounds that its clips ask for.
class FootStepsHandlerRunningPlayer : public Component {
public:
    void PlaySFX(const std::string& name);
};

} // namespace game
