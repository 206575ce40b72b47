/*
 * Builds the objects that the physics tests share and runs the world by a counted number of steps.
 * The builders place an object first, then add and shape its collider, so a test gets a component
 * back and reaches the object through it. Feeler writes touches to a list and passes them on to
 * callbacks that a test sets; physicsSteps uses one to count.
 */
#include "physics_fixture.h"

namespace platform {

COMPONENT(Feeler);

void Feeler::onStep() {
    if (eachStep) eachStep();
}

void Feeler::onTriggerEnter(Ref<Collider> other) {
    // Noted before the callback runs, since the callback may destroy the other object, whose name
    // is read here.
    note("trigger enter", other);
    if (onEnter) onEnter(other);
}

void Feeler::onContactEnter(const Contact& contact) {
    // Must come before the note, which fills the list. A trigger noted earlier also keeps this
    // contact from being stored.
    if (felt.empty()) firstContact = contact;
    note("contact enter", contact.collider);
    if (onEnter) onEnter(contact.collider);
}

namespace {

Ref<SceneObject> objectAt(const std::string& name, Vec3 position) {
    const Ref<SceneObject> object = createObject(name);
    object->setPosition(position);
    return object;
}

} // namespace

Ref<BoxCollider> PhysicsTest::box(const std::string& name, Vec3 center, Vec3 size) {
    const auto collider = objectAt(name, center)->add<BoxCollider>();
    collider->setSize(size);
    return collider;
}

Ref<SphereCollider> PhysicsTest::ball(const std::string& name, Vec3 center, float radius) {
    const auto collider = objectAt(name, center)->add<SphereCollider>();
    collider->setRadius(radius);
    return collider;
}

Ref<MeshCollider> PhysicsTest::tiles(Vec3 corner, int count, float tileSize) {
    const auto mesh = Asset<Mesh>::make();
    for (int tile = 0; tile < count * count; ++tile) {
        const Vec3 origin(static_cast<float>(tile % count), 0, static_cast<float>(tile / count));
        for (std::uint32_t index : {0, 1, 2, 0, 2, 3})
            mesh->indices.push_back(mesh->positions.size() + index);
        // In this order, corners 0, 1, 2 run anticlockwise about +y by the right-hand rule, so the
        // cross product of their edges points up.
        for (Vec3 offset : {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, 0)})
            mesh->positions.push_back((origin + offset) * tileSize);
    }
    const auto collider = objectAt("Tiles", corner)->add<MeshCollider>();
    collider->setMesh(mesh);
    return collider;
}

Ref<RigidBody> PhysicsTest::character(Vec3 feet) {
    const auto capsule = objectAt("Character", feet)->add<CapsuleCollider>();
    // Lifts the capsule by 1 m, half its height, so that the object's position is at the feet.
    capsule->setCenter(Vec3::up);
    capsule->setRadius(0.3f);
    capsule->setMaterial(Asset<FrictionMaterial>::load("zero"));
    const Ref<RigidBody> body = bodyOn(capsule);
    body->setRotationFrozen(true);
    return body;
}

void PhysicsTest::physicsSteps(int count) {
    const Ref<Feeler> counter = createObject("Step counter")->add<Feeler>();
    counter->eachStep = [&] { --count; };
    // A frame a little shorter than a step holds one step at most, so the count cannot overshoot.
    // Frames in which no step falls due simply go round again. A count of zero runs nothing.
    while (count > 0)
        world->runFrame(Clock::stepTime() * 0.99f);
    // The callback refers to this call's own parameter, so the counter must not outlive the call.
    destroyNow(counter->object);
}

} // namespace platform
