/*
 * Turns the simulation's touches into component callbacks in two stages. Recording copies what the
 * callbacks will need out of the pairs, so that delivery no longer depends on them and a callback
 * may change the simulation. Delivery then tells both sides of each touch, checking again at each
 * stage what earlier callbacks have left alive.
 */
#include "platform/physics/touch_events.h"

#include "platform/physics/conversions.h"
#include "platform/physics/physics.h"

namespace platform {
namespace {

/// Each of these tables is by phase.
struct TriggerCall {
    Callback callback;
    const char* name;
    void (Component::*method)(Ref<Collider>);
};
// The rows must keep the order of TouchChange::Phase, whose value is the index: exit is 2 and
// finds onTriggerExit.
constexpr TriggerCall triggerCalls[] = {{Callback::onTriggerEnter, "onTriggerEnter", &Component::onTriggerEnter},
                                        {Callback::onTriggerStay, "onTriggerStay", &Component::onTriggerStay},
                                        {Callback::onTriggerExit, "onTriggerExit", &Component::onTriggerExit}};

struct ContactCall {
    Callback callback;
    const char* name;
    void (Component::*method)(const Contact&);
};
constexpr ContactCall contactCalls[] = {{Callback::onContactEnter, "onContactEnter", &Component::onContactEnter},
                                        {Callback::onContactStay, "onContactStay", &Component::onContactStay},
                                        {Callback::onContactExit, "onContactExit", &Component::onContactExit}};

bool isLive(Ref<Collider> collider) { return collider && collider->isLive(); }

} // namespace

// Reads through the collider, so it must be checked as live first.
TouchEvents::Side::Side(Ref<Collider> collider)
    : collider(collider), object(collider->object), body(collider->body()) {}

void TouchEvents::record(std::span<const simulation::TouchChange> touches) {
    events.clear();
    points.clear();
    for (const auto& [pair, phase] : touches) {
        events.push_back({.first = pair->first->collider,
                          .second = pair->second->collider,
                          .phase = phase,
                          .trigger = pair->isTrigger(),
                          .pointCount = static_cast<std::uint8_t>(pair->pointCount),
                          .firstPoint = static_cast<int>(points.size()),
                          .relativeVelocity = fromBullet(pair->relativeVelocity)});
        // Runs after the event is stored, because firstPoint is the count before its own points
        // are added. Events with 2 and 4 points start at 0 and 2.
        for (int i = 0; i < pair->pointCount; ++i)
            points.push_back({fromBullet(pair->points[i].point), fromBullet(pair->points[i].normal)});
    }
}

void TouchEvents::deliver() {
    for (const Event& event : events) {
        // A callback for an earlier event may have destroyed or disabled either collider.
        if (!isLive(event.first) || !isLive(event.second)) continue;
        // Both sides hear of it, even if the first to be told hides or disables itself.
        const Side first(event.first);
        const Side second(event.second);
        tell(event, first, second, 1);
        // Normals and velocity are stored once, as the first side sees them, and are negated for
        // the second: a normal of (0, 1, 0) reaches it as (0, -1, 0).
        tell(event, second, first, -1);
    }
}

void TouchEvents::tell(const Event& event, const Side& own, const Side& other, float sign) {
    const int phase = static_cast<int>(event.phase);
    const auto tellObject = [&](Ref<SceneObject> object) {
        if (!object || !object->isActive()) return;
        if (event.trigger) {
            const TriggerCall& call = triggerCalls[phase];
            notifyComponents(object, call.callback, call.name, [&](Component& component) {
                // Asked again for each component, since the one told before it may have destroyed
                // the other collider.
                if (other.collider) (component.*call.method)(other.collider);
            });
        } else {
            const ContactCall& call = contactCalls[phase];
            notifyComponents(object, call.callback, call.name, [&](Component& component) {
                if (other.collider) (component.*call.method)(describe(event, own, other, sign));
            });
        }
    };
    tellObject(own.object);
    // The body's object hears of touches on colliders that sit on other objects. When it is the
    // collider's own object it has been told already, and must not be told twice.
    if (own.body && own.body->object != own.object) tellObject(own.body->object);
}

// Fills the one shared contact and returns a reference to it. The next call overwrites it, so a
// handler that wants to keep the details must copy them.
const Contact& TouchEvents::describe(const Event& event, const Side& own, const Side& other, float sign) {
    contact.collider = other.collider;
    contact.object = other.object;
    contact.body = other.body;
    contact.ownCollider = own.collider;
    contact.relativeVelocity = event.relativeVelocity * sign;
    contact.points.clear();
    for (const ContactPoint& point : std::span(points).subspan(event.firstPoint, event.pointCount))
        contact.points.add({point.point, point.normal * sign});
    return contact;
}

} // namespace platform
