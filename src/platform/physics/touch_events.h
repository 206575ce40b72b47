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
    /// A step's events are written and read again each step, and a crowd's are hundreds, most of them triggers with
    /// no points and contacts with one: so the points lie apart, and an event takes a fraction of a line.
    struct Event {
        Ref<Collider> first;
        Ref<Collider> second;
        simulation::TouchChange::Phase phase;
        bool trigger;
        std::uint8_t pointCount;
        int firstPoint;        ///< In `points`.
        Vec3 relativeVelocity; ///< This and the points as the first sees them.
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
    std::vector<ContactPoint> points;
    Contact contact; ///< Kept for its list's memory.
};

} // namespace platform
