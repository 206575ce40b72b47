#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/humanoid.h"
#include "platform/scene/component.h"

#include <bitset>
#include <memory>

namespace platform {

using BoneMask = std::bitset<humanBoneCount>;

bool canBeAnimated(const Field& field);

/// Blends clips into a pose, and writes it to the objects and fields that they name.
///
/// A pose is built layer by layer: `add` each of a layer's clips, then `finishLayer`. Whatever weight the clips leave
/// unused, for a channel they lack or because they are fading in, goes to the pose so far.
class Rig {
public:
    explicit Rig(Ref<SceneObject> animated) : animated(animated) {}
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    ~Rig();

    /// A person's bones take the first slots, position then rotation, so that tracks need no look-up.
    static constexpr int positionSlot(HumanBone bone) { return 2 * static_cast<int>(bone); }

    /// Call it first, if at all. The bones that it finds are written in every frame, whether a clip has them or not.
    void findSkeleton();
    Ref<SceneObject> bone(HumanBone bone) const;

    /// Starts from the values that the channels had before they were animated, and not from the last pose.
    void startFromRest();
    void add(const AnimationClip& clip, float time, float weight);
    /// An empty mask lets every channel through.
    void finishLayer(float weight = 1, BoneMask mask = {});
    /// The coming poses are blended with the last one, for that long.
    void easeFromLastPose(float seconds);
    void write(float elapsed);
    /// Where a bone would be in the pose being built, in world space.
    Vec3 predictedPosition(HumanBone bone) const;

private:
    /// A channel that is not a bone's. A bone's rest rotation is none, and the pose last written to it is still its
    /// value, so only these keep both apart.
    struct Binding {
        Channel channel;
        Ref<SceneObject> object;
        Ref<Component> component;
        Vec4 rest;
        Vec4 written;
        bool driven = false; ///< A clip has had a say in it since it was last written.

        bool isBound() const { return channel.component ? bool(component) : bool(object); }
        Vec4 read() const;
        void write(Vec4 value) const;
    };
    struct LayerSums;

    /// A bone's track knows its slot: that look-up, made for every track of every clip each frame, is inline.
    int slotOf(const ClipTrack& track) {
        return track.boneSlot >= 0 && !bones.empty() ? track.boneSlot : bindingSlotOf(track.channel);
    }
    int bindingSlotOf(const Channel& channel);
    int boneSlotCount() const { return 2 * bones.size(); }
    bool isRotation(int slot) const;
    Vec4 restOf(int slot) const;
    Vec4 lastWritten(int slot) const;
    LayerSums& layerSums();
    void applyEase(float elapsed);
    void writeBones();
    void writeBindings();

    Ref<SceneObject> animated;
    /// By slot, the pose being built, and then written: the bones', position then rotation, then the bindings'. It
    /// is all that every frame reads of a channel, since a crowd's rigs do not fit the caches. The sums of a layer
    /// being built are shared by all rigs.
    std::vector<Vec4> values;
    /// By slot, the pose that the coming ones are blended with. It is read only while easing.
    std::vector<Vec4> easeStarts;
    std::vector<Ref<SceneObject>> bones; ///< By `HumanBone`; none at all unless it is a person.
    /// By `HumanBone`, the position that it had before it was animated. Rigs whose skeletons rest alike, as a crowd's
    /// do, share one, so that each pose started from rest reads the same lines.
    std::shared_ptr<const std::vector<Vec3>> boneRests;
    std::vector<Binding> bindings;
    float easeSeconds = 0;
    float easeLeft = 0;
};

} // namespace platform
