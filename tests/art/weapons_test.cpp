#include "platform/animation/model.h"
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

class Arsenal : public GameTest {};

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

} // namespace
} // namespace platform
