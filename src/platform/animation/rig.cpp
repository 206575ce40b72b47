#include "platform/animation/rig.h"

#include "platform/animation/samples.h"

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

} // namespace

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
        boneRests.push_back(found ? found->localPosition() : Vec3::zero);
        slots.push_back({.value = samples::of(boneRests.back())});
        // Not its present rotation: this may be a clone of someone in mid-stride.
        slots.push_back({.value = samples::of(Quat::identity), .isRotation = true});
    }
}

Ref<SceneObject> Rig::bone(HumanBone bone) const {
    const std::size_t index = static_cast<std::size_t>(bone);
    return index < bones.size() ? bones[index] : nullptr;
}

int Rig::slotOf(const ClipTrack& track) {
    if (track.boneSlot >= 0 && !bones.empty()) return track.boneSlot;
    const Channel& channel = track.channel;
    const auto known = std::ranges::find(bindings, channel, &Binding::channel);
    if (known != bindings.end()) return boneSlotCount() + (known - bindings.begin());

    Binding binding{channel, animated->find(channel.path)};
    if (binding.object && channel.component) binding.component = binding.object->get(channel.component);
    if (!binding.isBound())
        logWarning(fmt::format("{}: a clip animates \"{}\"{}, which is not there", animated->path(), channel.path,
                               channel.component ? " with a " + channel.component->name : ""));
    binding.rest = binding.written = binding.isBound() ? binding.read() : Vec4{};
    slots.push_back({.value = binding.rest, .isRotation = channel.property == Property::rotation});
    bindings.push_back(std::move(binding));
    return slots.size() - 1;
}

Vec4 Rig::restOf(int slot) const {
    if (slot >= boneSlotCount()) return bindings[slot - boneSlotCount()].rest;
    return slot % 2 ? samples::of(Quat::identity) : samples::of(boneRests[slot / 2]);
}

// Between a pose's start and its write nothing else runs, so a bone's slot holds the pose last written to it.
Vec4 Rig::lastWritten(int slot) const {
    return slot < boneSlotCount() ? slots[slot].value : bindings[slot - boneSlotCount()].written;
}

void Rig::startFromRest() {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        slots[2 * i].value = samples::of(boneRests[i]);
        slots[2 * i + 1].value = samples::of(Quat::identity);
    }
    for (std::size_t i = 0; i < bindings.size(); ++i)
        slots[boneSlotCount() + i].value = bindings[i].rest;
}

void Rig::add(const AnimationClip& clip, float time, float weight) {
    for (const ClipTrack& track : clip.tracks) {
        const int index = slotOf(track);
        Slot& slot = slots[index];
        slot.sum = samples::added(slot.sum, track.sample(time), weight, slot.isRotation);
        slot.weight += weight;
    }
}

void Rig::finishLayer(float weight, BoneMask mask) {
    const bool unmasked = mask.none();
    for (int i = 0; i < std::ssize(slots); ++i) {
        Slot& slot = slots[i];
        if (slot.weight == 0) continue;
        if (unmasked || (i < boneSlotCount() && mask[i / 2])) {
            const float unused = std::max(0.f, 1 - slot.weight * weight);
            slot.value = samples::added(samples::times(slot.sum, weight), slot.value, unused, slot.isRotation);
            if (i >= boneSlotCount()) bindings[i - boneSlotCount()].driven = true;
        }
        slot.sum = {};
        slot.weight = 0;
    }
}

void Rig::easeFromLastPose(float seconds) {
    easeSeconds = seconds;
    easeLeft = seconds;
    easeStarts.clear();
    for (int i = 0; i < std::ssize(slots); ++i)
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
    for (int i = 0; i < std::ssize(slots); ++i) {
        Slot& slot = slots[i];
        // A channel first met while easing starts from its rest value.
        const Vec4 start = i < std::ssize(easeStarts) ? easeStarts[i] : restOf(i);
        slot.value = samples::mixed(slot.value, start, easeLeft / easeSeconds, slot.isRotation);
    }
}

void Rig::writeBones() {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (SceneObject* bone = bones[i].get())
            bone->setLocalPose(slots[2 * i].value.xyz(), samples::toQuat(slots[2 * i + 1].value));
}

void Rig::writeBindings() {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        Binding& binding = bindings[i];
        const Vec4 value = slots[boneSlotCount() + i].value;
        // What no clip drives any more is put back once, and then left to others.
        if (!std::exchange(binding.driven, false) && samples::same(value, binding.written)) continue;
        binding.written = value;
        if (binding.isBound()) binding.write(value);
    }
}

Vec3 Rig::predictedPosition(HumanBone wanted) const {
    Vec3 point;
    for (std::optional<HumanBone> link = wanted; link; link = parentOf(*link)) {
        const Slot* pose = &slots[positionSlot(*link)];
        point = pose[0].value.xyz() + samples::toQuat(pose[1].value).normalized() * point;
    }
    return bone(HumanBone::Hips)->parent()->pointToWorld(point);
}

} // namespace platform
