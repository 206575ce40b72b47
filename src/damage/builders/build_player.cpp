/*
 * Replaces a character's model and hands the bones of the new one to the systems that use them.
 * buildCharacter runs the whole job: it collects and checks the bones, swaps the models, and then
 * calls one helper for each group of systems. The helpers share the bone fields and look up the
 * optional components on the player, skipping those that are absent. They rely on the bones being
 * complete and on the new model already standing below the player. The old model is destroyed at
 * the end, after the parts that move over have left it.
 */
#include "damage/builders/build_player.h"

#include "common/poses.h"
#include "damage/builders/attach.h"
#include "damage/builders/ragdoll_builder.h"
#include "damage/combat/close_combat_system.h"
#include "damage/health/health.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/motor/player_controller.h"
#include "map/map_system.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/ik/head_track.h"
#include "movement/ik/ik_foot_system.h"
#include "movement/ik/ik_system.h"
#include "movement/ik/upper_body_rotation_system.h"
#include "platform/animation/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/object_path.h"
#include "powers/controller/other_powers.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

COMPONENT(buildPlayer,
          FIELDS(player, currentCharacterModel, newCharacterModel, buildPlayerType, hasWeaponsEnabled, isInstantiated,
                 trail, hitCombat, shootZone, arrow, jetPack, playerElementsTransform, assignBonesManually, head, neck,
                 chest, spine, hips, leftLowerArm, leftHand, rightLowerArm, rightHand, leftLowerLeg, leftFoot, leftToes,
                 rightLowerLeg, rightFoot, rightToes),
          METHODS(buildCharacterByButton, buildCharacter));

namespace {

void warnOfMissing(std::string_view bone) {
    logWarning(fmt::format("WARNING: no {} found, assign it manually to make sure all of them are configured correctly",
                           bone));
}

} // namespace

void buildPlayer::setCharacterVariables(bool characterIsPlayerType, bool hasWeapons, bool characterIsInstantiated,
                                        Ref<SceneObject> newModel) {
    // Nothing is built here; the values wait for a later call of buildCharacter.
    buildPlayerType = characterIsPlayerType;
    hasWeaponsEnabled = hasWeapons;
    isInstantiated = characterIsInstantiated;
    newCharacterModel = newModel;
}

void buildPlayer::buildCharacter() {
    if (object->isInScene()) return;
    if (!newCharacterModel) {
        logWarning(fmt::format("WARNING: {}: buildPlayer.newCharacterModel names no model to build the character with",
                               placeInSceneFile(*object)));
        return;
    }
    const auto anim = newCharacterModel->get<Animator>();
    // With no animator on the new model the bone fields keep what they held, and the check below
    // decides whether that is enough.
    if (!assignBonesManually && anim) getCharacterBones(anim);
    // This check comes before the first change to the hierarchy, so a model with a missing bone
    // leaves the old one in place.
    if (!checkAllBonesFound()) {
        logWarning(missingBonesWarning);
        return;
    }
    // Has to happen while the old model still stands in its place, as swapModels unparents it
    // next.
    if (assignBonesManually) copyPose(newCharacterModel, currentCharacterModel);

    swapModels();
    attachParts();
    shareMesh();
    buildRagdoll(anim);
    setUpIK();
    setUpHands();
    if (jetPack) jetPack->setParent(neck);
    if (const auto map = object->get<mapSystem>()) map->searchBuildingList();
    if (const auto life = player->get<health>(); life && !buildPlayerType) life->setHumanoidWeaKSpots();
    // Comes after the parts have been given new parents, because whatever still hangs below the
    // old model is destroyed with it.
    destroyNow(currentCharacterModel);
    currentCharacterModel = newCharacterModel;
}

void buildPlayer::getCharacterBones(Ref<Animator> anim) {
    head = anim->bone(HumanBone::Head);
    neck = anim->bone(HumanBone::Neck);
    // Some rigs name no neck. The head's parent stands in for it, so the neck stays empty only if
    // there is no head or the head has no parent, which is why the warning speaks of the head.
    if (!neck && head) neck = head->parent();
    if (!neck) warnOfMissing("head");

    chest = anim->bone(HumanBone::Chest);
    spine = anim->bone(HumanBone::Spine);
    if (!spine) warnOfMissing("spine");
    if (!chest) warnOfMissing("chest");
    // Takes the bone directly below the chest in place of the one that the rig calls spine. In a
    // chain of hips, spine, upper spine and chest, the field ends up with the upper spine, so
    // spine and chest are neighbours.
    if (spine && chest) spine = chest->parent();

    hips = anim->bone(HumanBone::Hips);
    leftLowerArm = anim->bone(HumanBone::LeftLowerArm);
    leftHand = anim->bone(HumanBone::LeftHand);
    rightLowerArm = anim->bone(HumanBone::RightLowerArm);
    rightHand = anim->bone(HumanBone::RightHand);
    leftLowerLeg = anim->bone(HumanBone::LeftLowerLeg);
    leftFoot = anim->bone(HumanBone::LeftFoot);
    leftToes = anim->bone(HumanBone::LeftToes);
    rightLowerLeg = anim->bone(HumanBone::RightLowerLeg);
    rightFoot = anim->bone(HumanBone::RightFoot);
    rightToes = anim->bone(HumanBone::RightToes);
}

