#pragma once

#include "game.h"
#include "platform/animation/humanoid.h"

namespace platform {
class Animator;
}

namespace game {

class playerController;

/// Plants the feet on uneven ground and lowers the hips to the deepest one. Heights are along the character's own up,
/// so it works on walls too.
class IKFootSystem : public Component {
public:
    struct legInfo {
        std::string Name;
        platform::IKGoal IKGoal{};
        Ref<Transform> lowerLeg;
        Ref<Transform> foot;
        Ref<Transform> toes;
        float offset = 0; ///< The ankle's height when standing.
        float IKWeight = 0;
        float maxLegLength = 0;           ///< The knee's height when standing.
        float raycastDistance = 0;        ///< From the knee down to the bone whose ray found the surface.
        float surfaceDistance = infinity; ///< From the knee down to the surface, if there is one.
        Vec3 surfacePoint;
        Vec3 surfaceNormal;
    };

    bool IKFootSystemEnabled = true;
    // Left empty, these two are taken from the same object.
    Ref<playerController> playerControllerManager;
    Ref<Animator> animator;
    LayerMask layerMask;
    float IKWeightEnabledSpeed = 10;
    float IKWeightDisabledSpeed = 2;
    float hipsMovementSpeed = 1.2f;
    float extraFootOffset = 0.005f;
    float hipsPositionUpClampAmount = 0; ///< The most and the least that the hips sink while moving.
    float hipsPositionDownClampAmount = 0;
    Ref<Transform> hips;
    List<legInfo> legInfoList;

    float currentHipsOffset = 0;
    bool canUseIkFoot = false;

    void setLegsInfo(Ref<Transform> newHips, Ref<Transform> rightLowerLeg, Ref<Transform> leftLowerLeg,
                     Ref<Transform> rightFoot, Ref<Transform> leftFoot, Ref<Transform> rightToes,
                     Ref<Transform> leftToes);
    void updateComponent() {}

    void onStart() override;
    void onIK() override;
    void onLateFrame() override;

private:
    Vec3 localPlaceOf(Ref<Transform> bone) const { return object->pointToLocal(bone->position()); }
    void findSurface(legInfo& leg) const;
    float deepestGap();
    void plant(legInfo& leg, bool onGround);
    /// 1 until the hips have been placed once, so that nobody sinks into place at the start.
    float easing(float speed) const { return initialPositionAssigned ? speed * Clock::stepTime() : 1; }

    Vec3 hipsPosition; ///< In the character's space.
    bool initialPositionAssigned = false;
};

} // namespace game
