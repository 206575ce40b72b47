/*
 * Registers the "body" and "clips" kinds and packs what they make into glb models. Both start from
 * the skeleton's nodes and depend on these coming first and in bone order, since a bone's number
 * is used directly as a node index. A body adds a skin, a grip and two meshes; a clip set adds
 * only animations.
 */
#include "core/recipe.h"
#include "people/body.h"
#include "people/clip.h"

#include <numeric>

namespace bake::people {
namespace {

void addMesh(Model& model, const std::string& name, PaintedMesh mesh) {
    // The sizes are read before anything is appended, so they are the indices that the new
    // material and image are about to get.
    mesh.shape.material = int(model.materials.size());
    model.materials.push_back({.name = name, .shader = "toon", .texture = int(model.images.size())});
    model.images.push_back(std::move(mesh.picture));
    model.nodes.push_back({.name = name + " Mesh", .mesh = {std::move(mesh.shape)}, .skin = 0});
}

/// An anchor for what the right hand holds: its y runs along the handle, and its x the way that a blade cuts.
Node gripNode() {
    // The columns are where x, y and z end up. They form a pure rotation only if handleDirection
    // is a unit vector at right angles to up.
    const quat rotation = glm::quat_cast(glm::mat3(glm::cross(up, handleDirection), handleDirection, -up));
    return {"Grip", RightHand, fistCentre, rotation};
}

void bakeBody(Recipe& recipe) {
    Body body = makeBody(recipe.root().json(), recipe.root()["wardrobe"].json());
    Model model = skeletonModel();
    std::vector<int> joints(BoneCount);
    std::iota(joints.begin(), joints.end(), 0);
    model.skins.push_back({joints});
    // Further nodes go behind the bones, so the joint indices above stay right. The skin must be
    // there already, because addMesh refers to it as number 0.
    model.nodes.push_back(gripNode());
    addMesh(model, "Head", std::move(body.head));
    addMesh(model, "Body", std::move(body.body));
    writeGlb(model, recipe.output("models/" + recipe.name() + ".glb"));
}

Track trackOf(const Clip& clip, Bone bone) {
    Track track{bone};
    for (const Frame& frame : clip.frames) {
        // The list's size before the push is the frame's number: 101 frames over 2 s give keys at
        // 0, 0.02 and so on up to 2. At least two frames are needed, which makeClip ensures.
        track.times.push_back(clip.length * float(track.times.size()) / float(clip.frames.size() - 1));
        track.rotations.push_back(frame.rotations[bone]);
        // Only Root and Hips move as well as turn; for other bones the list of positions stays
        // empty.
        if (bone == Root) track.positions.push_back(frame.rootPosition);
        if (bone == Hips) track.positions.push_back(frame.hipsPosition);
    }
    return track;
}

Json extrasOf(const Clip& clip) {
    Json extras{{"loop", clip.loops}};
    for (const ClipEvent& event : clip.events) {
        Json entry{{"time", event.time}, {"call", event.call}};
        if (!event.argument.is_null()) entry["argument"] = event.argument;
        // The list comes into being with the first event, so a clip without events has no "events"
        // key.
        extras["events"].push_back(entry);
    }
    return extras;
}

void bakeClips(Recipe& recipe) {
    Model model = skeletonModel();
    for (const Clip& clip : makeClips(recipe.root().json())) {
        Animation animation{.name = clip.name, .extras = extrasOf(clip).dump()};
        for (int bone = 0; bone < BoneCount; ++bone)
            animation.tracks.push_back(trackOf(clip, Bone(bone)));
        model.animations.push_back(std::move(animation));
    }
    writeGlb(model, recipe.output("clips/" + recipe.name() + ".glb"));
}

const RecipeKind bodyKind("body", bakeBody);
const RecipeKind clipsKind("clips", bakeClips);

} // namespace
} // namespace bake::people