bool buildPlayer::checkAllBonesFound() const {
    return head && neck && chest && spine && hips && leftLowerArm && leftHand && rightLowerArm && rightHand &&
           leftLowerLeg && leftFoot && leftToes && rightLowerLeg && rightFoot && rightToes;
}

void buildPlayer::swapModels() const {
    const auto IKManager = player->get<IKSystem>();
    Ref<Transform> playerCOM = IKManager ? IKManager->getIKBodyCOM() : nullptr;
    // The body IK may lean the model itself, with no pivot above it.
    const bool leansModel = playerCOM == currentCharacterModel;
    if (leansModel) IKManager->IKBodyCOM = newCharacterModel;
    // The parent is read before the old model is unparented below. It serves when there is no body
    // pivot, and also when the pivot was the old model itself, which can't be the parent of its
    // successor.
    if (leansModel || !playerCOM) playerCOM = currentCharacterModel->parent();

    currentCharacterModel->setParent(nullptr);
    newCharacterModel->setParent(playerCOM);
    newCharacterModel->setSiblingIndex(0);
    // The animator still refers to the bones of the old model, so it has to look up the new ones.
    player->get<Animator>()->rebind();
    if (playerElementsTransform) playerElementsTransform->setParent(chest);
}

void buildPlayer::attachParts() const {
    if (trail) {
        // Ten bones get a copy of the trail, switched off until something enables it.
        for (const auto& bone : {leftFoot, rightFoot, leftLowerLeg, rightLowerLeg, leftHand, rightHand, leftLowerArm,
                                 rightLowerArm, spine, head})
            attachCopy(trail, bone)->get<TrailRenderer>()->setEnabled(false);
    }
    if (shootZone) attach(shootZone, rightHand);
    if (const auto combat = player->get<closeCombatSystem>()) {
        combat->getCombatTemplates(hitCombat);
        combat->assignBasicCombatTriggers();
    }
    if (const auto steps = player->getInChildren<footStepManager>()) {
        if (steps->rightFoot) steps->rightFoot->setParentLocal(rightToes);
        if (steps->leftFoot) steps->leftFoot->setParentLocal(leftToes);
    }
    if (arrow) {
        constexpr Vec3 behindTheNeck{0, 1.6f, -0.3f};
        arrow->setParent(neck);
        // The offset is taken in the player's axes and set as a world pose after parenting, so the
        // neck's own axes don't matter. For an unturned player at (10, 0, 5) the arrow lands at
        // (10, 1.6, 4.7), and from then on it follows the neck.
        arrow->setPose(player->position() + player->directionToWorld(behindTheNeck), player->rotation());
    }
    // The subtree includes the head itself, which keeps its layer; the objects below it stop being
    // hit by raycasts.
    for (const auto part : head->subtree())
        if (part != head) part->setLayer(ignoreRaycastLayer);
}

void buildPlayer::shareMesh() const {
    const auto mesh = newCharacterModel->getInChildren<SkinnedRenderer>();
    if (!mesh) return;
    if (const auto powers = player->get<otherPowers>()) powers->setMeshCharacter(mesh);
    if (const auto gravityManager = player->get<gravitySystem>()) {
        // One flag for each material of the new mesh, all on. The count may differ from the old
        // model's, so the list is refilled rather than kept.
        gravityManager->materialToChange.items.assign(mesh->materials.size(), true);
        gravityManager->setMeshCharacter(mesh);
    }
    if (const auto motor = player->get<playerController>()) motor->setCharacterMeshSceneObject(mesh->object);
}

void buildPlayer::buildRagdoll(Ref<Animator> anim) const {
    if (const auto builder = object->get<ragdollBuilder>()) {
        // createRagdoll gives up when it has no animator, so the animator goes in first.
        builder->getAnimator(anim);
        builder->createRagdoll();
    }
    // The activator receives the model after the ragdoll's bodies and colliders have been put on
    // it.
    if (const auto activator = player->get<ragdollActivator>()) activator->setCharacterBody(newCharacterModel);
}

void buildPlayer::setUpIK() const {
    if (const auto feet = player->get<IKFootSystem>())
        feet->setLegsInfo(hips, rightLowerLeg, leftLowerLeg, rightFoot, leftFoot, rightToes, leftToes);
    if (const auto upperBody = player->get<upperBodyRotationSystem>()) {
        upperBody->spineTransform = spine;
        upperBody->chestTransform = chest;
        const Vec3 up = chest->up();
        // Rounds the chest's up vector to whole components, which drops the slight lean of a rest
        // pose: (0.05, 0.99, -0.1) becomes (0, 1, 0).
        upperBody->setNewChestUpVectorValue({std::rint(up.x), std::rint(up.y), std::rint(up.z)});
    }
    if (const auto tracker = player->get<headTrack>()) tracker->setHeadTransform(head);
}

void buildPlayer::setUpHands() const {
    if (const auto powers = player->get<otherPowers>()) {
        powers->aimsettings.leftHand = leftHand;
        powers->aimsettings.rightHand = rightHand;
    }
    const auto weapons = player->get<playerWeaponsManager>();
    if (!weapons) return;
    // When this transform is set, swapModels has already moved it below the chest, so weapons held
    // there follow the upper body.
    weapons->setThirdPersonParent(playerElementsTransform);
    weapons->setRightHandTransform(rightHand);
    weapons->setLeftHandTransform(leftHand);
    weapons->setWeaponList();
    if (!hasWeaponsEnabled) weapons->enableOrDisableWeaponsList(false);
}

} // namespace game
