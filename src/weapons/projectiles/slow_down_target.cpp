/*
 * Slows a marked character for a while and tints it meanwhile. The projectile looks for a
 * slowObject on what it hit, gets or adds a slowObjectsColor on the object that the mark names,
 * hands it the mark and starts it. That component sends the speed factor, moves the colours out
 * and back frame by frame, then sends the normal speed and destroys itself. Its four lists,
 * rendererParts, materialSlots, originalColor and transistionColor, share one index and must grow
 * together.
 */
#include "weapons/projectiles/slow_down_target.h"

#include "damage/health/character_damage_receiver.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "weapons/projectiles/contact.h"

namespace game {

COMPONENT(slowObject,
          FIELDS(objectToCallFunction, useCustomSlowSpeed, (customSlowSpeed, "", 0), useMeshesToIgnore, meshesToIgnore),
          STATE(objectsToIgnoreChildren),
          METHODS(getObjectToCallFunction, isUseCustomSlowSpeedEnabled, getCustomSlowSpeed, useMeshesToIgnoreEnabled,
                  checkChildsObjectsToIgnore));
COMPONENT(slowObjectsColor, FIELDS(setNormalVelocityString, setReducedVelocityString),
          STATE(slowColor, changeToSlow, changeToNormal, (slowDownDuration, "s", 0), (timer, "s", 0), rendererParts,
                originalColor, transistionColor, renderPartsStored, (slowValue, "", 0), slowObjectManager,
                objectToCallFunction),
          CODE_ONLY(i, j, currenRenderer));
COMPONENT(slowDownTarget, BASE(projectileSystem),
          FIELDS((slowDownDuration, "s", 0), slowObjectsColor, (slowValue, "", 0)));

// The mark on a character.

namespace {

void addWithDescendants(Ref<Transform> part, List<Ref<Transform>>& into) {
    // The part itself goes in before its children. Overlapping branches add a part twice, which
    // does not matter to a list that is only searched.
    into.add(part);
    for (const Ref<SceneObject>& child : part->children())
        addWithDescendants(child, into);
}

} // namespace

void slowObject::onStart() {
    // Comes before the early return because the projectile uses this reference without testing it,
    // whether or not meshes are ignored.
    if (!objectToCallFunction) objectToCallFunction = object;
    if (!useMeshesToIgnore) return;
    for (const Ref<Transform>& part : meshesToIgnore) {
        if (part) addWithDescendants(part, objectsToIgnoreChildren);
    }
}

bool slowObject::checkChildsObjectsToIgnore(Ref<Transform> part) const {
    return meshesToIgnore.contains(part) || objectsToIgnoreChildren.contains(part);
}

// The slow-down under way.

void slowObjectsColor::startSlowObject(Color newSlowColor, float newSlowValue, float newSlowDownDuration) {
    slowColor = newSlowColor;
    slowValue = newSlowValue;
    slowDownDuration = newSlowDownDuration;
    // A hit during the return phase goes back to the start of the tint phase, with the full
    // duration ahead.
    timer = 0;
    changeToSlow = true;
    changeToNormal = false;
    // The projectile hands over the mark that it hit, which may sit on another object than this one.
    if (!slowObjectManager) slowObjectManager = object->get<slowObject>();
    objectToCallFunction = slowObjectManager->getObjectToCallFunction();
    // Has to come before the message: a mark with a custom 0.5 sends 0.5, even if the projectile
    // brought 0.2.
    if (slowObjectManager->isUseCustomSlowSpeedEnabled()) slowValue = slowObjectManager->getCustomSlowSpeed();
    if (objectToCallFunction) objectToCallFunction->sendDown(setReducedVelocityString, slowValue);
    // A restart keeps the lists, and so the colours toward which they move.
    if (!renderPartsStored) storeRendererParts();
}

void slowObjectsColor::storeRendererParts() {
    // The colours may be read only once, before the first tint; a second reading would take tinted
    // colours for the original ones.
    renderPartsStored = true;
    const bool ignoring = slowObjectManager->useMeshesToIgnoreEnabled();
    for (const Ref<Renderer>& renderer : object->getAllInChildren<Renderer>()) {
        if (ignoring && slowObjectManager->checkChildsObjectsToIgnore(renderer->object)) continue;
        // The first material decides for the whole renderer, and its other slots are taken along.
        if (!renderer->materialAt(0).has("_Color")) continue;
        const List<Asset<Material>> materials = renderer->ownMaterials();
        for (int slot = 0; slot < materials.size(); ++slot) {
            // A renderer with two materials is entered twice, with slots 0 and 1.
            rendererParts.add(renderer);
            materialSlots.add(slot);
            originalColor.add(materials[slot]->color);
            transistionColor.add(slowColor);
        }
    }
}

void slowObjectsColor::onFrame() {
    timer += Clock::frameTime();
    tint();
    // A duration of 6 seconds gives 4.8 of tint and 1.2 of return. The timer starts again between
    // them, so each phase is measured from zero.
    if (changeToSlow && timer >= 0.8f * slowDownDuration) {
        timer = 0;
        changeToSlow = false;
        changeToNormal = true;
        // Each entry now heads for its own stored colour instead of the common slow colour.
        transistionColor = originalColor;
    }
    if (changeToNormal && timer >= 0.2f * slowDownDuration) endSlowDown();
}

void slowObjectsColor::tint() {
    for (int entry = 0; entry < rendererParts.size(); ++entry) {
        if (!rendererParts[entry]) continue;
        Color& color = rendererParts[entry]->ownMaterial(materialSlots[entry])->color;
        // Starts from the present colour, not the original, so the timer is the share of the
        // remaining gap closed in this frame: a tenth at 0.1 s, half at 0.5 s.
        color = lerp(color, transistionColor[entry], timer);
    }
}

void slowObjectsColor::endSlowDown() {
    for (int entry = 0; entry < rendererParts.size(); ++entry) {
        // Written exactly, because a short return phase can end before the blend arrives: a
        // duration of 2 leaves it only 0.4 s.
        if (rendererParts[entry]) rendererParts[entry]->ownMaterial(materialSlots[entry])->color = originalColor[entry];
    }
    if (objectToCallFunction) objectToCallFunction->sendDown(setNormalVelocityString);
    destroy(Ref<slowObjectsColor>(this));
}

// The projectile.

void slowDownTarget::touched(Ref<Collider> collider) {
    if (!beginContact(*this, collider)) return;
    Ref<SceneObject> target = objectToDamage;
    // The mark is looked for on the character, not on the limb. The character may be empty, hence
    // the test that follows.
    if (const Ref<characterDamageReceiver> part = target->get<characterDamageReceiver>()) target = part->character;
    if (const Ref<slowObject> mark = target ? target->get<slowObject>() : Ref<slowObject>{}) {
        // A second hit finds the running component and restarts it instead of stacking another.
        // The game:: prefix is needed because this class has a colour field of the same name,
        // which hides the type.
        const Ref<game::slowObjectsColor> slowDown = mark->getObjectToCallFunction()->getOrAdd<game::slowObjectsColor>();
        slowDown->slowObjectManager = mark;
        slowDown->startSlowObject(slowObjectsColor, slowValue, slowDownDuration);
    }
    // Reached without a mark too, so a hit on anything else also ends the projectile.
    disableBullet(currentProjectileInfo.impactDisableTimer);
}

} // namespace game
