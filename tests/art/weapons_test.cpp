#include "platform/animation/model.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

#include <fmt/format.h>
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
    {"weapons/pistol", with(gunPlaces, {"Magazine", "ShellPort", "ClipPort", "OffHandGrip"})},
    {"weapons/revolver", with(gunPlaces, {"Cylinder", "ShellPort", "OffHandGrip"})},
    {"weapons/rifle",
     with(gunPlaces, {"Magazine", "DrumMagazine", "Sight", "Silencer", "LaserSight", "Launcher", "SilencedMuzzle",
                      "LaserMuzzle", "LauncherMuzzle", "ShellPort", "ClipPort", "ScopeSightLine"})},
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
    {"weapons/arrow", {}},
    {"weapons/dart", {}},
    {"weapons/bullet", {}},
    {"weapons/launcher_round", {}},
    {"weapons/rocket", {}},
    {"weapons/spear", {}},
    {"weapons/nano_blade", {}},
    {"weapons/black_hole", {}},
    {"weapons/dissolve_orb", {}},
    {"weapons/slow_orb", {}},
    {"weapons/mine", {}},
    {"weapons/shell_pistol", {}},
    {"weapons/shell_rifle", {}},
    {"weapons/shell_shotgun", {}},
    {"weapons/clip_pistol", {}},
    {"weapons/clip_rifle", {}},
    {"weapons/clip_sniper", {}},
    {"weapons/pickup_stand", {}},
    {"weapons/ammo_box", {}},
};

std::vector<std::string> namesIn(const Model& model) {
    std::vector<std::string> names;
    for (const Model::Node& node : model.nodes)
        names.push_back(node.name);
    return names;
}

const Model::Node& nodeNamed(const Model& model, const std::string& name) {
    const auto found = std::ranges::find(model.nodes, name, &Model::Node::name);
    if (found == model.nodes.end()) throw std::runtime_error("there is no node " + name);
    return *found;
}

/// "pistol" for "weapons/pistol".
std::string shortName(const std::string& model) { return model.substr(model.find('/') + 1); }

bool has(const Piece& piece, const std::string& place) {
    return std::ranges::find(piece.places, place) != piece.places.end();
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
        writeContent("animation/standing.json", R"({"clipSets": ["menu"], "states": {"Idle": {"clip": "idle"}}})");
        openObjects(R"([{"template": "sky/stage"},
            {"name": "Camera", "components": {"Camera": {"fieldOfView": 30, "sharp": true}}},
            {"template": "yard/box", "position": [0, -0.5, 0], "scale": [8, 1, 8]},
            {"name": "Hero", "model": "hero_1", "position": [-0.55, 0, 0.2], "rotation": [0, 200, 0],
             "components": {"Animator": {"controller": "standing"}}},
            {"name": "Stand", "children": [
              {"template": "yard/box", "position": [0.45, 0.45, 0], "scale": [0.5, 0.9, 0.5]},
              {"model": "props/stand", "position": [0.45, 0.9, 0]}]}])");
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
        at("Hero")->setActive(!close);
        at("Camera")->setPosition(camera);
        at("Camera")->setRotation(Quat::look((close ? middle : Vec3{0, 1.1f, 0}) - camera));
        step();
        const Asset<Texture> picture = Window::capture();
        destroyNow(shown);
        return picture;
    }

    /// As the player sees a gun in first person: from behind, a little above and to the left, in its arms.
    Asset<Texture> photographInArms(const std::string& gun) {
        const Vec3 held{0.45f, 1.3f, 0};
        const auto shown = make(R"({"name": "Weapon", "model": "weapons/)" + gun + R"("})");
        const auto arms = make(R"({"name": "Arms", "model": "weapons/arms_)" + gun + R"("})");
        shown->setPosition(held);
        arms->setPosition(held);
        at("Hero")->setActive(false);
        at("Camera")->setPosition(held + Vec3{-0.22f, 0.24f, -0.75f});
        at("Camera")->setRotation(Quat::look(Vec3{0.22f, -0.24f, 0.95f}));
        step();
        const Asset<Texture> picture = Window::capture();
        destroyNow(shown);
        destroyNow(arms);
        return picture;
    }
};

