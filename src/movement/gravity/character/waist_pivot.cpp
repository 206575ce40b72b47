#include "movement/gravity/character/gravity_system.h"

namespace game {

/// Makes the gravity power tumble a model about its waist, though the model's own pivot is at its feet. About the feet
/// it would swing out of the picture.
class WaistPivot : public Component {
public:
    Ref<gravitySystem> gravity;
    Ref<Transform> hips; ///< The skeleton's top bone.
    float height = 1;    ///< Of the waist.

    void onFrame() override;
    void onLateFrame() override;

private:
    bool tumbling = false;
    std::optional<Vec3> posed; ///< Where the animation left the hips.
};

COMPONENT(WaistPivot, FIELDS(gravity, hips, height));

void WaistPivot::onFrame() {
    if (posed) hips->setLocalPosition(*std::exchange(posed, std::nullopt));
}

void WaistPivot::onLateFrame() {
    const Transform& model = *gravity->getGravityCenter();
    const Vec3 swing = (model.up() - object->up()) * height;
    // It goes on after the power, until the model is upright again. A ragdoll leaves the character, and places itself.
    tumbling = (gravity->powerActivated || (tumbling && swing.length() > 0.01f)) && model.parent() == object;
    if (!tumbling) return;
    posed = hips->localPosition();
    hips->moveBy(-swing);
}

} // namespace game
