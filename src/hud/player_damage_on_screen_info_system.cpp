/*
 * Floats damage and healing numbers over targets on one player's HUD. The hub adds a target, which
 * gets a record and an anchor widget; each hit then clones a number under that anchor and starts a
 * sequence that moves it and destroys it. onStep keeps the anchors over their targets, forgets
 * finished numbers, and drops a record once its target is gone, or is dead with no numbers left.
 * The number's movement is relative to its anchor, so the two motions add up.
 */
#include "hud/player_damage_on_screen_info_system.h"

#include "foundation/menu/menu_pause.h"
#include "hud/damage_in_screen.h"
#include "hud/screen_placement.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace game {

COMPONENT(playerDamageOnScreenInfoSystem,
          FIELDS(player, damageNumberParent, damageNumberTargetParent, damageNumberText, mainCamera,
                 showObjectivesActive, placeMarkAboveDamagedTargets, markAboveDamagedTargets, useRandomDirection,
                 useProjectileDirection, (movementSpeed, "canvas units/s"), (movementAmount, "canvas units"),
                 (maxRadiusToInstantiate, "canvas units"), downMovementAmount, checkDistanceToTarget,
                 (distanceMultiplierAmount, "canvas units/m"), useRandomColor, (randomColorAlpha, "", 0, 1),
                 damageColor, healColor, pauseManager, damageOnScreenInfoManager),
          STATE(damageOnScreenId, showObjectivesPaused, targetInfoList, screenPoint, targetOnScreen,
                mainCanvasSizeDelta, halfMainCanvasSizeDelta, usingScreenSpaceCamera));

// Joining the hub.

void playerDamageOnScreenInfoSystem::onCreate() {
    if (!damageOnScreenInfoManager) damageOnScreenInfoManager = findComponent<damageOnScreenInfoSystem>();
    if (damageOnScreenInfoManager) damageOnScreenInfoManager->addNewPlayer(Ref<playerDamageOnScreenInfoSystem>(this));
}

void playerDamageOnScreenInfoSystem::onStart() {
    if (markAboveDamagedTargets) markAboveDamagedTargets->setEnabled(placeMarkAboveDamagedTargets);
    // The canvas size and drawing mode are read once here and used by placeAnchor in each step, so
    // pauseManager must be set by now.
    mainCanvasSizeDelta = pauseManager->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = pauseManager->getMainCanvas()->isDrawnByCamera();
}

// What the hub tells this player.

void playerDamageOnScreenInfoSystem::addNewTarget(const targetInfo& newTarget) {
    // The player keeps a record of its own, with only the name, target and ID taken from the
    // hub's; the anchor and the numbers belong to this HUD.
    auto record = Shared<targetInfo>::make();
    record->Name = newTarget.Name;
    record->target = newTarget.target;
    record->ID = newTarget.ID;
    const Ref<SceneObject> anchor = clone(damageNumberTargetParent, Vec3::zero, Quat::identity, damageNumberParent);
    anchor->setActive(true);
    anchor->setLocalScale(Vec3::one);
    anchor->setLocalPosition(Vec3::zero);
    record->targetRectTransformSceneObject = anchor;
    record->targetRectTransform = anchor->get<Widget>();
    targetInfoList.add(record);
}

void playerDamageOnScreenInfoSystem::setDamageInfo(int targetIndex, float amount, bool isDamage, Vec3 direction,
                                                   float healthAmount) {
    // The index is a place in this player's list, not an ID; one that the list does not hold is
    // ignored.
    if (!targetInfoList.hasIndex(targetIndex)) return;
    targetInfo& record = *targetInfoList[targetIndex];
    if (record.isDead || !record.targetRectTransform) return;

    const Ref<SceneObject> shown = clone(damageNumberText, Vec3::zero, Quat::identity, record.targetRectTransformSceneObject);
    shown->setActive(true);
    shown->setLocalScale(Vec3::one);
    shown->setLocalPosition(Vec3::zero);
    auto number = Shared<damageNumberInfo>::make();
    number->damageNumberText = shown->get<Text>();
    number->damageNumberRectTransform = shown->get<Widget>();
    record.damageNumberInfoList.add(number);
    record.containsNumberToShow = true;

    const damageNumberLook look =
        damageNumberLookOf(amount, isDamage, useRandomColor, randomColorAlpha, damageColor, healColor);
    if (number->damageNumberText) {
        number->damageNumberText->setColor(look.color);
        number->damageNumberText->setText(look.text);
    }
    number->movementRoutine = startSequence(moveNumber(record.target, number, isDamage, direction.xy()));
    // Set last, so that the killing hit still gets its number; hits after it are turned away at
    // the top.
    if (healthAmount <= 0) record.isDead = true;
}

void playerDamageOnScreenInfoSystem::removeElementFromList(int objectID) {
    const auto record = targetInfoList.find([&](const Shared<targetInfo>& each) { return each->ID == objectID; });
    if (!record) return;
    if (record->targetRectTransformSceneObject) destroy(record->targetRectTransformSceneObject);
    targetInfoList.remove(record);
}

