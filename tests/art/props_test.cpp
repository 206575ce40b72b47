#include "platform/animation/model.h"
#include "platform/render/mesh.h"
#include "support/game_test.h"

namespace platform {
namespace {

class PropArt : public GameTest {};

// The keypad's post stands behind its screen: no point of the model lies before the screen's face within its outline,
// where it would hide the lowest key from the keypad's view.
TEST_F(PropArt, NothingOfTheKeypadsPostStandsBeforeItsScreen) {
    // The screen, as the keypad's canvas lies on it: 0.44 x 0.54 m about 1.35 m up, its face 0.062 m before the
    // post's middle.
    constexpr float halfWidth = 0.22f, bottom = 1.08f, top = 1.62f, face = -0.062f;
    int before = 0;
    for (const Model::Node& node : Asset<Model>::load("props/hall/keypad_post")->nodes) {
        if (!node.mesh) continue;
        for (const Vec3 point : node.mesh->positions) {
            const Vec3 placed = node.rotation * scaled(point, node.scale) + node.position;
            before += placed.z < face - 0.001f && std::abs(placed.x) < halfWidth && placed.y > bottom && placed.y < top;
        }
    }
    EXPECT_EQ(before, 0);
}

} // namespace
} // namespace platform
