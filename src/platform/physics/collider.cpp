#include "platform/physics/collider.h"

#include "platform/data/listing.h"
#include "platform/physics/conversions.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation/queries.h"

namespace platform {

COMPONENT(Collider, ORDER(-90), PROPERTIES(trigger, material, layer),
          METHODS(setTrigger, setMaterial, setLayer));

namespace {

/// A turning parent makes the world scale flicker in its last digits, which must not rebuild the shape.
bool isSameScale(Vec3 a, Vec3 b) { return (a - b).squaredLength() <= 1e-9f * a.squaredLength(); }

} // namespace

Collider::Collider() : fixture(std::make_unique<simulation::Fixture>()) { fixture->collider = this; }

Collider::~Collider() {
    for (simulation::Fixture* other : fixture->ignored)
        std::erase(other->ignored, fixture.get());
}

void Collider::setTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) queueRefresh();
}

void Collider::setMaterial(Asset<FrictionMaterial> material) {
    if (material == material_) return;
    material_ = std::move(material);
    fixture->material = material_.get();
    physicsWorld().simulation.disturb(*fixture);
}

int Collider::layer() const {
    if (layer_.empty()) return object->layer();
    if (const int own = layerNamed(layer_); own >= 0) return own;
    // Asked again whenever the collider joins the tree anew or a layer changes: one warning for each name is enough.
    if (std::exchange(unknownLayer_, layer_) != layer_)
        logWarning(fmt::format("WARNING: the collider of {} names no layer, \"{}\", so it is on its object's",
                               object->path(), layer_));
    return object->layer();
}

void Collider::setLayer(std::string layer) {
    if (layer == layer_) return;
    layer_ = std::move(layer);
    queueLayerRefresh();
}

Ref<RigidBody> Collider::body() const {
    if (groupStale) return object->getInParents<RigidBody>();
    return fixture->body ? fixture->body->component : nullptr;
}

Bounds Collider::bounds() {
    refresh();
    if (!fixture->shape) return {object->position(), object->position()};
    return {fromBullet(fixture->bounds.Mins()), fromBullet(fixture->bounds.Maxs())};
}

Vec3 Collider::closestPoint(Vec3 point) {
    refresh();
    return fixture->shape ? fromBullet(simulation::closestPoint(toBullet(point), *fixture)) : object->position();
}

void Collider::ignore(Ref<Collider> other, bool ignored) {
    simulation::Fixture& theirs = *other->fixture;
    if (&theirs == fixture.get()) return;
    std::erase(fixture->ignored, &theirs);
    std::erase(theirs.ignored, fixture.get());
    if (ignored) {
        fixture->ignored.push_back(&theirs);
        theirs.ignored.push_back(fixture.get());
    }
    physicsWorld().simulation.disturb(*fixture);
}

bool Collider::isIgnoring(Ref<Collider> other) const {
    return std::ranges::find(fixture->ignored, other->fixture.get()) != fixture->ignored.end();
}

void Collider::onEnable() { onHierarchyChanged(); }

void Collider::onDisable() {
    simulation::Simulation& simulation = physicsWorld().simulation;
    if (fixture->body && !fixture->trigger) fixture->body->component->massStale = true;
    simulation.withdraw(*fixture);
    simulation.setBody(*fixture, nullptr);
    groupStale = true;
}

void Collider::onMoved() { queueRefresh(); }

void Collider::onHierarchyChanged() {
    groupStale = true;
    // Filed under no layer of its own, as it may belong to another body now, which looks there for its colliders.
    queueLayerRefresh();
}

void Collider::onLayerChanged() { queueLayerRefresh(); }

void Collider::onFieldsChanged() {
    shapeStale = true;
    queueRefresh();
}

bool Collider::mustBeConvex() const { return trigger_ || fixture->isDynamic(); }

std::unique_ptr<simulation::Shape> Collider::meshShape(std::span<const Vec3> points, std::span<const int> indices,
                                                       Vec3 scale, bool convex) const {
    std::vector<btVector3> scaledPoints;
    for (Vec3 point : points) {
        requireFinite(point, "a point of a collider's mesh");
        scaledPoints.push_back(toBullet(scaled(point, scale)));
    }
    if (convex || mustBeConvex()) return simulation::Shape::hull(scaledPoints);
    std::vector<int> wound(indices.begin(), indices.end());
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    if (mirrored) std::ranges::reverse(wound);
    return simulation::Shape::mesh(std::move(scaledPoints), wound);
}

void Collider::queueRefresh() {
    if (!isLive()) return;
    // Out of the broad phase, it may go onto any of its layers, also when it was queued before it went out.
    if (!fixture->isPlaced()) return queueLayerRefresh();
    if (!std::exchange(queued, true)) physicsWorld().queue(this, fixture->layer);
}

void Collider::queueLayerRefresh() {
    layerStale = true;
    if (!isLive()) return;
    queued = true;
    physicsWorld().queue(this, StaleColliders::anyLayer);
}

void Collider::refresh() {
    queued = false;
    simulation::Simulation& simulation = physicsWorld().simulation;
    const auto changeMass = [&] {
        if (fixture->body) fixture->body->component->massStale = true;
    };
    // The layer is looked up only when it may have changed, since an object's layer lies in a line that moving bones
    // and bodies need not read otherwise. A collider that was away, or has moved in the tree, may find it changed.
    const bool layerMayHaveChanged = std::exchange(layerStale, false) || groupStale;
    if (groupStale && isLive()) {
        const Ref<RigidBody> owner = body();
        changeMass();
        simulation.setBody(*fixture, owner && owner->isLive() ? owner->simulated.get() : nullptr);
        changeMass();
        groupStale = false;
    }
    if (fixture->trigger != trigger_) {
        simulation.withdraw(*fixture); // Its touches are of another kind now, and enter anew.
        fixture->trigger = trigger_;
        changeMass();
    }
    if (layerMayHaveChanged) {
        if (const int onLayer = layer(); fixture->layer != onLayer) simulation.setLayer(*fixture, onLayer);
    }
    fixture->material = material_.get();
    if (refreshShape()) changeMass();
    if (!fixture->shape) return;

    const btTransform pose = toBullet(object->pointToWorld(shapeCenter()), object->rotation() * shapeRotation());
    if (isLive()) return simulation.place(*fixture, pose);
    fixture->pose = pose;
    fixture->bounds = simulation::boundsOf(fixture->shape->bullet(), pose);
}

bool Collider::refreshShape() {
    const Vec3 scale = object->worldScale();
    if (!shapeStale && isSameScale(scale, shapeScale) && shapeMustBeConvex == mustBeConvex()) return false;
    shapeStale = false;
    shapeScale = scale;
    shapeMustBeConvex = mustBeConvex();
    std::unique_ptr<simulation::Shape> shape;
    guarded(this, "building its shape", [&] { shape = makeShape(scale); });
    physicsWorld().simulation.setShape(*fixture, std::move(shape));
    return true;
}

} // namespace platform
