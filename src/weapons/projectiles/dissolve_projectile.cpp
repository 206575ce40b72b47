/*
 * Dissolves what the projectile hits and then removes both. The contact stops the projectile,
 * finds the whole object behind the touched collider, puts the dissolve shader on its materials
 * and sets objectToDissolveFound. From then on kindFrame raises the fade value until it passes its
 * limit. The target, its kind and its renderers are stored at the contact and read again by the
 * fade and the removal.
 */
#include "weapons/projectiles/dissolve_projectile.h"

#include "damage/health/character_damage_receiver.h"
#include "foundation/motor/player_controller.h"
#include "hud/outline_object_system.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "weapons/projectiles/contact.h"

namespace game {

ENUM(dissolveProjectile::typeObjectFound, vehicle, regularObject, npc);
COMPONENT(dissolveProjectile, BASE(projectileSystem),
          FIELDS(layer, shaderToApply, dissolveTexture, dissolveColor, (dissolveColorAlpha, "", 0, 1),
                 (timeToDestroyObject, "", 0), dissolveShaderFieldName, dissolveShaderTextureFieldName,
                 dissolveShaderColorFieldName, dissolveShaderAlphaColorFieldName, (dissolveSpeed, "1/s", 0),
                 (currentFadeValue, "", 0), projectileMesh),
          STATE(objectToDissolveFound, objectToDissolve, rendererParts, currentTypeObjectFound),
          METHODS(checkObjectDetected));

void dissolveProjectile::checkObjectDetected(Ref<Collider> collider) {
    if (!beginContact(*this, collider)) return;
    mainRigidbody->setKinematic(true);
    const Ref<SceneObject> touched = objectToDamage;
    // The layer is tested first because findObjectToDissolve also changes the projectile's parent.
    // If either test fails, the projectile stays stopped and visible, and no fade begins.
    if (layer.contains(touched->layer()) && findObjectToDissolve(touched)) {
        if (const Ref<outlineObjectSystem> outline = objectToDissolve->get<outlineObjectSystem>())
            outline->disableOutlineAndRemoveUsers();
        applyShader();
        objectToDissolveFound = true;
        // Its lifetime stands still from here, so that the fade decides when the projectile ends.
        projectilePaused = true;
        // Hides the mesh alone, since this component still has to run the fade.
        if (projectileMesh) projectileMesh->setActive(false);
    }
    checkProjectilesParent();
}

bool dissolveProjectile::findObjectToDissolve(Ref<SceneObject> touched) {
    // A first guess that the tests below may overwrite: a limb with both a body and a
    // characterDamageReceiver ends up as npc, not regularObject. A part whose character is empty
    // clears the target again, and the result is false.
    if (touched->get<RigidBody>()) {
        objectToDissolve = touched;
        currentTypeObjectFound = typeObjectFound::regularObject;
    }
    // A part of a character or a vehicle takes all of it away.
    if (const Ref<characterDamageReceiver> part = touched->get<characterDamageReceiver>()) {
        objectToDissolve = part->character;
        currentTypeObjectFound = typeObjectFound::npc;
        object->setParent(touched);
    } else if (const Ref<vehicleDamageReceiver> vehiclePart = touched->get<vehicleDamageReceiver>()) {
        objectToDissolve = vehiclePart->vehicle;
        currentTypeObjectFound = typeObjectFound::vehicle;
        // The projectile hangs on the whole vehicle here, but on the touched part in the case of a
        // character.
        object->setParent(vehiclePart->vehicle);
    }
    return static_cast<bool>(objectToDissolve);
}

void dissolveProjectile::applyShader() {
    // The fade walks this list rather than searching again, so it must hold the renderers of this
    // target alone.
    rendererParts.clear();
    for (const Ref<Renderer>& renderer : objectToDissolve->getAllInChildren<Renderer>()) {
        if (renderer->materials.empty()) continue;
        rendererParts.add(renderer);
        for (const Asset<Material>& material : renderer->ownMaterials()) {
            material->shader = shaderToApply;
            material->setTexture(dissolveShaderTextureFieldName, dissolveTexture);
            material->setColor(dissolveShaderColorFieldName, dissolveColor);
            material->setFloat(dissolveShaderAlphaColorFieldName, dissolveColorAlpha);
        }
    }
}

void dissolveProjectile::kindFrame() {
    if (objectToDissolveFound) fade();
}

void dissolveProjectile::fade() {
    // With a speed of 4, a start at 0 and 60 frames a second, each frame adds about 0.067, and the
    // 14th reaches 0.93, past the default limit of 0.9.
    currentFadeValue += Clock::frameTime() * dissolveSpeed;
    for (const Ref<Renderer>& renderer : rendererParts) {
        // A renderer may have been destroyed since the hit.
        if (!renderer) continue;
        for (const Asset<Material>& material : renderer->ownMaterials())
            material->setFloat(dissolveShaderFieldName, currentFadeValue);
    }
    // timeToDestroyObject is compared with the fade value, not with seconds. A limit above 1
    // changes nothing, as the fade ends at 1 anyway, and a starting value of 1 ends it in the
    // first frame.
    if (currentFadeValue >= 1 || currentFadeValue > timeToDestroyObject) {
        removeDissolved();
        destroyProjectile();
    }
}

void dissolveProjectile::removeDissolved() {
    // The target may have gone by other means during the fade; the caller still destroys the
    // projectile.
    if (!objectToDissolve) return;
    switch (currentTypeObjectFound) {
    case typeObjectFound::vehicle:
        if (const Ref<vehicleHUDManager> vehicle = objectToDissolve->get<vehicleHUDManager>())
            vehicle->destroyVehicleAtOnce();
        break;
    case typeObjectFound::npc:
        // With its camera rig and managers, which a controller knows of.
        if (const Ref<playerController> controller = objectToDissolve->get<playerController>())
            controller->destroyCharacterAtOnce();
        else
            destroy(objectToDissolve);
        break;
    case typeObjectFound::regularObject:
        destroy(objectToDissolve);
        break;
    }
}

} // namespace game
