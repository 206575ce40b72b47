/*
 * Gathers stateless helpers for time scaling, debug arrows and letting go of carried objects. The
 * time factors are computed from the clock at each call, so a caller should not keep one across a
 * change of speed. The arrow functions all end in drawGizmoArrow.
 */
#include "foundation/krv_utils.h"

#include "platform/audio/sound_source.h"
#include "platform/render/debug_draw.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "powers/grab/gravity_gun.h"

namespace game {

// At a scale of 0.5 the factor is 2, so a scaled frame of 0.01 s counts as 0.02 s. The test avoids
// dividing by zero during a pause.
float KRV_Utils::getCurrentDeltaTime() { return Clock::scale() > 0 ? 1 / Clock::scale() : 1; }

float KRV_Utils::getCurrentScaleTime() {
    constexpr float normalStep = 0.02f;
    // With a physics step shortened to 0.005 s this gives 0.02 / 0.005 = 4.
    return Clock::scale() == 1 ? 1 : normalStep / Clock::stepTime();
}

void KRV_Utils::checkAudioSourcePitch(Ref<SoundSource> source) {
    if (source) source->pitch = Clock::scale();
}

void KRV_Utils::drawGizmoArrow(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle) {
    DebugDraw::ray(pos, direction, color);
    // The barbs start at the tip and point backwards: a head angle of 20 turns them 200 and 160
    // degrees from the arrow's direction.
    for (const float angle : {180 + arrowHeadAngle, 180 - arrowHeadAngle}) {
        const Vec3 barb = Quat::look(direction) * Quat::euler(0, angle, 0) * Vec3::forward;
        DebugDraw::ray(pos + direction, barb * arrowHeadLength, color);
    }
}

void KRV_Utils::ForGizmo(Vec3 pos, Vec3 direction, float arrowHeadLength, float arrowHeadAngle) {
    drawGizmoArrow(pos, direction, Color::white, arrowHeadLength, arrowHeadAngle);
}

void KRV_Utils::ForDebug(Vec3 pos, Vec3 direction, float arrowHeadLength, float arrowHeadAngle) {
    drawGizmoArrow(pos, direction, Color::white, arrowHeadLength, arrowHeadAngle);
}

void KRV_Utils::ForDebug(Vec3 pos, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle) {
    drawGizmoArrow(pos, direction, color, arrowHeadLength, arrowHeadAngle);
}

void KRV_Utils::dropObject(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToDrop) {
    if (!currentPlayer) return;
    const Ref<grabObjects> grab = currentPlayer->get<grabObjects>();
    // The gravity gun is asked only if the character has no grabObjects, and otherPowers only if
    // it has one that holds nothing.
    if (!grab) {
        const Ref<gravityGun> gun = currentPlayer->get<gravityGun>();
        if (gun && gun->isCarryingObject()) gun->checkIfDropObject(objectToDrop);
    } else if (grab->isGrabbedObject()) {
        grab->checkIfDropObject(objectToDrop);
    } else if (const Ref<otherPowers> powers = currentPlayer->get<otherPowers>()) {
        powers->checkIfDropObject(objectToDrop);
    }
}

} // namespace game
