#include "foundation/input/input_action_manager.h"
#include "platform/animation/model.h"
#include "platform/render/mesh.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

#include <fmt/format.h>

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

// KEEP_VEHICLE_PICTURES=FOLDER keeps a picture of each of the garage's own vehicles beside the hero.
TEST_F(VehicleArt, EachStandsBesideTheHero) {
    const char* folder = std::getenv("KEEP_VEHICLE_PICTURES");
    if (!folder) GTEST_SKIP() << "only draws to keep pictures";
    writeContent("animation/standing.json", R"({"clipSets": ["menu"], "states": {"Idle": {"clip": "idle"}}})");
    openObjects(R"([{"template": "sky/morning"},
        {"name": "Camera", "components": {"Camera": {"fieldOfView": 35}}},
        {"template": "yard/box", "position": [0, -0.5, 0], "scale": [30, 1, 30]},
        {"name": "Hero", "model": "hero_1", "position": [-1.6, 0, -1.4], "rotation": [0, 160, 0],
         "components": {"Animator": {"controller": "standing"}}}])");
    for (const char* name : {"car", "motorbike", "sphere"}) {
        const Ref<SceneObject> shown = spawn(std::string("vehicles/") + name, {1, 0, 0});
        shown->setRotation(Quat::euler(0, -60, 0));
        at("Camera")->setPosition({-3.5f, 2.2f, -6.5f});
        at("Camera")->setRotation(Quat::look(Vec3{1, 0.7f, 0} - Vec3{-3.5f, 2.2f, -6.5f}));
        step(10);
        Files::write(fmt::format("{}/{}.png", folder, name), Window::capture()->encodePng());
        destroyNow(shown);
    }
}

// KEEP_VEHICLE_PICTURES=FOLDER also keeps eight frames of each driving off in a curve, seen from beside, a quarter of
// a second apart: NAME_1.png to NAME_8.png.
TEST_F(VehicleArt, EachDrivesOff) {
    const char* folder = std::getenv("KEEP_VEHICLE_PICTURES");
    if (!folder) GTEST_SKIP() << "only draws to keep pictures";
    for (const char* name : {"car", "motorbike", "sphere"}) {
        openObjects(R"([{"template": "sky/morning"},
            {"name": "Camera", "components": {"Camera": {"fieldOfView": 40}}},
            {"template": "yard/box", "position": [0, -0.5, 0], "scale": [200, 1, 200]},
            {"name": "Skid Marks", "components": {"skidsManager": {"originalMesh": "Marks"}},
             "children": [{"name": "Marks", "components": {"MeshRenderer": {
               "castsShadows": false, "materials": [{"shader": "seeThrough", "color": "#15161a"}]}}}]}])");
        const Ref<SceneObject> vehicle = spawn(std::string("vehicles/") + name);
        const Ref<SceneObject> body = vehicle->find("Body");
        step();
        body->send("setNormal", Vec3::up);
        body->send("changeVehicleState");
        const Ref<game::inputActionManager> actions = body->get<game::inputActionManager>();
        actions->manualControlActive = true;
        actions->manualVerticalInput = 1;
        actions->manualHorizontalInput = 0.4f;
        stepSeconds(1);
        for (int frame = 1; frame <= 8; ++frame) {
            const Vec3 middle = body->position() + Vec3{0, 0.6f, 0};
            at("Camera")->setPosition(middle + Vec3{-7, 2.5f, -3});
            at("Camera")->setRotation(Quat::look(middle - at("Camera")->position()));
            step();
            Files::write(fmt::format("{}/{}_{}.png", folder, name, frame), Window::capture()->encodePng());
            stepSeconds(0.25f);
        }
    }
}

} // namespace
} // namespace platform