// The weapon templates find these by name: a renamed or lost one leaves a muzzle, a hand or an attachment nowhere.
// The hands' goals take the grips' turns.
TEST_F(Arsenal, EachModelHasItsNamedPlacesWithTheMuzzleAheadOfTheGripThatFacesTheHand) {
    for (const Piece& piece : arsenal) {
        SCOPED_TRACE(piece.model);
        const auto model = Asset<Model>::load(piece.model);
        EXPECT_THAT(namesIn(*model), IsSupersetOf(piece.places));
        if (!has(piece, "Muzzle")) continue;
        const Model::Node& muzzle = nodeNamed(*model, "Muzzle");
        const Model::Node& grip = nodeNamed(*model, "RightGrip");
        EXPECT_GT(muzzle.position.z, grip.position.z);
        EXPECT_TRUE(isNear(muzzle.rotation * Vec3::forward, Vec3::forward));
        // A grip is turned as the hand that holds it, whose identity has the palm down: the right palm faces left.
        EXPECT_TRUE(isNear(grip.rotation * Vec3::down, Vec3::left));
    }
}

// The first-person arms are a model of their own, so each hand must be put where its gun's grip is.
TEST_F(Arsenal, FirstPersonHandsHoldTheirGunsGrips) {
    for (const Piece& piece : arsenal) {
        if (!has(piece, "LeftGrip")) continue;
        SCOPED_TRACE(piece.model);
        const auto gun = Asset<Model>::load(piece.model);
        const auto arms = Asset<Model>::load("weapons/arms_" + shortName(piece.model));
        EXPECT_THAT(namesIn(*arms), IsSupersetOf({"RightArm", "LeftArm"}));
        for (const std::string side : {"Right", "Left"})
            EXPECT_TRUE(isNear(nodeNamed(*arms, side + "Hand").position, nodeNamed(*gun, side + "Grip").position));
    }
}

// A character may carry every weapon, and each costs a call per mesh and material while it is drawn: the most is the
// rifle with every attachment shown.
TEST_F(Arsenal, EachModelIsCheapToDraw) {
    for (const Piece& piece : arsenal) {
        int calls = 0;
        int triangles = 0;
        for (const Model::Node& node : Asset<Model>::load(piece.model)->nodes) {
            if (!node.mesh) continue;
            calls += node.materials.size();
            triangles += node.mesh->indices.size() / 3;
        }
        EXPECT_LE(calls, 12) << piece.model;
        EXPECT_LE(triangles, 3000) << piece.model;
    }
}

// KEEP_ARSENAL_PICTURES=FOLDER keeps each weapon's pictures, near and beside the hero, to look at.
TEST_F(ArsenalPicture, EachWeaponShowsOnItsStand) {
    const char* folder = std::getenv("KEEP_ARSENAL_PICTURES");
    if (!folder) GTEST_SKIP() << "only draws to keep pictures";
    for (const Piece& piece : arsenal) {
        const std::string file = fmt::format("{}/{}", folder, shortName(piece.model));
        Files::write(file + "_beside.png", photograph(piece.model, false)->encodePng());
        Files::write(file + ".png", photograph(piece.model, true)->encodePng());
        if (has(piece, "LeftGrip"))
            Files::write(file + "_arms.png", photographInArms(shortName(piece.model))->encodePng());
    }
}

