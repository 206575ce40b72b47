#include "devices/props/turning_props.h"

namespace game {

COMPONENT(deviceToActive, FIELDS(centers, activate), METHODS(changeStateMachine));

COMPONENT(clock, FIELDS((hours, "", 0, 23), (minutes, "", 0, 59), (speed, "", 0)), STATE(seconds, secInterval));

COMPONENT(solarSystem, FIELDS(sun, (speed, "degrees/s"), useDistance), STATE(planets));

COMPONENT(followObjectPositionSystem, FIELDS(followObjectActive, objectToFollow, mainTransform));

namespace {

/// Degrees a second at which spinning parts turn.
constexpr float spinSpeed = 200;
/// The distance from the sun at which a planet moves at the set speed.
constexpr float referenceDistance = 20;

} // namespace

void deviceToActive::onFrame() {
    if (!activate) return;
    for (const Ref<Transform>& center : centers)
        center->turnLocally({0, Clock::frameTime() * spinSpeed, 0});
}

void clock::onStart() {
    for (const Ref<SceneObject>& child : object->children()) {
        if (child->name() == "seconds") secondsNeedle = child;
        if (child->name() == "minutes") minutesNeedle = child;
        if (child->name() == "hours") hoursNeedle = child;
    }
}

/// At most one clock second a frame, so a fast clock falls behind.
void clock::onFrame() {
    secInterval += Clock::frameTime() * speed;
    if (secInterval >= 1) {
        secInterval -= 1;
        tick();
    }
    setNeedle(secondsNeedle, static_cast<float>(seconds) * 6);
    setNeedle(minutesNeedle, static_cast<float>(minutes) * 6);
    setNeedle(hoursNeedle, static_cast<float>(hours) * 30);
}

void clock::tick() {
    if (++seconds < 60) return;
    seconds = 0;
    if (++minutes < 60) return;
    minutes = 0;
    hours = (hours + 1) % 24;
}

/// The angle about the clock's up direction, written as Euler angles.
void clock::setNeedle(const Ref<Transform>& needle, float degrees) const {
    if (needle) needle->setLocalRotation(Quat::euler(object->up() * degrees));
}

void solarSystem::onStart() {
    for (const Ref<SceneObject>& part : object->subtree())
        if (part->hasTag("moving")) planets.add(part);
}

/// With `useDistance` a planet at the sun has no speed of its own, and stays.
void solarSystem::onFrame() {
    for (const Ref<Transform>& planet : planets) {
        float degrees = speed * Clock::frameTime();
        if (useDistance) {
            const float apart = distance(planet->position(), sun->position());
            if (apart <= 0) continue;
            degrees = speed / (apart / referenceDistance) * Clock::frameTime();
        }
        planet->orbit(sun->position(), planet->up(), degrees);
    }
}

void followObjectPositionSystem::onStart() {
    if (!mainTransform) mainTransform = object;
}

void followObjectPositionSystem::onFrame() {
    if (!followObjectActive || !objectToFollow) return;
    mainTransform->setPose(objectToFollow->position(), objectToFollow->rotation());
}

} // namespace game
