/*
 * Shows a gravity change on the character: the arrow, the tumble of the model, its tilt towards a
 * normal and the fade of its materials. The tilt and the fade run as sequences with one handle
 * each, through which a new request restarts them. The tumble axis is drawn once and kept until
 * endPower clears turning.
 */
#include "movement/gravity/character/gravity_system.h"

#include "movement/gravity/surfaces.h"
#include "platform/render/renderer.h"

namespace game {

// gravity::LookSettings.
CONCERN(gravitySystem, FIELDS(cursor, arrow, playerRenderer, materialToChange, changeModelColor, powerColor),
        METHODS(changeColor, setGravityArrowState, setGravityArrow, setMeshCharacter));

void gravitySystem::setGravityArrowState(bool state) {
    if (arrow) arrow->setActive(state);
}

/// Keeps the arrow level, whichever way the character stands.
void gravitySystem::pointArrow() {
    if (!arrow) return;
    const Quat arrowRotation = Quat::look(object->position().withY(0));
    if (arrowRotation.eulerAngles() != Vec3::zero) arrow->setRotation(arrowRotation);
}

void gravitySystem::rotateMeshPlayer() {
    if (turning) return;
    turning = true;
    for (int axis = 0; axis < 3; ++axis)
        turnDirection[axis] = static_cast<float>(Random().index(-1, 1));
    // A draw of (0, 0, 0) would leave no axis to tumble about.
    if (turnDirection == Vec3::zero) turnDirection = Vec3::right;
}

void gravitySystem::checkRotateCharacter(Vec3 normal) {
    if (angleBetween(gravityCenter->up(), object->up()) == 0 && !isUsingRegularGravity()) return;
    restart(rotateToSurfaceState, tiltGravityCenter(normal));
}

Sequence gravitySystem::tiltGravityCenter(Vec3 normal) {
    constexpr float tiltSpeed = 3;
    // A zero normal eases the model back in line with its parent, in local space; other normals
    // are reached in world space.
    if (normal == Vec3::zero) {
        const Quat from = gravityCenter->localRotation();
        co_await ease(tiltSpeed, [&](float t) { gravityCenter->setLocalRotation(slerp(from, Quat::identity, t)); });
    } else {
        const Quat from = gravityCenter->rotation();
        const Quat to = standingOn(from, normal);
        co_await ease(tiltSpeed, [&](float t) { gravityCenter->setRotation(slerp(from, to, t)); });
    }
}

void gravitySystem::setMeshCharacter(Ref<SkinnedRenderer> mesh) { playerRenderer = mesh; }

void gravitySystem::changeColor(bool toPowerColor) {
    if (changeModelColor) restart(colorRoutine, fadeColor(toPowerColor ? originalPowerColor : Color::white));
}

Sequence gravitySystem::fadeColor(Color target) {
    // The slots index the mesh's materials, so a mesh with fewer materials than slots is left as
    // it is.
    if (!playerRenderer || playerRenderer->materials.size() < materialToChange.size()) co_return;
    co_await ease(1, [&](float t) {
        for (int slot = 0; slot < materialToChange.size(); ++slot) {
            if (!materialToChange[slot]) continue;
            Color& color = playerRenderer->ownMaterial(slot)->color;
            // Blends from the colour already reached, not from the first one: going from 0 to 1,
            // steps at t 0.5 and 0.75 give 0.5 and 0.875.
            color = lerp(color, target, t);
        }
    });
}

} // namespace game
