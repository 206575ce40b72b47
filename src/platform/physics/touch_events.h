#pragma once

#include "platform/physics/contact.h"
#include "platform/physics/simulation/simulation.h"
#include "platform/scene/component.h"

namespace platform {

/// Turns a step's touches into trigger and contact callbacks. They are copied first, as a callback may change anything.
class TouchEvents {
public:
    void record(std::span<const simulation::TouchChange> touches);
    void deliver();

private:
    struct Event {
        Ref<Collider> first;
        Ref<Collider> second;
        simulation::TouchChange::Phase phase;
        bool trigger;
        Vec3 relativeVelocity; ///< These two as the first sees them.
        ContactPoint points[simulation::Pair::mostPoints];
        int pointCount;
    };

    /// A collider's object and its body's, taken before any callback of the event runs.
    struct Side {
        explicit Side(Ref<Collider> collider);

        Ref<Collider> collider;
        Ref<SceneObject> object;
        Ref<RigidBody> body;
    };

    void tell(const Event& event, const Side& own, const Side& other, float sign);
    const Contact& describe(const Event& event, const Side& own, const Side& other, float sign);

    std::vector<Event> events;
    Contact contact; ///< Kept for its list's memory.
};

} // namespace platform
