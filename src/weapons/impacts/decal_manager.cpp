#include "weapons/impacts/decal_manager.h"

#include "damage/health/character_damage_receiver.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "devices/doors/door_system.h"
#include "devices/effects/destroy_scene_object.h"
#include "devices/effects/fade_object.h"
#include "foundation/krv_utils.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "vehicles/core/vehicle_damage_receiver.h"

namespace game {

COMPONENT(decalManager, FIELDS(fadeDecals, (fadeSpeed, "alpha/s", 0), impactListInfo, projectileImpactSoundTemplate));
RECORD(decalManager::impactInfo,
       FIELDS(name, surfaceName, impactSound, scorch, (scorchScale, "", 0), fadeScorch, (timeToFade, "alpha/s", 0),
              impactParticles, checkTerrain, (terrainTextureIndex, "", 0), useNoise));

namespace {

/// Decals, particles and stuck projectiles sit this far off the surface, so that they do not flicker in it.
constexpr float surfaceOffset = 0.03f;
/// The surface ray starts this far behind the projectile, which has usually just passed the surface.
constexpr float rayStartBehind = 0.7f;

/// Of the door's leaves, the one nearest to the point; the first of equally near ones. Empty without leaves.
Ref<SceneObject> nearestLeaf(Ref<doorSystem> door, Vec3 point) {
    Ref<SceneObject> nearest;
    float nearestDistance = infinity;
    for (const auto& leaf : door->doorsInfo) {
        const float leafDistance = distance(leaf.doorMesh->position(), point);
        if (leafDistance < nearestDistance) {
            nearest = leaf.doorMesh;
            nearestDistance = leafDistance;
        }
    }
    return nearest;
}

/// A door's leaf, or the object itself when the door has none; empty when no door stands on it or above.
Ref<SceneObject> doorLeafOf(Ref<SceneObject> object, Vec3 point) {
    const auto door = object->getInParents<doorSystem>();
    if (!door) return nullptr;
    const auto leaf = nearestLeaf(door, point);
    return leaf ? leaf : object;
}

void fadeAway(Ref<SceneObject> decal, float speed) { decal->add<fadeObject>()->activeVanish(speed); }

} // namespace

void decalManager::onStart() {
    ClassWide& wide = classWide();
    if (!wide.decalParent) wide.decalParent = createObject("Decal Parent");
    wide.fadeDecals = fadeDecals;
    wide.fadeSpeed = fadeSpeed;
    wide.table = this;
    wide.impactSoundTemplate = projectileImpactSoundTemplate;
}

const List<decalManager::impactInfo>& decalManager::impactListInfoValue() {
    static const List<impactInfo> none;
    const Ref<decalManager>& table = classWide().table;
    return table ? table->impactListInfo : none;
}

bool decalManager::surfaceUseNoise(int surfaceIndex) const {
    // The noise emitter passes whatever index the hit object holds, which may be -1, -2 or stale.
    return surfaceIndex >= 0 && surfaceIndex < impactListInfo.size() && impactListInfo[surfaceIndex].useNoise;
}

int decalManager::checkIfHasDecalImpact(Ref<SceneObject> objectToCheck) {
    if (const auto surface = objectToCheck->get<decalTypeInformation>()) return surface->getDecalImpactIndex();
    if (const auto part = objectToCheck->get<characterDamageReceiver>()) return part->getDecalImpactIndex();
    if (const auto part = objectToCheck->get<vehicleDamageReceiver>()) return part->getDecalImpactIndex();
    if (objectToCheck->get<TerrainCollider>()) return terrainSurface;
    return noSurface;
}

bool decalManager::setImpactDecal(int impactIndex, Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage,
                                  float projectileRayDistance, LayerMask projectilelayer) {
    const Vec3 position = projectile->position();
    if (impactIndex == terrainSurface) impactIndex = terrainEntry(position, objectToDamage);
    const List<impactInfo>& table = impactListInfoValue();
    if (impactIndex < 0 || impactIndex >= table.size()) return false;
    // A copy: the sound's creation runs callbacks, which may change the table.
    const impactInfo entry = table[impactIndex];

    if (projectileImpactSoundTemplateObject())
        playImpactSound(position, entry.impactSound, projectileImpactSoundTemplateObject());
    if (entry.scorch) {
        if (const RayHit hit = surfaceBehind(projectile, projectileRayDistance, projectilelayer))
            setScorchFromList(projectile->rotation(), entry.scorch, hit, objectToDamage, entry.scorchScale,
                              entry.fadeScorch, entry.timeToFade);
    }
    if (entry.impactParticles) {
        if (const RayHit hit = surfaceBehind(projectile, projectileRayDistance, projectilelayer)) {
            const auto particles =
                clone(entry.impactParticles, hit.point + hit.normal * surfaceOffset, projectile->rotation());
            particles->setRotation(Quat::look(hit.normal, cross(projectile->forward(), hit.normal)));
            Ref<SceneObject> parent = decalParent();
            if (objectToDamage->get<RigidBody>())
                parent = objectToDamage;
            else if (const auto part = objectToDamage->get<vehicleDamageReceiver>())
                parent = part->vehicle;
            particles->setParent(parent);
        }
    }
    return true;
}

int decalManager::terrainEntry(Vec3 position, Ref<SceneObject> terrainObject) {
    // An object may name terrain as its surface without being one.
    const auto terrain = terrainObject->get<TerrainCollider>();
    if (!terrain) return terrainSurface;
    const int texture = GetMainTexture(position, terrain);
    const List<impactInfo>& table = impactListInfoValue();
    for (int i = 0; i < table.size(); i++)
        if (table[i].checkTerrain && table[i].terrainTextureIndex == texture) return i;
    return terrainSurface;
}

int decalManager::GetMainTexture(Vec3 playerPos, Ref<TerrainCollider> terrain) {
    const Vec3 corner = terrain->object->position();
    const Vec3 size = terrain->size();
    // Truncated toward zero, then kept on the map: a point just off the edge reads the edge.
    const int width = terrain->weightMapWidth();
    const int height = terrain->weightMapHeight();
    const int x = std::clamp(static_cast<int>((playerPos.x - corner.x) / size.x * width), 0, std::max(0, width - 1));
    const int z = std::clamp(static_cast<int>((playerPos.z - corner.z) / size.z * height), 0, std::max(0, height - 1));
    const List<float> weights = terrain->weightsAt(x, z);
    int heaviest = 0;
    float heaviestWeight = 0;
    for (int layer = 0; layer < weights.size(); layer++) {
        if (weights[layer] > heaviestWeight) {
            heaviest = layer;
            heaviestWeight = weights[layer];
        }
    }
    return heaviest;
}

void decalManager::setScorch(Quat rotation, Ref<SceneObject> scorch, const RayHit& hit, Ref<SceneObject> collision) {
    if (collision->get<characterDamageReceiver>()) return;
    const auto decal = clone(scorch);
    layOnSurface(decal, rotation, hit);
    setScorchParent(collision, decal, hit.point);
    if (fadeDecalsValue()) fadeAway(decal, fadeSpeedValue());
}

void decalManager::setScorchFromList(Quat rotation, Ref<SceneObject> scorch, const RayHit& hit,
                                     Ref<SceneObject> collision, float scorchScale, bool fadeScorch, float timeToFade) {
    const auto decal = clone(scorch);
    layOnSurface(decal, rotation, hit);
    setScorchParent(collision, decal, hit.point);
    decal->setLocalScale(decal->localScale() * scorchScale);
    if (fadeScorch) fadeAway(decal, timeToFade);
}

void decalManager::layOnSurface(Ref<SceneObject> placed, Quat rotation, const RayHit& hit) {
    placed->setRotation(rotation);
    placed->setPosition(hit.point + hit.normal * surfaceOffset);
    placed->setRotation(Quat::look(cross(placed->right(), hit.normal), hit.normal));
}

void decalManager::setScorchParent(Ref<SceneObject> objectDetected, Ref<SceneObject> newScorch, Vec3 impactPosition) {
    Ref<SceneObject> parent = decalParent();
    if (objectDetected->get<RigidBody>())
        parent = objectDetected;
    else if (const auto part = objectDetected->get<vehicleDamageReceiver>())
        parent = part->vehicle;
    else if (const auto leaf = doorLeafOf(objectDetected, impactPosition))
        parent = leaf;
    else if (const auto surface = objectDetected->get<decalTypeInformation>();
             surface && surface->isParentScorchOnThisObjectEnabled())
        parent = objectDetected;
    newScorch->setParent(parent);
}

bool decalManager::placeProjectileInSurface(Quat rotation, Ref<SceneObject> projectile, const RayHit& hit,
                                            Ref<SceneObject> objectToDamage, bool attachToLimbs) {
    layOnSurface(projectile, rotation, hit);
    if (objectToDamage->get<RigidBody>()) {
        const auto ragdoll = objectToDamage->get<ragdollActivator>();
        if (ragdoll && attachToLimbs) {
            Ref<SceneObject> nearest;
            float nearestDistance = infinity;
            for (const auto& part : ragdoll->getBodyPartsList()) {
                const float partDistance = distance(part.transform->position(), projectile->position());
                if (partDistance < nearestDistance) {
                    nearest = part.transform;
                    nearestDistance = partDistance;
                }
            }
            if (nearest) projectile->setParent(nearest);
        } else if (const auto part = objectToDamage->get<characterDamageReceiver>()) {
            projectile->setParent(part->character);
        } else {
            projectile->setParent(objectToDamage);
        }
    } else if (const auto part = objectToDamage->get<vehicleDamageReceiver>()) {
        projectile->setParent(part->vehicle);
    } else if (const auto leaf = doorLeafOf(objectToDamage, hit.point)) {
        projectile->setParent(leaf);
    } else {
        projectile->setParent(decalParent());
    }
    return true;
}

void decalManager::setImpactSoundParent(Ref<SceneObject> newImpactSound) { newImpactSound->setParent(decalParent()); }

void decalManager::playImpactSound(Vec3 position, Asset<SoundClip> clip, Ref<SceneObject> soundTemplate) {
    if (!clip) return;
    Ref<SceneObject> sound;
    if (soundTemplate) {
        sound = clone(soundTemplate, position, Quat::identity);
    } else {
        sound = createObject("Impact Sound");
        sound->setPosition(position);
        sound->add<SoundSource>();
        sound->add<destroySceneObject>();
    }
    const auto source = sound->get<SoundSource>();
    KRV_Utils::checkAudioSourcePitch(source);
    source->clip = clip;
    source->play();
    // The timer is read when the sound's first frame begins, so it lives as long as its clip.
    sound->get<destroySceneObject>()->setTimer(clip->length());
    sound->setName("Impact Sound");
    setImpactSoundParent(sound);
}

RayHit decalManager::surfaceBehind(Ref<SceneObject> projectile, float length, LayerMask mask) {
    const Vec3 forward = projectile->forward();
    return Physics::castRay(projectile->position() - forward * rayStartBehind, forward, length, mask);
}

} // namespace game
