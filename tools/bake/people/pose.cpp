/*
 * Builds a pose from recipe data and makes mirror images of poses. Lists, objects and names are
 * resolved by recursion, and single controls end up in `set`, which splits a name into limb and
 * side. Since limb controls count outward, mirroring swaps the sides and changes signs on the
 * trunk alone.
 */
#include "people/pose.h"

#include <map>

namespace bake::people {
namespace {

const std::map<std::string, Trunk> trunkControls{
    {"root", Trunk::Root},     {"turn", Trunk::Turn},   {"hips", Trunk::Hips}, {"spin", Trunk::Spin},
    {"pelvis", Trunk::Pelvis}, {"chest", Trunk::Chest}, {"head", Trunk::Head}, {"both", Trunk::Both}};

// `Reach` has no name here because `set` derives it from "hand".
const std::map<std::string, Limb> limbControls{
    {"hand", Limb::Hand}, {"grip", Limb::Grip}, {"pin", Limb::Pin},     {"elbow", Limb::Elbow}, {"wrist", Limb::Wrist},
    {"aim", Limb::Aim},   {"foot", Limb::Foot}, {"ankle", Limb::Ankle}, {"loose", Limb::Loose}, {"knee", Limb::Knee}};

} // namespace

void Pose::apply(const Json& item, const Json& namedPoses) {
    if (item.is_array()) {
        for (const Json& part : item)
            apply(part, namedPoses);
    } else if (item.is_object()) {
        for (const auto& [control, value] : item.items())
            set(control, readVector(value));
    } else {
        const std::string name = item;
        const bool mirror = name.starts_with('~');
        // Starts from zeros, so no control of the earlier pose shows through. Named poses may
        // build on one another but must not form a circle.
        Pose pose;
        pose.apply(named(namedPoses, name.substr(mirror ? 1 : 0), "pose"), namedPoses);
        if (mirror) pose = pose.mirrored();
        pose[Trunk::Root] = (*this)[Trunk::Root];
        pose[Trunk::Turn] = (*this)[Trunk::Turn];
        *this = pose;
    }
}

void Pose::set(const std::string& control, vec3 value) {
    if (trunkControls.contains(control)) {
        (*this)[trunkControls.at(control)] = value;
        return;
    }
    // "handL" sets the left side, "handR" the right, and plain "hand" both.
    const bool oneSide = control.ends_with('L') || control.ends_with('R');
    const auto limb = limbControls.find(control.substr(0, control.size() - (oneSide ? 1 : 0)));
    if (limb == limbControls.end()) throw std::runtime_error("unknown control \"" + control + "\"");
    for (const Side side : {Left, Right}) {
        if (control.ends_with(side == Left ? 'R' : 'L')) continue;
        at(side, limb->second) = value;
        // A hand at (0.3, 0.4, 0) gets a reach of 0.5.
        if (limb->second == Limb::Hand) at(side, Limb::Reach).x = glm::length(value);
    }
}

Pose Pose::mirrored() const {
    Pose result = *this;
    for (const Trunk control : {Trunk::Root, Trunk::Turn, Trunk::Hips})
        result[control].x *= -1;
    // A mirror across x keeps pitch and reverses yaw and roll.
    for (const Trunk control : {Trunk::Spin, Trunk::Pelvis, Trunk::Chest, Trunk::Head})
        result[control] *= vec3(1, -1, -1);
    for (int control = 0; control < int(Limb::Count); ++control)
        std::swap(result.at(Left, Limb(control)), result.at(Right, Limb(control)));
    return result;
}

} // namespace bake::people
