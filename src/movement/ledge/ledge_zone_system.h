#pragma once

#include "game.h"

namespace game {

class climbLedgeSystem;

/// Changes how a character takes ledges while it is inside this trigger. On a solid object its rules hold for that
/// object, for characters that read zones by their rays.
class ledgeZoneSystem : public Component {
public:
    std::string tagToCheck;
    bool ledgeZoneActive = true;
    Vec3 checkDownRaycastOffset;
    float climbLedgeForwardRayDistance = 0;
    float climbLedgeDownRayDistance = 0;
    bool ledgeZoneCanBeClimbed = true;
    bool avoidPlayerGrabLedge = false;
    bool canCheckForHangFromLedgeOnGround = true;
    bool onlyHangFromLedgeIfPlayerIsNotMoving = true;
    bool canGrabAnySurfaceOnAirActive = true;

    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    Ref<climbLedgeSystem> climberOf(Ref<Collider> other) const;
};

} // namespace game
