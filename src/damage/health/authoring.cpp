/*
 * Sets up a `health` for a character: its weak spots, the receivers on its ragdoll's colliders and
 * the names of the impact surfaces to choose from. The spots stored here are the entries that
 * `getClosesWeakSpotIndex` later searches when a hit lands. `drawGizmos` works on the same list
 * and does more than draw, since it writes colours and multipliers that other methods rely on.
 */
#include "common/references.h"
#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"
#include "weapons/impacts/decal_manager.h"

namespace game {

namespace {

struct HumanSpot {
    const char* name;
    HumanBone bone;
    float damageMultiplier;
};

// With `notHuman` off, a hit of 10 becomes 20 on the chest and 5 on a lower arm. The head's 1
// scales nothing, because it is added as a one-shot spot and `damageOnSpot` skips the multiplier
// for those.
constexpr HumanSpot humanSpots[] = {
    {"Head", HumanBone::Head, 1},
    {"Upper Body", HumanBone::Chest, 2},
    {"Lower Body", HumanBone::Spine, 2},
    {"Upper Left Leg", HumanBone::LeftUpperLeg, 2},
    {"Lower Left Leg", HumanBone::LeftLowerLeg, 0.5f},
    {"Upper Right Leg", HumanBone::RightUpperLeg, 2},
    {"Lower Righ Leg", HumanBone::RightLowerLeg, 0.5f},
    {"Upper Left Arm", HumanBone::LeftUpperArm, 2},
    {"Lower Left Arm", HumanBone::LeftLowerArm, 0.5f},
    {"Upper Right Arm", HumanBone::RightUpperArm, 2},
    {"Lower Right Arm", HumanBone::RightLowerArm, 0.5f},
};

/// Yellow kills, blue softens a hit, red worsens it.
Color colorOf(const health::weakSpot& spot) {
    // Tested first, so the head shows yellow and not the faint red that its multiplier would give,
    // 1 / 20 = 0.05.
    if (spot.killedWithOneShoot) return Color::yellow;
    if (spot.damageMultiplier < 1) return {0, 0, spot.damageMultiplier / 0.1f};
    return {spot.damageMultiplier / 20, 0, 0};
}

} // namespace

void health::setHumanoidWeaKSpots() {
    if (object->children().empty()) return;
    const auto animator = object->children()[0]->getInChildren<Animator>();
    if (!animator) return;
    // Cleared only once an animator is found under the first child; without one, the spots set by
    // hand survive.
    advancedSettings.weakSpots.clear();
    for (const HumanSpot& spot : humanSpots)
        addWeakSpot(animator->bone(spot.bone), spot.name, spot.damageMultiplier, spot.bone == HumanBone::Head);
}

// The fields not set here keep their defaults. `needMinValueToBeKilled` is thus false, and a
// one-shot spot kills at any amount.
void health::addWeakSpot(Ref<Transform> spotTransform, const std::string& spotName, float damageMultiplier,
                         bool killedInOneShot) {
    const auto spot = Shared<weakSpot>::make();
    spot->name = spotName;
    spot->spotTransform = spotTransform;
    spot->damageMultiplier = damageMultiplier;
    spot->killedWithOneShoot = killedInOneShot;
    advancedSettings.weakSpots.add(spot);
}

void health::addDamageReceiversToRagdoll() {
    if (!advancedSettings.haveRagdoll) return;
    for (const auto collider : object->getAllInChildren<Collider>()) {
        // Passing over colliders that have a receiver lets this run again without doubling them.
        if (!collider->isTrigger() && !collider->object->get<characterDamageReceiver>())
            collider->object->add<characterDamageReceiver>()->setCharacter(object);
    }
    // Collects receivers that were there before as well, so `removeDamageReceiversFromRagdoll`
    // destroys those too.
    customDamageReceiverList = object->getAllInChildren<characterDamageReceiver>();
    logInfo(fmt::format("Damage recievers added to ragdoll {}", customDamageReceiverList.size()));
}

void health::removeDamageReceiversFromRagdoll() {
    if (!advancedSettings.haveRagdoll) return;
    for (const auto receiver : customDamageReceiverList)
        destroyNow(receiver);
    customDamageReceiverList.clear();
    logInfo("Damage recievers removed from ragdoll");
}

void health::getImpactListInfo() {
    fillFromScene(impactDecalManager);
    if (!impactDecalManager) return;
    impactDecalList.clear();
    for (const auto& surface : impactDecalManager->impactListInfo)
        impactDecalList.add(surface.name);
    // Added last, so that the names before it keep the order of the manager's table.
    impactDecalList.add({}); // The choice of none.
}

void health::drawGizmos() {
    // Stands before the `showGizmo` test, so the names refresh with gizmos off too.
    if (!object->isInScene() && getImpactListEveryFrame && useImpactSurface) getImpactListInfo();
    if (!advancedSettings.showGizmo) return;
    for (const auto& spot : advancedSettings.weakSpots) {
        if (!spot->spotTransform) continue;
        // `addScannerMesh` tints its meshes with this colour, but puts its own alpha in place of
        // this one.
        spot->weakSpotColor = colorOf(*spot).withAlpha(advancedSettings.alphaColor);
        DebugDraw::sphere(spot->spotTransform->position(), advancedSettings.gizmoRadius, spot->weakSpotColor);
        const auto receiver = spot->spotTransform->get<characterDamageReceiver>();
        // `damageOnSpot` leaves the multiplier out for `notHuman`, so the receiver has to carry
        // it: at 2, a hit of 10 reaches `health` as 20 and is not doubled again.
        if (receiver && advancedSettings.notHuman) receiver->damageMultiplier = spot->damageMultiplier;
    }
    if (settings.useHealthSlider && settings.enemyHealthSlider) {
        DebugDraw::sphere(object->position() + settings.sliderOffset, advancedSettings.gizmoRadius,
                          advancedSettings.gizmoLabelColor);
    }
}

} // namespace game
