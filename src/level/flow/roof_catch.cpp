#include "game.h"

#include "platform/physics/collider.h"

namespace game {

/// Spreads a roof's trigger to the edges once the runner stands upright on that roof. Without it, one who comes up
/// near a corner runs along the edge, past the trigger and down the far wall.
class RoofCatch : public Component {
public:
    float roofWidth = 18;

    void onStep() override {
        const Ref<SceneObject> runner = findWithTag("Player");
        if (!runner || !standsOnRoof(*runner)) return;
        BoxCollider& box = *object->get<BoxCollider>();
        box.setSize({roofWidth, box.size().y, roofWidth});
    }

private:
    bool standsOnRoof(const SceneObject& runner) const {
        constexpr float uprightDegrees = 1, footRoom = 1;
        const Vec3 feet = object->pointToLocal(runner.position());
        return angleBetween(runner.up(), Vec3::up) < uprightDegrees && std::abs(feet.y) < footRoom &&
               std::max(std::abs(feet.x), std::abs(feet.z)) < roofWidth / 2;
    }
};
COMPONENT(RoofCatch, FIELDS((roofWidth, "m", 0)));

} // namespace game
