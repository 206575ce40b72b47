/*
 * Spawns drifting text icons over a character while it sleeps and removes them when it wakes.
 * `setSleepState` switches this: true takes the sedation time from `healthManager`, false destroys
 * the icons. While active, `onFrame` adds an icon when one is due, then hands the entries of
 * `sleepIconList` to `moveIcon`, whose false result takes an entry out. The icons share
 * `transitionColor`, so their colour follows the sleep and not their own age.
 */
#include "hud/state_icons/sleeping_state_icon_system.h"

#include "damage/health/health.h"
#include "foundation/scene/game_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace game {

RECORD(sleepingStateIconSystem::sleepIconInfo, STATE(iconTransform, (spawnTime, "s"), meshText));
COMPONENT(sleepingStateIconSystem,
          FIELDS(sleepIcon, (movementSpeed, "/s", 0), (lifeTime, "s", 0), (increaseSizeSpeed, "/s"),
                 (maxNumberOfIconsAtTime, "", 0), (spawnRate, "s", 0), (verticalSpeed, "m"),
                 (horizontalMovementAmount, "m"), (horizontalMovementSpeed, "radians/s"), spawnPosition,
                 (spawnPositionOffset, "m"), changeTextColorToDuration, startColor, endColor, healthManager,
                 parentToAttach, (localOffset, "m")),
          STATE(sleepStateActive, (sleepDuration, "s"), sleepIconList, (lastTimeSpawn, "s"), posTargetX, posTarget,
                directionToCamera, mainCameraTransform, (transitionColor, "", 0)),
          METHODS(setSleepState));

void sleepingStateIconSystem::onStart() {
    if (const auto manager = findComponent<gameManager>(); manager && manager->getMainCamera())
        mainCameraTransform = manager->getMainCamera()->object;
    if (!parentToAttach) return;
    object->setParentLocal(parentToAttach);
    // Set after the parent, since the offset is measured in the parent's space.
    object->setLocalPosition(localOffset);
}

void sleepingStateIconSystem::setSleepState(bool state) {
    sleepStateActive = state;
    if (!state) {
        // The list holds the references needed to destroy the icons, so it is cleared only
        // afterwards.
        for (const sleepIconInfo& icon : sleepIconList)
            if (icon.iconTransform) destroy(icon.iconTransform);
        sleepIconList.clear();
        return;
    }
    transitionColor = 0;
    sleepDuration = healthManager->getCurrentSedateDuration();
}

void sleepingStateIconSystem::onFrame() {
    if (!sleepStateActive) return;
    if (Clock::now() > lastTimeSpawn + spawnRate && sleepIconList.size() < maxNumberOfIconsAtTime) spawnIcon();
    // After a removal the index stays, since the next entry has moved into that place.
    for (int index = 0; index < sleepIconList.size();) {
        if (moveIcon(sleepIconList[index]))
            ++index;
        else
            sleepIconList.removeAt(index);
    }
    // With 10 s of sleep, a frame of 0.02 s adds 0.002, so the value reaches about 1 after 10 s. A
    // duration of 0 is kept out, as it is the divisor.
    if (changeTextColorToDuration && sleepDuration > 0) transitionColor += Clock::frameTime() / sleepDuration;
}

void sleepingStateIconSystem::spawnIcon() {
    const Vec3 at = spawnPosition->position() + Vec3::up * spawnPositionOffset;
    const Ref<SceneObject> icon = clone(sleepIcon, at, sleepIcon->rotation(), spawnPosition);
    const Ref<WorldText> text = icon->getInChildren<WorldText>();
    if (text) text->setColor(startColor);
    sleepIconList.add({.iconTransform = icon, .spawnTime = Clock::now(), .meshText = text});
    lastTimeSpawn = Clock::now();
}

bool sleepingStateIconSystem::moveIcon(sleepIconInfo& icon) {
    const Ref<Transform> moved = icon.iconTransform;
    if (!moved) return false;
    // A sway across the icon's right and a steady rise, eased towards.
    posTargetX = std::sin(Clock::now() * horizontalMovementSpeed) * horizontalMovementAmount;
    // The target starts from the present position each frame, so the icon never settles on it and
    // the offsets act as speeds: `verticalSpeed` 1 with `movementSpeed` 0.5 rises about 0.5 m a
    // second.
    posTarget = moved->position() + moved->right() * posTargetX + Vec3::up * verticalSpeed;
    moved->setPosition(lerp(moved->position(), posTarget, Clock::frameTime() * movementSpeed));
    if (Clock::now() - icon.spawnTime > lifeTime) {
        destroy(moved);
        return false;
    }
    moved->setLocalScale(moved->localScale() + Vec3::one * (increaseSizeSpeed * Clock::frameTime()));
    if (mainCameraTransform) {
        directionToCamera = moved->position() - mainCameraTransform->position();
        moved->setRotation(Quat::look(directionToCamera));
    }
    if (changeTextColorToDuration && sleepDuration > 0 && icon.meshText)
        icon.meshText->setColor(lerp(startColor, endColor, transitionColor));
    return true;
}

} // namespace game
