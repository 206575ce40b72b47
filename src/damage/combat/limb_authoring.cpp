/*
 * Builds and removes the hitting limbs of closeCombatSystem while a character is being set up.
 * Each foot and hand bone gets a copy of the template and an entry in combatLimbList, and
 * udpateHitCombatInfo then hands the shared settings to the copies. The combat code later works
 * through that list alone.
 */
#include "damage/builders/attach.h"
#include "damage/combat/close_combat_system.h"
#include "damage/combat/hit_combat.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"
#include "platform/render/line_renderer.h"

namespace game {

void closeCombatSystem::assignBasicCombatTriggers() {
    if (!hitCombatTemplate) {
        logWarning("Assign the hit combat template to create the combat limbs");
        return;
    }
    // Looks for the model under the first child only, so the model has to come first among the
    // children.
    animator = object->children().empty() ? nullptr : object->children()[0]->getInChildren<Animator>();
    if (!animator) {
        logWarning("Animator not found in character, make sure it has one assigned");
        return;
    }
    // Comes after both checks, so a call that fails leaves the list as it was.
    combatLimbList.clear();
    const auto addLimb = [&](HumanBone end, colliderPlace type, float damage) {
        const Ref<Transform> bone = animator->bone(end);
        const Ref<SceneObject> limb = attachCopy(hitCombatTemplate, bone);
        addCombatPlace(bone->name(), damage, limb, type, bone->getInChildren<TrailRenderer>());
    };
    addLimb(HumanBone::LeftFoot, colliderPlace::leg, defaultLegHitDamage);
    addLimb(HumanBone::RightFoot, colliderPlace::leg, defaultLegHitDamage);
    addLimb(HumanBone::LeftHand, colliderPlace::arm, defaultArmHitDamage);
    addLimb(HumanBone::RightHand, colliderPlace::arm, defaultArmHitDamage);
    // The model's own animator only served to find its bones. The character's plays the blows.
    animator = object->getInChildren<Animator>();
    udpateHitCombatInfo();
}

void closeCombatSystem::addCombatPlace(const std::string& name, float hitDamage, Ref<SceneObject> limb,
                                       colliderPlace limbType, Ref<TrailRenderer> trail) {
    combatLimbList.add({name, hitDamage, limb, limbType, trail, limb->get<hitCombat>(), limb->get<Collider>()});
}

// The limbs hold copies of these values, so a later change to the damage, layers or force reaches
// them only when this runs again.
void closeCombatSystem::udpateHitCombatInfo() {
    for (const combatLimbInfo& limb : combatLimbList) {
        const Ref<hitCombat> hit = limb.hitCombatManager;
        hit->getOwner(object);
        hit->layerMask = layerMaskToDamage;
        hit->hitDamage = limb.hitDamage;
        hit->addForceMultiplier = addForceMultiplier;
    }
}

void closeCombatSystem::removeLimbParts() {
    for (const combatLimbInfo& limb : combatLimbList)
        destroyNow(limb.limb);
    combatLimbList.clear();
    // Catches limbs that the list does not name. The check on each is needed because destroying
    // one object also destroys any others nested under it.
    for (const auto stray : object->getAllInChildren<hitCombat>())
        if (stray) destroyNow(stray->object);
}

void closeCombatSystem::drawGizmos() const {
    if (!showGizmo) return;
    for (const combatLimbInfo& limb : combatLimbList)
        if (limb.limb) DebugDraw::sphere(limb.limb->position(), gizmoRadius, gizmoColor);
}

} // namespace game
