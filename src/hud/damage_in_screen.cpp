/*
 * Shows amounts of damage and healing by one of two routes. With `useUIDamageNumber` an amount
 * goes to the hub under the id that `onStart` got from it; otherwise `showScreenInfo` clones a
 * text, starts `moveNumber` on it and adds it to `numbersList`. From then on the sequence moves
 * the text while `onFrame` turns and fades it. Either side may destroy it: `onFrame` drops entries
 * whose text is gone, and stops the sequence of a text it removes itself. `onStart` has to run
 * before the first number.
 */
#include "hud/damage_in_screen.h"

#include "foundation/scene/game_manager.h"
#include "hud/damage_on_screen_info_system.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/ui/text.h"

namespace game {

RECORD(damageInScreen::healthNumber, FIELDS(meshNumber, numberTransform), CODE_ONLY(movementRoutine));
COMPONENT(damageInScreen,
          FIELDS(showScreenInfoEnabled, useUIDamageNumber, targetTransform, damageOnScreenInfoManager,
                 mainCameraTransform, mainCamera, playerCameraSceneObject, damageNumberTemplate, numbersParent,
                 damageColor, healColor, useRandomColor, (randomColorAlpha, "", 0, 1), (fadeSpeed, "alpha/s"),
                 (maxRadiusToInstantiate, "m"), textSize, followCameraRotation, useProjectileDirection,
                 useRandomDirection, removeWhenFade, (movementSpeed, "m/s")),
          STATE(damageOnScreenId, pauseDamageInScreen, numbersList), METHODS(pauseOrPlayDamageInScreen));

damageNumberLook damageNumberLookOf(float amount, bool damage, bool useRandomColor, float randomColorAlpha,
                                    Color damageColor, Color healColor) {
    // Whole numbers from 1 up; below, one decimal, and never less than a tenth for a change that happened.
    if (amount > 0 && amount < 0.1f) amount = 0.1f;
    // An amount of 0.04 has become 0.1 here and 12.6 is shown without decimals, while 0 is not
    // raised and takes one decimal.
    damageNumberLook look{damage ? damageColor : healColor, numberText(amount, amount >= 1 ? 0 : 1)};
    // A random colour no longer tells damage from healing, so the sign does.
    if (useRandomColor) {
        look.color = {Random().value(), Random().value(), Random().value(), randomColorAlpha};
        look.text.insert(look.text.begin(), damage ? '-' : '+');
    }
    return look;
}

// Setting up.

void damageInScreen::onStart() {
    if (!targetTransform) targetTransform = object;
    if (useUIDamageNumber) {
        if (!damageOnScreenInfoManager) damageOnScreenInfoManager = findComponent<damageOnScreenInfoSystem>();
        // The id is the key for later calls to the hub. Without a hub there is none, and
        // `showScreenInfo` then drops the amount.
        if (damageOnScreenInfoManager) damageOnScreenId = damageOnScreenInfoManager->addNewTarget(targetTransform);
        return;
    }
    if (!numbersParent) {
        numbersParent = createObject("Numbers Parent", object);
        numbersParent->setLocalPosition(Vec3::zero);
        numbersParent->setLocalRotation(Quat::identity);
    }
    // With a player camera given, nothing is looked up and `mainCameraTransform` stays as it was
    // set.
    if (!playerCameraSceneObject) {
        if (const auto manager = findComponent<gameManager>()) mainCamera = manager->getMainCamera();
        if (mainCamera) mainCameraTransform = mainCamera->object;
    }
}

// Showing a number.

void damageInScreen::showScreenInfo(float amount, bool damage, Vec3 direction, float healthAmount) {
    if (!showScreenInfoEnabled || pauseDamageInScreen) return;
    if (useUIDamageNumber) {
        if (damageOnScreenInfoManager)
            damageOnScreenInfoManager->setDamageInfo(damageOnScreenId, amount, damage, direction, healthAmount);
        return;
    }
    const Ref<SceneObject> shown = clone(damageNumberTemplate, numbersParent->position(), Quat::identity, numbersParent);
    // Spreads numbers that come close together. With a random direction they part by their
    // movement and start at the parent itself.
    if (!useRandomDirection) shown->setPosition(shown->position() + Random().insideUnitSphere() * maxRadiusToInstantiate);
    turnToCamera(*shown);

    auto number = Shared<healthNumber>::make();
    number->numberTransform = shown;
    number->meshNumber = shown->getInChildren<WorldText>();
    const damageNumberLook look =
        damageNumberLookOf(amount, damage, useRandomColor, randomColorAlpha, damageColor, healColor);
    if (number->meshNumber) {
        number->meshNumber->setColor(look.color);
        number->meshNumber->setText(look.text);
        number->meshNumber->fontSize = float(textSize);
    }
    // The handle is kept so that `onFrame` can stop the movement. The sequence holds the record
    // too, which therefore outlives its removal from the list while the sequence runs.
    number->movementRoutine = startSequence(moveNumber(number, damage, direction));
    numbersList.add(number);
}

void damageInScreen::turnToCamera(SceneObject& turned) const {
    if (!mainCameraTransform) return;
    const Vec3 toCamera = mainCameraTransform->position() - turned.position();
    // A number exactly at the camera has no direction to look in and keeps its rotation.
    if (toCamera.squaredLength() > 0) turned.setRotation(Quat::look(toCamera));
}

Sequence damageInScreen::moveNumber(Shared<healthNumber> number, bool damage, Vec3 direction) {
    const Ref<Transform> moved = number->numberTransform;
    const Vec3 up = object->up();
    Vec3 target = moved->localPosition() + up;
    if (useRandomDirection) target = moved->localPosition() + Vec3{Random().range(-1, 1), Random().range(-1, 1), 0};
    // The length of `direction` counts as well as its course: a longer vector moves the target
    // further. Heals ignore it.
    if (useProjectileDirection && damage) target += direction;

    // In this case `target` serves as a direction and not as a place: (0.5, 1, 0) at speed 2 moves
    // the number by (0.02, 0.04, 0) in a frame of 0.02 s.
    if (removeWhenFade && useRandomDirection) {
        // Drifts in its own axes until the fade takes it.
        while (moved) {
            moved->moveLocally(target * (Clock::frameTime() * movementSpeed));
            co_await nextFrame();
        }
        co_return;
    }
    co_await moveCloserThan(moved, target, false);
    if (!removeWhenFade && useRandomDirection) {
        destroy(moved);
        co_return;
    }
    // The number may have been destroyed while the sequence waited, so it is tested again before
    // its position is read.
    if (!moved) co_return;
    // One up and then three down ends about two below the start. With `removeWhenFade` the number
    // rests there until `onFrame` finds it faded.
    co_await moveCloserThan(moved, moved->localPosition() - up * 3, true);
    if (!removeWhenFade && moved) destroy(moved);
}

Sequence damageInScreen::moveCloserThan(Ref<Transform> number, Vec3 target, bool ease) {
    // The rise moves at an even speed, the fall eases in; both end within 0.1 m.
    while (number && distance(number->localPosition(), target) > 0.1f) {
        const float step = Clock::frameTime() * movementSpeed;
        const Vec3 at = number->localPosition();
        // At speed 2 and 0.02 s the step is 0.04: the rise covers 0.04 m, the fall 4% of what is
        // left, so 0.12 m from 3 m away but 0.04 m from 1 m. The fall only draws nearer to its
        // target, which is why the loop ends at a distance.
        number->setLocalPosition(ease ? lerp(at, target, step) : moveToward(at, target, step));
        co_await nextFrame();
    }
}

// Turning and fading, every frame.

void damageInScreen::onFrame() {
    if (!showScreenInfoEnabled || useUIDamageNumber || numbersList.empty()) return;
    if (followCameraRotation) {
        // The parent comes first, because turning it turns the numbers under it as well.
        turnToCamera(*numbersParent);
        for (const auto& number : numbersList)
            if (number->numberTransform) turnToCamera(*number->numberTransform);
    }
    for (int i = 0; i < numbersList.size();) {
        healthNumber& number = *numbersList[i];
        // The sequence has finished and destroyed the text. The index stays, since the next entry
        // moves into this place.
        if (!number.numberTransform) {
            number.movementRoutine.stop();
            numbersList.removeAt(i);
            continue;
        }
        if (number.meshNumber) number.meshNumber->color.a -= Clock::frameTime() * fadeSpeed;
        // A number without a text has nothing to fade and goes at once. Without `removeWhenFade`
        // alpha may pass below 0, and the end of the movement removes the number.
        if (removeWhenFade && (!number.meshNumber || number.meshNumber->color.a <= 0)) {
            number.movementRoutine.stop();
            destroy(number.numberTransform);
            numbersList.removeAt(i);
            continue;
        }
        ++i;
    }
}

} // namespace game
