#pragma once

#include "game.h"

namespace game {

/// Glides an object to named local positions, slowing as it nears each.
class moveObjectSmoothlySystem : public Component {
public:
    struct objectPositionStateInfo {
        std::string Name;
        Vec3 targetPosition; ///< Local.
        float movementSpeed = 0; ///< Metres a second.
        bool isCurrentPosition = false;
    };

    List<Shared<objectPositionStateInfo>> objectPositionStateInfoList;

    Shared<objectPositionStateInfo> currentObjectPositionStateInfo;

    /// Stops a running glide and goes to the position of that name; nothing for the current one or an unknown name.
    void moveObjectToPosition(const std::string& positionName);
    void stopMoveObjectToPositionRoutine() { movement.stop(); }

private:
    LISTS_PRIVATE(moveObjectSmoothlySystem);

    Sequence glideTo(Shared<objectPositionStateInfo> target);

    SequenceHandle movement;
};

} // namespace game