// KEEP_ARSENAL_PICTURES=FOLDER also keeps arsenal.png: every gun hung on a wall beside the hero.
TEST_F(ArsenalPicture, TheGunsHangOnAWall) {
    const char* folder = std::getenv("KEEP_ARSENAL_PICTURES");
    if (!folder) GTEST_SKIP() << "only draws to keep pictures";
    destroyNow(at("Stand"));
    make(R"({"template": "yard/box", "position": [0.9, 1.3, 0.9], "scale": [3.2, 2.6, 0.2],
             "with": {"colour": "#5a6078"}})");
    // Where each gun's middle and top go, in metres on the wall.
    const std::tuple<const char*, float, float> places[]{
        {"rifle", 0.3f, 2.4f},     {"shotgun", 1.5f, 2.4f},          {"sniper", 0.3f, 1.98f},
        {"laser", 1.5f, 1.98f},    {"homing_launcher", 0.3f, 1.58f}, {"seeker_launcher", 1.4f, 1.58f},
        {"pistol", -0.25f, 1.05f}, {"revolver", 0.2f, 1.05f},        {"dart_gun", 0.7f, 1.05f},
        {"caster", 1.2f, 1.05f},   {"grenade", 1.6f, 1.0f},          {"healer", 0.45f, 0.68f},
        {"bow", 2.02f, 1.35f}};
    for (const auto& [gun, middle, top] : places) {
        const std::string model = std::string("weapons/") + gun;
        const auto [low, high] = boundsOf(*Asset<Model>::load(model));
        make(R"({"model": ")" + model + R"(", "rotation": [0, 90, 0]})")
            ->setPosition({middle - (low.z + high.z) / 2, top - high.y, 0.7f});
    }
    at("Hero")->setPosition({-0.85f, 0, 0.1f});
    at("Camera")->setPosition({0.45f, 1.45f, -3.7f});
    at("Camera")->setRotation(Quat::look(Vec3{0, 0.0f, 1}));
    step(20);
    Files::write(std::string(folder) + "/arsenal.png", Window::capture()->encodePng());
}

// KEEP_ARSENAL_PICTURES=FOLDER also keeps effects.png: marks and impacts of each surface on a wall, from stone on the
// left to terrain on the right, a rifle firing with its tracer and casing, the laser and healer beams, a black hole
// and a pickup's base; and
// effects_later.png half a second on.
TEST_F(ArsenalPicture, EffectsShowOnAWall) {
    const char* folder = std::getenv("KEEP_ARSENAL_PICTURES");
    if (!folder) GTEST_SKIP() << "only draws to keep pictures";
    make(R"({"template": "yard/box", "position": [0.45, 1.3, 0.8], "scale": [2.4, 1.6, 0.2]})");
    const char* surfaces[] = {"stone", "metal", "wood", "flesh", "terrain"};
    for (int i = 0; i < 5; ++i) {
        const Vec3 onWall{-0.35f + 0.4f * i, 1.55f, 0.69f};
        spawn(fmt::format("weapons/effects/scorch_{}", surfaces[i]), onWall)->setRotation(Quat::euler(-90, 0, 0));
        spawn(fmt::format("weapons/effects/impact_{}", surfaces[i]), onWall - Vec3{0, 0.4f, 0})
            ->setRotation(Quat::euler(0, 180, 0));
    }
    const auto rifle = make(R"({"model": "weapons/rifle", "position": [0.1, 1.05, 0.1], "rotation": [0, 60, 0]})");
    rifle->find("Silencer")->setActive(false);
    at("Hero")->setActive(false);
    const auto muzzle = rifle->find("Muzzle");
    spawn("weapons/effects/muzzle_flash", muzzle->position())->setRotation(muzzle->rotation());
    const auto tracer = spawn("weapons/effects/tracer", muzzle->position());
    tracer->setActive(true);
    spawn("weapons/effects/shell_rifle", rifle->find("ShellPort")->position());
    spawn("weapons/effects/black_hole_open", {1.35f, 1.15f, 0.4f});
    spawn("weapons/effects/laser_beam")->get<LineRenderer>()->points = {{-0.4f, 1.75f, 0.2f}, {2.1f, 1.85f, 0.68f}};
    spawn("weapons/effects/heal_beam")->get<LineRenderer>()->points = {{-0.4f, 1.95f, 0.2f}, {2.1f, 2.05f, 0.68f}};
    make(R"({"model": "weapons/pickup_stand", "position": [-0.15, 1.02, 0.3],
             "children": [{"template": "weapons/effects/pickup_glow"}]})");
    at("Camera")->setPosition({0.45f, 1.4f, -1.7f});
    at("Camera")->setRotation(Quat::look(Vec3{0, -0.05f, 1}));
    for (int frame = 0; frame < 2; ++frame) {
        tracer->setPosition(tracer->position() + muzzle->forward() * 0.5f);
        step();
    }
    Files::write(std::string(folder) + "/effects.png", Window::capture()->encodePng());
    step(30);
    Files::write(std::string(folder) + "/effects_later.png", Window::capture()->encodePng());
}

} // namespace
} // namespace platform
