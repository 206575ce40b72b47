/*
 * Leaves the traces of a step: a print on the ground, dust at the foot, and noise for the ring and
 * for listeners. placeFootPrint finds the ground by a ray and hands the new print to
 * keepFootPrint, which watches the maximum; removeOldFootPrints empties the same list by time.
 * Noise depends on the current gait instead of the surface.
 */
#include "foundation/feedback/foot_step_manager.h"

#include "common/references.h"
#include "damage/router/apply_damage.h"
#include "devices/effects/fade_object.h"
#include "devices/noise/noise_mesh_system.h"
#include "devices/parent_assigned_system.h"
#include "platform/physics/physics.h"

namespace game {

// feedback::TraceSettings, and the prints placed.
CONCERN(footStepManager,
        FIELDS(useFootPrints, rightFootPrint, leftFootPrint, useFootPrintsFromStates, useFootPrintMaxAmount,
               (footPrintMaxAmount, "", 0), removeFootPrintsInTime, (timeToRemoveFootPrints, "s", 0),
               (maxFootPrintDistance, "m", 0), (distanceBetweenPrintsInFisrtPerson, "m"), vanishFootPrints, vanishSpeed,
               useFootParticles, footParticles, useFootParticlesFromStates),
        STATE(footPrints));

namespace {

constexpr float printRayLength = 5;
constexpr float printLift = 0.013f; ///< Keeps a print from flickering in the ground.

} // namespace

void footStepManager::placeFootPrint(const footStepsLayer& surface, footStep::footType footSide) {
    const bool withoutFeet = footSide == footStep::footType::center;
    // Without feet the sides alternate, starting with the left. The side flips before the ground
    // is checked, so a step that leaves no print still uses up its turn.
    if (withoutFeet) usingCenterSideToLeft = !usingCenterSideToLeft;
    const bool left = withoutFeet ? usingCenterSideToLeft : footSide == footStep::footType::left;

    const auto foot = withoutFeet ? object : left ? leftFoot : rightFoot;
    Vec3 start = foot->position();
    if (withoutFeet) start += object->right() * (left ? -1 : 1) * distanceBetweenPrintsInFisrtPerson;

    // A planted foot may be on or in the ground, where a ray would miss it.
    const RayHit ground = Physics::castRay(start + object->up() * groundRayLift, -object->up(), printRayLength, layer);
    // The lift is taken off again to get the foot's own height: a hit at 0.3 m means the foot is
    // 0.2 m up, which passes a maximum of 0.25. A foot sunk into the ground gives a negative
    // height.
    if (!ground || ground.distance - groundRayLift >= maxFootPrintDistance) return;

    auto model = left ? leftFootPrint : rightFootPrint;
    if (useFootPrintsFromStates && surface.useFootPrints) model = left ? surface.leftFootPrint : surface.rightFootPrint;
    if (!model) return;

    // The cross product is perpendicular to the normal, so the print lies along a slope however
    // the foot itself is pitched.
    const Quat flat = Quat::look(cross(foot->right(), ground.normal), ground.normal);
    const auto print = clone(model, ground.point + object->up() * printLift, flat);
    const auto carrier = ground.object->get<parentAssignedSystem>();
    print->setParent(carrier ? carrier->getAssignedParent() : footPrintsParent);
    keepFootPrint(print);
}

void footStepManager::keepFootPrint(Ref<SceneObject> print) {
    // Prints destroyed elsewhere leave empty references, which would otherwise count towards the
    // maximum.
    footPrints.removeWhere([](Ref<SceneObject> older) { return !older; });
    footPrints.add(print);
    if (vanishFootPrints) print->add<fadeObject>()->activeVanish(vanishSpeed);

    if (useFootPrintMaxAmount && footPrintMaxAmount > 0 && footPrints.size() > footPrintMaxAmount) {
        destroy(footPrints[0]);
        footPrints.removeAt(0);
    }
}

// One timer serves the whole list, so all kept prints go together, whatever their age.
void footStepManager::removeOldFootPrints() {
    destroyFootPrintsTimer += Clock::frameTime();
    if (destroyFootPrintsTimer <= timeToRemoveFootPrints) return;
    for (const auto print : footPrints)
        destroy(print);
    footPrints.clear();
    destroyFootPrintsTimer = 0;
}

void footStepManager::createParticles(const footStepsLayer& surface, footStep::footType footSide) {
    // A surface that switches its own dust on but has no model gives no dust; the shared model
    // does not step in.
    const auto model = useFootParticlesFromStates && surface.useFootParticles ? surface.footParticles : footParticles;
    const auto foot = footSide == footStep::footType::left ? leftFoot : rightFoot;
    if (model) clone(model, (foot ? foot : object)->position(), object->rotation(), footPrintsParent);
}

void footStepManager::sendNoise(Vec3 position) {
    const Shared<footStepState> state = currentFootStepState;
    // Without useNoise the gait is silent to listeners too, even if useNoiseDetection is set.
    if (!useFootStepStateList || !state || !state->stateEnabled || !state->useNoise) return;

    if (state->useNoiseDetection)
        applyDamage::sendNoiseSignal(state->noiseRadius, position, noiseDetectionLayer, showNoiseDetectionGizmo);
    fillFromScene(noiseMeshManager);
    if (noiseMeshManager)
        noiseMeshManager->addNoiseMesh(state->noiseRadius, position + Vec3::up, state->noiseExpandSpeed);
}

} // namespace game
