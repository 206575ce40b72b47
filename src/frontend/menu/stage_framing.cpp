#include "game.h"
#include "platform/render/camera.h"

namespace game {

/// On the stage's camera: a narrow screen shows more above and below, as the canvas does, so that no hero is cut off.
class StageFraming : public Component {
public:
    float wideFieldOfView = 33; ///< Vertical, in degrees, at 16:9 and wider.

    void onLateFrame() override {
        Camera& camera = *object->get<Camera>();
        const float narrowing = std::max(16 / (9 * camera.aspect()), 1.0f);
        const float halfHeight = std::tan(wideFieldOfView / 2 * degreesToRadians) * narrowing;
        camera.fieldOfView = 2 * std::atan(halfHeight) * radiansToDegrees;
    }
};

COMPONENT(StageFraming, FIELDS(wideFieldOfView));

} // namespace game
