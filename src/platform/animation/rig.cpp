#include "platform/animation/rig.h"

#include "platform/animation/samples.h"
#include "platform/scene/app.h"

#include <cstring>

namespace platform {
namespace {

using Property = Channel::Property;

bool isMadeOfFloats(Kind kind) {
    return kind == Kind::number || kind == Kind::vec2 || kind == Kind::vec3 || kind == Kind::vec4 ||
           kind == Kind::color || kind == Kind::rect;
}

Vec4 flagSample(bool flag) { return {flag ? 1.f : 0.f}; }
bool isSet(Vec4 sample) { return sample.x >= 0.5f; }

Vec4 readField(const Field& field, const Component& owner) {
    if (field.type->kind == Kind::boolean) return flagSample(*static_cast<const bool*>(field.in(&owner)));
    Vec4 value;
    std::memcpy(static_cast<void*>(&value), field.in(&owner), field.type->size);
    return value;
}

void writeField(const Field& field, Component& owner, Vec4 value) {
    if (field.type->kind == Kind::boolean)
        *static_cast<bool*>(field.in(&owner)) = isSet(value);
    else
        std::memcpy(field.in(&owner), &value, field.type->size);
    owner.onFieldsChanged();
}

/// Bit for bit, signs of zeros included, so that a set shared in place of another changes no pose.
bool isIdentical(const std::vector<Vec3>& one, const std::vector<Vec3>& other) {
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size() * sizeof(Vec3)) == 0;
}

/// The bones' rests of the skeletons of the living rigs, each set once.
struct BoneRests {
    std::vector<std::weak_ptr<const std::vector<Vec3>>> known;

    std::shared_ptr<const std::vector<Vec3>> shared(const std::vector<Vec3>& rests) {
        std::erase_if(known, [](const auto& set) { return set.expired(); });
        for (const auto& set : known)
            if (std::shared_ptr<const std::vector<Vec3>> held = set.lock(); isIdentical(*held, rests)) return held;
        auto made = std::make_shared<const std::vector<Vec3>>(rests);
        known.push_back(made);
        return made;
    }
};

} // namespace

/// The sums of the layer that a rig is building, and their weights, by slot. A rig builds a layer from its first
/// `add` to `finishLayer` with nothing else run between, so one set serves every rig, and it stays in the caches
/// however many rigs there are.
struct Rig::LayerSums {
    const Rig* builder = nullptr;
    bool pending = false; ///< Something was added since the layer was last finished.
    std::vector<Vec4> sums;
    std::vector<float> weights;

    /// For a channel that a clip on the way brings, as well as those that the rig has already.
    void makeRoom(std::size_t slots) {
        if (sums.size() >= slots) return;
        sums.resize(slots);
        weights.resize(slots);
    }

    void clear() {
        std::ranges::fill(sums, Vec4{});
        std::ranges::fill(weights, 0.f);
        pending = false;
    }
};

bool canBeAnimated(const Field& field) { return field.type->kind == Kind::boolean || isMadeOfFloats(field.type->kind); }

Vec4 Rig::Binding::read() const {
    switch (channel.property) {
    case Property::position: return samples::of(object->localPosition());
    case Property::rotation: return samples::of(object->localRotation());
    case Property::scale: return samples::of(object->localScale());
    case Property::active: return flagSample(object->isActiveSelf());
    case Property::enabled: return flagSample(component->isEnabled());
    case Property::field: return readField(*channel.field, *component);
    }
    return {};
}

void Rig::Binding::write(Vec4 value) const {
    switch (channel.property) {
    case Property::position: return object->setLocalPosition(value.xyz());
    case Property::rotation: return object->setLocalRotation(samples::toQuat(value));
    case Property::scale: return object->setLocalScale(value.xyz());
    case Property::active: return object->setActive(isSet(value));
    case Property::enabled: return component->setEnabled(isSet(value));
    case Property::field: return writeField(*channel.field, *component, value);
    }
}

void Rig::findSkeleton() {
    if (!animated->find("**/Hips")) return;
    std::vector<Vec3> rests;
    for (int i = 0; i < humanBoneCount; ++i) {
        const HumanBone wanted = static_cast<HumanBone>(i);
        // Looking from the nearest bone above passes over markers and props that share a bone's name.
        std::optional<HumanBone> above = parentOf(wanted);
        while (above && !bone(*above))
            above = parentOf(*above);
        const Ref<SceneObject> from = above ? bone(*above) : animated;
        const std::string name = enumName(wanted);
        const Ref<SceneObject> child = from->find(name);
        const Ref<SceneObject> found = child ? child : from->find("**/" + name);

        bones.push_back(found);
        rests.push_back(found ? found->localPosition() : Vec3::zero);
        values.push_back(samples::of(rests.back()));
        // Not its present rotation: this may be a clone of someone in mid-stride.
        values.push_back(samples::of(Quat::identity));
    }
    boneRests = appWide<BoneRests>().shared(rests);
}

Ref<SceneObject> Rig::bone(HumanBone bone) const {
    const std::size_t index = static_cast<std::size_t>(bone);
    return index < bones.size() ? bones[index] : nullptr;
}

