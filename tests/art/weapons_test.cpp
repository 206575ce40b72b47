#include "platform/animation/model.h"
#include "platform/render/camera.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::IsSupersetOf;

/// A model of the arsenal and the places on it that the weapon templates hang their parts on.
struct Piece {
    const char* model;
    std::vector<std::string> places;
};

const std::vector<std::string> gunPlaces{"Body", "Muzzle", "RightGrip", "LeftGrip", "SightLine"};

std::vector<std::string> with(std::vector<std::string> places, const std::vector<std::string>& more) {
    places.insert(places.end(), more.begin(), more.end());
    return places;
}

const std::vector<Piece> arsenal{
    {"weapons/pistol", with(gunPlaces, {"Magazine", "ShellPort", "ClipPort"})},
    {"weapons/revolver", with(gunPlaces, {"Cylinder", "ShellPort"})},
    {"weapons/rifle", with(gunPlaces, {"Magazine", "DrumMagazine", "Sight", "Silencer", "LaserSight", "Launcher",
                                       "SilencedMuzzle", "LaserMuzzle", "LauncherMuzzle", "ShellPort", "ClipPort",
                                       "ScopeSightLine"})},
    {"weapons/shotgun", with(gunPlaces, {"Pump", "ShellPort"})},
    {"weapons/sniper", with(gunPlaces, {"Magazine", "Scope", "ShellPort", "ClipPort"})},
    {"weapons/grenade", with(gunPlaces, {"Pin"})},
    {"weapons/homing_launcher", with(gunPlaces, {"Screen"})},
    {"weapons/seeker_launcher", gunPlaces},
    {"weapons/caster", with(gunPlaces, {"Chamber"})},
    {"weapons/bow", with(gunPlaces, {"String", "Arrow"})},
    {"weapons/dart_gun", with(gunPlaces, {"Dart", "ShellPort"})},
    {"weapons/laser", with(gunPlaces, {"Coils"})},
    {"weapons/healer", with(gunPlaces, {"Tank"})},
};

std::vector<std::string> namesIn(const Model& model) {
    std::vector<std::string> names;
    for (const Model::Node& node : model.nodes)
        names.push_back(node.name);
    return names;
}

const Model::Node& nodeNamed(const Model& model, const std::string& name) {
    return *std::ranges::find(model.nodes, name, &Model::Node::name);
}

/// The lowest and highest corners of a model's meshes.
std::pair<Vec3, Vec3> boundsOf(const Model& model) {
    Vec3 low{1e6f, 1e6f, 1e6f};
    Vec3 high = -low;
    for (const Model::Node& node : model.nodes) {
        if (!node.mesh) continue;
        for (Vec3 point : node.mesh->positions) {
            low = minEach(low, point);
            high = maxEach(high, point);
        }
    }
    return {low, high};
}

class Arsenal : public GameTest {};

/// A weapon turned to show its right side, on a stand beside the hero, in the light of the menus' stage.
class ArsenalPicture : public GameTest {
protected:
    ArsenalPicture() {
        openObjects(R"([{"template": "sky/stage"},
            {"name": "Camera", "components": {"Camera": {"fieldOfView": 30, "sharp": true}}},
            {"template": "yard/box", "position": [0, -0.5, 0], "scale": [8, 1, 8]},
            {"name": "Hero", "model": "hero_1", "position": [-0.55, 0, 0.2], "rotation": [0, 200, 0]},
            {"template": "yard/box", "position": [0.45, 0.45, 0], "scale": [0.5, 0.9, 0.5]},
            {"model": "props/stand", "position": [0.45, 0.9, 0]}])");
    }

    /// Close, or from beside the hero. The weapon floats just above the stand.
    Asset<Texture> photograph(const std::string& weapon, bool close) {
        const auto [low, high] = boundsOf(*Asset<Model>::load(weapon));
        const Vec3 size = high - low;
        const auto shown = make(R"({"name": "Weapon", "model": ")" + weapon + R"(", "rotation": [0, 90, 0]})");
        shown->setPosition({0.45f - (low.z + high.z) / 2, 1.1f - low.y, 0});
        const float distance = 0.3f + 1.4f * std::max(size.z, size.y * 1.5f);
        const Vec3 middle{0.45f, 1.1f + size.y / 2, 0};
        const Vec3 camera = close ? middle + Vec3{0, distance / 6, -distance} : Vec3{0, 1.25f, -4.2f};
        at("Camera")->setPosition(camera);
        at("Camera")->setRotation(Quat::look((close ? middle : Vec3{0, 1.1f, 0}) - camera));
        step();
        const Asset<Texture> picture = Window::capture();
        destroyNow(shown);
        return picture;
    }
};

// The weapon templates find these by name: a renamed or lost one leaves a muzzle, a hand or an attachment nowhere.
TEST_F(Arsenal, EachModelHasItsNamedPlacesWithTheMuzzleAheadOfTheGrip) {
    for (const auto& [name, places] : arsenal) {
        SCOPED_TRACE(name);
        const auto model = Asset<Model>::load(name);
        EXPECT_THAT(namesIn(*model), IsSupersetOf(places));
        if (std::ranges::find(places, "Muzzle") == places.end()) continue;
        const Model::Node& muzzle = nodeNamed(*model, "Muzzle");
        EXPECT_GT(muzzle.position.z, nodeNamed(*model, "RightGrip").position.z);
        EXPECT_TRUE(isNear(muzzle.rotation * Vec3::forward, Vec3::forward));
    }
}

// A character may carry every weapon, and each costs a call per mesh and material while it is drawn.
TEST_F(Arsenal, EachModelIsCheapToDraw) {
    for (const auto& [name, places] : arsenal) {
        int calls = 0;
        int triangles = 0;
        for (const Model::Node& node : Asset<Model>::load(name)->nodes) {
            if (!node.mesh) continue;
            calls += node.materials.size();
            triangles += node.mesh->indices.size() / 3;
        }
        EXPECT_LE(calls, 12) << name;
        EXPECT_LE(triangles, 3000) << name;
    }
}

// KEEP_ARSENAL_PICTURES=FOLDER keeps each weapon's pictures, near and beside the hero, to look at.
TEST_F(ArsenalPicture, EachWeaponShowsOnItsStand) {
    const char* folder = std::getenv("KEEP_ARSENAL_PICTURES");
    if (!folder) GTEST_SKIP() << "only draws to keep pictures";
    for (const auto& [name, places] : arsenal) {
        const std::string file = std::string(folder) + "/" + std::string(name).substr(std::string("weapons/").size());
        const Asset<Texture> beside = photograph(name, false);
        const Asset<Texture> near = photograph(name, true);
        Files::write(file + "_beside.png", beside->encodePng());
        Files::write(file + ".png", near->encodePng());
    }
}

} // namespace
} // namespace platform
