#pragma once

#include "game.h"

namespace game {

class headTrack;

/// Something that characters look at while they are inside its trigger.
class headTrackTarget : public Component {
public:
    enum class targetVisibilityTypes {
        None,   ///< Seen through walls.
        Raycast ///< Needs a clear line of sight.
    };

    Ref<Transform> targetToLook;
    Vec3 positionOffset;         ///< From `targetToLook` along the world's axes; without one, a local point.
    float minDistanceToLook = 4; ///< It cannot be seen from farther away.
    targetVisibilityTypes visibilityTypes = targetVisibilityTypes::None;
    List<std::string> tagsToLocate;
    bool useCustomLayer = false;
    LayerMask customLayer;
    bool showGizmo = false;
    Color gizmoColor = Color::yellow;
    bool targetEnabled = true;

    Vec3 getLookPositon() const;
    bool lookTargetVisible(Vec3 headPosition, LayerMask layer) const;
    void setEnableState(bool state) { targetEnabled = state; }
    void disableState() { targetEnabled = false; }

    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    Ref<headTrack> headTrackOf(Ref<Collider> other) const;
};

} // namespace game