int Rig::bindingSlotOf(const Channel& channel) {
    const auto known = std::ranges::find(bindings, channel, &Binding::channel);
    if (known != bindings.end()) return boneSlotCount() + (known - bindings.begin());

    Binding binding{channel, animated->find(channel.path)};
    if (binding.object && channel.component) binding.component = binding.object->get(channel.component);
    if (!binding.isBound())
        logWarning(fmt::format("{}: a clip animates \"{}\"{}, which is not there", animated->path(), channel.path,
                               channel.component ? " with a " + channel.component->name : ""));
    binding.rest = binding.written = binding.isBound() ? binding.read() : Vec4{};
    values.push_back(binding.rest);
    bindings.push_back(std::move(binding));
    return values.size() - 1;
}

bool Rig::isRotation(int slot) const {
    if (slot < boneSlotCount()) return slot % 2 == 1;
    return bindings[slot - boneSlotCount()].channel.property == Property::rotation;
}

Vec4 Rig::restOf(int slot) const {
    if (slot >= boneSlotCount()) return bindings[slot - boneSlotCount()].rest;
    return slot % 2 ? samples::of(Quat::identity) : samples::of((*boneRests)[slot / 2]);
}

// Between a pose's start and its write nothing else runs, so a bone's slot holds the pose last written to it.
Vec4 Rig::lastWritten(int slot) const {
    return slot < boneSlotCount() ? values[slot] : bindings[slot - boneSlotCount()].written;
}

Rig::~Rig() {
    // A rig made later in the same memory must not be taken for this one, whose layer a fault may have left half
    // built. Only a rig that has built a layer has made the sums.
    LayerSums* layer = detail::appWideInstance<LayerSums>;
    if (layer && layer->builder == this) layer->builder = nullptr;
}

Rig::LayerSums& Rig::layerSums() {
    LayerSums& layer = appWide<LayerSums>();
    // What a fault left of another rig's layer is not added to this one's.
    if (layer.builder != this && layer.pending) layer.clear();
    layer.builder = this;
    layer.makeRoom(values.size());
    return layer;
}

void Rig::startFromRest() {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        values[2 * i] = samples::of((*boneRests)[i]);
        values[2 * i + 1] = samples::of(Quat::identity);
    }
    for (std::size_t i = 0; i < bindings.size(); ++i)
        values[boneSlotCount() + i] = bindings[i].rest;
}

void Rig::add(const AnimationClip& clip, float time, float weight) {
    LayerSums& layer = layerSums();
    layer.pending = true;
    for (const ClipTrack& track : clip.tracks) {
        const int index = slotOf(track);
        if (index >= std::ssize(layer.weights)) layer.makeRoom(values.size());
        Vec4& sum = layer.sums[index];
        sum = samples::added(sum, track.sample(time), weight, isRotation(index));
        layer.weights[index] += weight;
    }
}

void Rig::finishLayer(float weight, BoneMask mask) {
    LayerSums& layer = layerSums();
    const bool unmasked = mask.none();
    for (int i = 0; i < std::ssize(values); ++i) {
        if (layer.weights[i] == 0) continue;
        if (unmasked || (i < boneSlotCount() && mask[i / 2])) {
            const float unused = std::max(0.f, 1 - layer.weights[i] * weight);
            values[i] = samples::added(samples::times(layer.sums[i], weight), values[i], unused, isRotation(i));
            if (i >= boneSlotCount()) bindings[i - boneSlotCount()].driven = true;
        }
        layer.sums[i] = {};
        layer.weights[i] = 0;
    }
    layer.pending = false;
}

void Rig::easeFromLastPose(float seconds) {
    easeSeconds = seconds;
    easeLeft = seconds;
    easeStarts.clear();
    for (int i = 0; i < std::ssize(values); ++i)
        easeStarts.push_back(lastWritten(i));
}

void Rig::write(float elapsed) {
    applyEase(elapsed);
    writeBones();
    writeBindings();
}

void Rig::applyEase(float elapsed) {
    easeLeft -= elapsed;
    if (easeLeft <= 0) return;
    for (int i = 0; i < std::ssize(values); ++i) {
        // A channel first met while easing starts from its rest value.
        const Vec4 start = i < std::ssize(easeStarts) ? easeStarts[i] : restOf(i);
        values[i] = samples::mixed(values[i], start, easeLeft / easeSeconds, isRotation(i));
    }
}

void Rig::writeBones() {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (SceneObject* bone = bones[i].get())
            bone->setLocalPose(values[2 * i].xyz(), samples::toQuat(values[2 * i + 1]));
}

void Rig::writeBindings() {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        Binding& binding = bindings[i];
        const Vec4 value = values[boneSlotCount() + i];
        // What no clip drives any more is put back once, and then left to others.
        if (!std::exchange(binding.driven, false) && samples::same(value, binding.written)) continue;
        binding.written = value;
        if (binding.isBound()) binding.write(value);
    }
}

Vec3 Rig::predictedPosition(HumanBone wanted) const {
    Vec3 point;
    for (std::optional<HumanBone> link = wanted; link; link = parentOf(*link)) {
        const Vec4* pose = &values[positionSlot(*link)];
        point = pose[0].xyz() + samples::toQuat(pose[1]).normalized() * point;
    }
    return bone(HumanBone::Hips)->parent()->pointToWorld(point);
}

} // namespace platform
