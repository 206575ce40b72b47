#pragma once

#include "game.h"

namespace game {

/// The scene's table of surfaces. So far it only names them.
class decalManager : public Component {
public:
    struct impactInfo {
        std::string name;
    };

    List<impactInfo> impactListInfo;
};

} // namespace game
