#pragma once

#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace platform {

/// Notes what touches its object, and plays a test's part in steps and callbacks.
class Feeler : public Component {
public:
    /// "trigger enter Name", "contact exit Name"... Stays are only counted.
    std::vector<std::string> felt;
    int stays = 0;
    Contact firstContact;
    std::function<void()> eachStep;
    std::function<void(Ref<Collider>)> onEnter;

    void onStep() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider>) override { ++stays; }
    void onTriggerExit(Ref<Collider> other) override { note("trigger exit", other); }
    void onContactEnter(const Contact& contact) override;
    void onContactStay(const Contact&) override { ++stays; }
    void onContactExit(const Contact& contact) override { note("contact exit", contact.collider); }

private:
    void note(const std::string& what, Ref<Collider> other) { felt.push_back(what + " " + other->object->name()); }
};

class PhysicsTest : public GameTest {
protected:
    static Ref<BoxCollider> box(const std::string& name, Vec3 center, Vec3 size = Vec3::one);
    static Ref<SphereCollider> ball(const std::string& name, Vec3 center, float radius = 0.5f);
    /// Its top is at y = 0.
    static Ref<BoxCollider> ground() { return box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }
    /// A flat mesh of square tiles that faces up, with a corner at its object.
    static Ref<MeshCollider> tiles(Vec3 corner, int count, float tileSize);
    /// A frictionless capsule, 2 m tall, that cannot turn.
    static Ref<RigidBody> character(Vec3 feet);
    static Ref<RigidBody> bodyOn(Ref<Component> part) { return part->object->add<RigidBody>(); }
    static Ref<Feeler> feelerOn(Ref<Component> part) { return part->object->add<Feeler>(); }

    /// Runs exactly that many physics steps.
    void physicsSteps(int count);
};

} // namespace platform