void playerDamageOnScreenInfoSystem::removeElementFromListByPlayer(int objectID) {
    damageOnScreenInfoManager->removeElementFromObjectiveListCalledByPlayer(objectID, player);
    // The hub is told first. If it has already removed the record here, this second call finds no
    // such ID and does nothing.
    removeElementFromList(objectID);
}

// A number's flight inside its anchor, in canvas units.

Sequence playerDamageOnScreenInfoSystem::moveNumber(Ref<Transform> target, Shared<damageNumberInfo> number,
                                                    bool isDamage, Vec2 direction) {
    const Ref<Widget> moved = number->damageNumberRectTransform;
    if (!moved) co_return;
    float rise = movementAmount;
    float radius = maxRadiusToInstantiate;
    if (checkDistanceToTarget && target) {
        // Farther targets look smaller, so their numbers travel less.
        const float away = distance(object->position(), target->position()) * distanceMultiplierAmount;
        // With a movementAmount of 50, a multiplier of 2 and a target 10 m away, away is 20 and
        // the number rises 30. The absolute value keeps both lengths from going negative.
        rise = std::abs(rise - away);
        radius = std::abs(radius - away);
    }
    // Scatters the starting points within the radius, so that numbers from quick hits do not lie
    // exactly on one another.
    if (!useRandomDirection) moved->setOffset(moved->offset() + Random().insideUnitCircle() * radius);

    const Vec2 start = moved->offset();
    Vec2 goal = start + Vec2{0, rise};
    if (useRandomDirection) goal = start + Vec2{Random().range(-1, 1), Random().range(-1, 1)} * rise;
    // The last assignment wins: a projectile's direction overrides both the random and the upward
    // goal, but only for damage. A direction of (0.6, 0.8) with a rise of 30 moves the number by
    // (18, 24).
    if (useProjectileDirection && isDamage) goal = start + direction * rise;

    co_await moveCloserThan(moved, goal);
    // The widget is checked again after each wait, since removing the target's record can destroy
    // the anchor during the flight. The second leg drops the number from where it stopped: a rise
    // of 30 and a downMovementAmount of 0.5 give 15 units.
    if (moved && !useRandomDirection) co_await moveCloserThan(moved, moved->offset() - Vec2{0, rise * downMovementAmount});
    if (moved) destroy(moved->object);
}

Sequence playerDamageOnScreenInfoSystem::moveCloserThan(Ref<Widget> number, Vec2 target) {
    // Ends within 0.1 units of the goal, or as soon as the widget is gone. At a speed of 100, a
    // frame of 0.02 s moves it 2 units; the speed must be above 0 for the wait to end.
    while (number && distance(number->offset(), target) > 0.1f) {
        number->setOffset(moveToward(number->offset(), target, Clock::frameTime() * movementSpeed));
        co_await nextFrame();
    }
}

// Placing the anchors, every step.

void playerDamageOnScreenInfoSystem::onStep() {
    if (!showObjectivesActive || showObjectivesPaused || targetInfoList.empty()) return;
    // The index advances only when the record stays. If B is dropped from A, B, C at index 1, C
    // takes that place and is handled next.
    for (int i = 0; i < targetInfoList.size();)
        if (placeAnchor(targetInfoList[i])) ++i;
}

bool playerDamageOnScreenInfoSystem::placeAnchor(const Shared<targetInfo>& shared) {
    targetInfo& record = *shared;
    if (!record.containsNumberToShow) {
        if (record.targetRectTransformSceneObject && record.targetRectTransformSceneObject->isActiveSelf())
            record.targetRectTransformSceneObject->setActive(false);
        // A dead target's record waits here until its last number has finished.
        if (!record.isDead) return true;
        removeElementFromListByPlayer(record.ID);
        return false;
    }
    if (!record.target || !record.targetRectTransform) {
        removeElementFromListByPlayer(record.ID);
        // Returns at once, because the record has just left the list and must not be used further.
        return false;
    }

    // Only the depth counts: a number beside the view keeps its anchor, off the canvas.
    screenPoint = projectToHud(*mainCamera, record.target->position(), usingScreenSpaceCamera);
    // A depth of 0 or less means that the target is not in front of the camera, where its
    // projected position would be misleading.
    targetOnScreen = screenPoint.z > 0;
    SceneObject& anchor = *record.targetRectTransformSceneObject;
    if (targetOnScreen) {
        if (!anchor.isActiveSelf()) anchor.setActive(true);
        placeOnHud(*record.targetRectTransform, screenPoint, usingScreenSpaceCamera, mainCanvasSizeDelta,
                   halfMainCanvasSizeDelta);
    } else if (anchor.isActiveSelf()) {
        anchor.setActive(false);
    }
    record.damageNumberInfoList.removeWhere(
        [](const Shared<damageNumberInfo>& number) { return !number->damageNumberRectTransform; });
    // The anchor is hidden in the next step, through the branch at the top, which also removes the
    // record if the target is dead.
    if (record.damageNumberInfoList.empty()) record.containsNumberToShow = false;
    return true;
}

} // namespace game
