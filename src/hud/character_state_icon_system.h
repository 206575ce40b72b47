#pragma once

#include "game.h"

namespace game {

/// Will show icons such as "Surprised" over a character.
class characterStateIconSystem : public Component {
public:
    void setCharacterStateIcon(const std::string&) { notBuilt("characterStateIconSystem::setCharacterStateIcon"); }
    void disableCharacterStateIcon() { notBuilt("characterStateIconSystem::disableCharacterStateIcon"); }
    void checkCharacterStateIconForViewChange() {
        notBuilt("characterStateIconSystem::checkCharacterStateIconForViewChange");
    }
};

} // namespace game
