#include "platform/animation/model.h"
#include "platform/render/mesh.h"
#include "support/game_test.h"

namespace platform {
namespace {

/// A ground vehicle's models: its body and what turns on its own, each of which must turn about its own middle.
struct Vehicle {
    const char* body;
    std::vector<const char*> turning;
};

const Vehicle vehicles[] = {
    {"vehicles/car", {"vehicles/car_wheel", "vehicles/steering_wheel"}},
    {"vehicles/motorbike", {"vehicles/bike_wheel"}},
    {"vehicles/sphere", {}},
};

int trianglesOf(const Model& model) {
    int count = 0;
    for (const Model::Node& node : model.nodes)
        if (node.mesh) count += static_cast<int>(node.mesh->indices.size()) / 3;
    return count;
}

/// The middle of a model's meshes.
Vec3 middleOf(const Model& model) {
    Vec3 low{1e6f, 1e6f, 1e6f};
    Vec3 high = -low;
    for (const Model::Node& node : model.nodes) {
        if (!node.mesh) continue;
        for (Vec3 point : node.mesh->positions) {
            low = minEach(low, point);
            high = maxEach(high, point);
        }
    }
    return (low + high) * 0.5f;
}

class VehicleArt : public GameTest {};

// Eight vehicles share a scene of 100,000 triangles with the hero and the grounds.
TEST_F(VehicleArt, EachGroundVehicleIsCheapAndItsWheelsTurnAboutTheirMiddle) {
    for (const Vehicle& vehicle : vehicles) {
        int triangles = trianglesOf(*Asset<Model>::load(vehicle.body));
        for (const char* part : vehicle.turning) {
            const Model& model = *Asset<Model>::load(part);
            triangles += trianglesOf(model) * 4;
            EXPECT_LT(middleOf(model).length(), 0.01f) << part;
        }
        EXPECT_LE(triangles, 6000) << vehicle.body << ", with four of each part that turns";
    }
}

} // namespace
} // namespace platform
