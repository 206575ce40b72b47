/*
 * Turns hits on the player into a tint and a set of icons. `setDamageDir` adds or refreshes an
 * attacker's entry and sets `wounding`; while that holds, `onStep` raises the tint and has
 * `pointAt` place or expire the icons. Once the list is empty, `healWounds` takes over and
 * `fadeTint` runs until the tint is gone. `pointAt` removes entries through the member `i`, so it
 * may be called only from the loop that sets `i`. `onStart` must come first, since the icons are
 * placed with the canvas sizes it stores.
 */
#include "hud/damage/damage_screen_system.h"

#include "damage/health/health.h"
#include "foundation/menu/menu_pause.h"
#include "hud/screen_placement.h"
#include "platform/render/camera.h"
#include "platform/scene/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"

namespace game {

RECORD(damageScreenSystem::damageInfo,
       STATE(enemy, damageDirection, damagePosition, (woundTime, "s"), damagePositionRectTransform));
COMPONENT(damageScreenSystem,
          FIELDS(damageScreenEnabled, pauseManager, mainCamera, damageImage, healtManager, damageScreen,
                 damageDirectionIcon, damagePositionIcon, damageColor, (maxAlphaDamage, "", 0, 1),
                 (fadeToDamageColorSpeed, "/s", 0), (fadeToTransparentSpeed, "/s", 0), (timeToStartToHeal, "s", 0),
                 showDamageDirection, showDamagePositionWhenEnemyVisible, showAllDamageDirections, usedByAI),
          STATE(enemiesDamageList, wounding, healWounds),
          CODE_ONLY(i, j, mainCanvasSizeDelta, halfMainCanvasSizeDelta, iconPosition2d, usingScreenSpaceCamera,
                    targetOnScreen, screenPoint, angle, screenCenter),
          METHODS(setDamageDir));

namespace {

Ref<SceneObject> iconUnder(Ref<SceneObject> iconTemplate, Ref<SceneObject> parent) {
    const Ref<SceneObject> icon = clone(iconTemplate, parent);
    icon->setLocalPosition(Vec3::zero);
    icon->setLocalScale(Vec3::one);
    return icon;
}

// Takes the icons out of the scene but leaves the entry in the list, which the caller then removes
// or clears.
void destroyIcons(const damageScreenSystem::damageInfo& attacker) {
    if (attacker.damageDirection) destroy(attacker.damageDirection);
    if (attacker.damagePosition) destroy(attacker.damagePosition);
}

} // namespace

void damageScreenSystem::onStart() {
    if (usedByAI) return;
    damageImage->setColor(damageColor);
    mainCanvasSizeDelta = pauseManager->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = pauseManager->getMainCanvas()->isDrawnByCamera();
}

void damageScreenSystem::setDamageDir(Ref<SceneObject> enemy) {
    if (showAllDamageDirections) {
        // Of several entries of one attacker, the last is the one that counts.
        int known = -1;
        for (j = 0; j < enemiesDamageList.size(); ++j)
            if (enemiesDamageList[j].enemy == enemy) known = j;
        if (known >= 0) {
            // A further hit by a known attacker only restarts its time; its icons stay as they
            // are.
            enemiesDamageList[known].woundTime = Clock::now();
        } else {
            damageInfo attacker{.enemy = enemy, .woundTime = Clock::now()};
            attacker.damageDirection = iconUnder(damageDirectionIcon, damageScreen);
            attacker.damagePosition = iconUnder(damagePositionIcon, damageScreen);
            attacker.damagePositionRectTransform = attacker.damagePosition->get<Widget>();
            enemiesDamageList.add(attacker);
        }
    }
    // With no entry in the list, the next step raises the tint once and goes straight on to
    // healing.
    wounding = true;
    damageScreen->setActive(true);
}

void damageScreenSystem::onStep() {
    if (usedByAI || !damageScreenEnabled) return;
    if (wounding) {
        raiseTint();
        if (showDamageDirection) {
            // No increment in the header: when `pointAt` returns false it has removed entry `i`,
            // and the next entry has moved into that place.
            for (i = 0; i < enemiesDamageList.size();)
                if (pointAt(enemiesDamageList[i])) ++i;
        } else {
            // Nothing would ever expire the entries, and the tint would stay: they go at once.
            for (const damageInfo& attacker : enemiesDamageList)
                destroyIcons(attacker);
            enemiesDamageList.clear();
        }
        if (enemiesDamageList.empty()) {
            wounding = false;
            healWounds = true;
        }
    }
    if (healWounds) fadeTint();
}

/// Towards the share of health lost, never above `maxAlphaDamage`.
void damageScreenSystem::raiseTint() {
    const float alpha = damageImage->color.a;
    // With 30 of 100 health left, 0.7 is lost. From alpha 0.2, a frame of 0.02 s at speed 5 goes a
    // tenth of the way, to 0.25. An alpha above the lost share moves down in the same manner.
    const float lost = 1 - healtManager->getCurrentHealthAmount() / healtManager->getMaxHealthAmount();
    damageImage->setAlpha(alpha >= maxAlphaDamage ? maxAlphaDamage
                                                  : lerp(alpha, lost, Clock::frameTime() * fadeToDamageColorSpeed));
}

bool damageScreenSystem::pointAt(damageInfo& attacker) {
    // The attacker has left the scene. After `removeAt` the reference `attacker` no longer stands
    // for this entry, so the method returns without touching it again.
    if (!attacker.enemy) {
        destroyIcons(attacker);
        enemiesDamageList.removeAt(i);
        return false;
    }
    // A player hurt by its own object gets no direction; such an entry only runs out its time.
    if (attacker.enemy != object) {
        screenPoint = projectToHud(*mainCamera, attacker.enemy->position(), usingScreenSpaceCamera);
        targetOnScreen = insideHud(screenPoint, usingScreenSpaceCamera);
        if (targetOnScreen) {
            if (attacker.damageDirection->isActiveSelf()) attacker.damageDirection->setActive(false);
            if (showDamagePositionWhenEnemyVisible) {
                if (!attacker.damagePosition->isActiveSelf()) attacker.damagePosition->setActive(true);
                placeOnHud(*attacker.damagePositionRectTransform, screenPoint, usingScreenSpaceCamera,
                           mainCanvasSizeDelta, halfMainCanvasSizeDelta);
            }
        } else {
            if (!attacker.damageDirection->isActiveSelf()) {
                attacker.damageDirection->setActive(true);
                attacker.damagePosition->setActive(false);
            }
            // The arrow stays at the centre and turns; a point behind the camera is projected mirrored.
            Vec2 centred;
            // Here the projected point is a fraction of the canvas: (0.75, 0.5) on 1920 by 1080
            // becomes (1440, 540), and less the half size (480, 0). In the other case it is in
            // screen pixels, so half the screen is taken off instead.
            if (usingScreenSpaceCamera) {
                centred = scaled(screenPoint.xy(), mainCanvasSizeDelta) - halfMainCanvasSizeDelta;
            } else {
                screenCenter = {appSettings().screenWidth / 2.0f, appSettings().screenHeight / 2.0f, 0};
                centred = screenPoint.xy() - screenCenter.xy();
            }
            if (screenPoint.z < 0) centred = -centred;
            // The quarter turn is taken off because the unturned arrow points up while `atan2`
            // counts from the right. A point at (480, 0) gives 0, so the arrow turns by -90
            // degrees and points right.
            angle = std::atan2(centred.y, centred.x) - pi / 2;
            attacker.damageDirection->setRotation(Quat::euler(0, 0, angle * 57.29578f));
        }
    }
    // Hit at 12 s with a wait of 3 s, the entry goes in the first step after 15 s, unless a new
    // hit has moved `woundTime` on.
    if (Clock::now() > attacker.woundTime + timeToStartToHeal) {
        destroyIcons(attacker);
        enemiesDamageList.removeAt(i);
        return false;
    }
    return true;
}

void damageScreenSystem::fadeTint() {
    // A constant loss per second: alpha 0.6 at speed 0.3 is gone after about 2 s. Only then is the
    // root hidden and the healing ended.
    damageImage->setAlpha(damageImage->color.a - Clock::frameTime() * fadeToTransparentSpeed);
    if (damageImage->color.a > 0) return;
    damageScreen->setActive(false);
    healWounds = false;
}

} // namespace game
