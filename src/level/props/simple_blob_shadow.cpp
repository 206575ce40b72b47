#include "game.h"

#include "platform/physics/physics.h"
#include "platform/render/renderer.h"

namespace game {

/// A dark spot on the ground under a bone, which widens as the bone rises.
class SimpleBlobShadow : public Component {
public:
    Ref<Transform> FollowBone;
    float BlobShadowSize = 1;
    float DistanceScale = 2; ///< Metres of height for each unit of scale.
    float Yoffset = 0;
    LayerMask GroundLayerMask;
    bool followTerrainRotation = true;
    float rayDist = 10;

    void onFrame() override {
        if (!FollowBone) return;
        const RayHit ground = Physics::castRay(FollowBone->position(), Vec3::down, rayDist, GroundLayerMask);
        object->get<Renderer>()->setEnabled(bool(ground));
        if (!ground) return;
        object->setPosition(ground.point + Vec3::up * Yoffset);
        object->setLocalScale(Vec3::one * (BlobShadowSize + ground.distance / DistanceScale));
        if (followTerrainRotation) object->setRotation(Quat::fromTo(Vec3::up, ground.normal));
    }
};
COMPONENT(SimpleBlobShadow,
          FIELDS(FollowBone, BlobShadowSize, DistanceScale, Yoffset, GroundLayerMask, followTerrainRotation, rayDist));

} // namespace game
