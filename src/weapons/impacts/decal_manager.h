#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class SoundClip;
class TerrainCollider;
} // namespace platform

namespace game {

/// The scene's impact table: what a projectile's impact on each kind of surface sounds and looks like. An entry's place
/// in the list is its surface index; -1 says that nothing tells the surface, -2 that it is terrain, resolved by the
/// texture under the impact. The placing operations are class-wide, so that a projectile needs no reference to the
/// component: the one that starts last copies its settings there before its first frame.
class decalManager : public Component {
public:
    /// Surface index of an object that says nothing about its surface.
    static constexpr int noSurface = -1;
    /// Surface index of terrain, resolved by texture at the moment of impact.
    static constexpr int terrainSurface = -2;

    /// One kind of surface.
    struct impactInfo {
        std::string name;        ///< Offered by the editor's surface choosers.
        std::string surfaceName; ///< A label only.
        Asset<SoundClip> impactSound;
        Ref<SceneObject> scorch; ///< The decal's template.
        float scorchScale = 0;   ///< Factor on the placed decal's local scale; 0 until the scene sets it.
        bool fadeScorch = false;
        float timeToFade = 0; ///< The fade's speed, in alpha a second, despite its name.
        Ref<SceneObject> impactParticles;
        bool checkTerrain = false; ///< It stands for the terrain texture layer `terrainTextureIndex`.
        int terrainTextureIndex = 0;
        bool useNoise = true; ///< Impacts on it make noise that AI hears.
    };

    // Settings.

    bool fadeDecals = false; ///< The projectile's own scorches fade away.
    float fadeSpeed = 0;     ///< Alpha a second.
    List<impactInfo> impactListInfo;
    /// Carries an audio source and a `destroySceneObject`.
    Ref<SceneObject> projectileImpactSoundTemplate;

    /// Whether impacts on that surface make noise; false for -1, -2 and anything else outside the table.
    bool surfaceUseNoise(int surfaceIndex) const;

    // Class-wide, as the manager that started last left them.

    /// "Decal Parent": where loose decals, sounds, particles and stuck projectiles gather. One for each scene.
    static Ref<Transform>& decalParent() { return classWide().decalParent; }
    static bool fadeDecalsValue() { return classWide().fadeDecals; }
    static float fadeSpeedValue() { return classWide().fadeSpeed; }
    /// The list of the manager that started last, not a copy: empty until one starts.
    static const List<impactInfo>& impactListInfoValue();
    static Ref<SceneObject> projectileImpactSoundTemplateObject() { return classWide().impactSoundTemplate; }

    // Placing impacts. Nothing here searches the scene.

    /// The surface index that the object itself tells, through a `decalTypeInformation`, a body-part or vehicle-part
    /// receiver, or a terrain; otherwise -1.
    static int checkIfHasDecalImpact(Ref<SceneObject> objectToCheck);
    /// Plays, lays and spawns the entry's sound, decal and particles where the projectile hit. False when the index
    /// names no entry, so that the projectile places its own instead.
    static bool setImpactDecal(int impactIndex, Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage,
                               float projectileRayDistance, LayerMask projectilelayer);
    /// The texture layer that weighs most at that point of the terrain; 0 when all weigh nothing. The cell is clamped
    /// to the terrain's weight map.
    static int GetMainTexture(Vec3 playerPos, Ref<TerrainCollider> terrain);
    /// A projectile's own scorch, which never lands on a body part.
    static void setScorch(Quat rotation, Ref<SceneObject> scorch, const RayHit& hit, Ref<SceneObject> collision);
    /// A table entry's decal, which may land on a body part.
    static void setScorchFromList(Quat rotation, Ref<SceneObject> scorch, const RayHit& hit, Ref<SceneObject> collision,
                                  float scorchScale, bool fadeScorch, float timeToFade);
    /// Makes a placed decal follow what it lies on: a body, a vehicle, a door leaf, or an object that asks for it.
    static void setScorchParent(Ref<SceneObject> objectDetected, Ref<SceneObject> newScorch, Vec3 impactPosition);
    /// Lays a projectile on the surface and makes it follow what it stuck in; always true.
    static bool placeProjectileInSurface(Quat rotation, Ref<SceneObject> projectile, const RayHit& hit,
                                         Ref<SceneObject> objectToDamage, bool attachToLimbs);
    /// Keeps its world placement.
    static void setImpactSoundParent(Ref<SceneObject> newImpactSound);

    /// A new "Impact Sound" under the decal parent that plays the clip once, at the pitch of the time scale, and goes
    /// when it ends: a copy of `soundTemplate`, or without one a bare source. Nothing without a clip.
    static void playImpactSound(Vec3 position, Asset<SoundClip> clip, Ref<SceneObject> soundTemplate);

    void onStart() override;

private:
    struct ClassWide {
        Ref<Transform> decalParent;
        bool fadeDecals = false;
        float fadeSpeed = 0;
        Ref<decalManager> table;
        Ref<SceneObject> impactSoundTemplate;
    };
    static ClassWide& classWide() { return appWide<ClassWide>(); }

    /// A decal or projectile at the hit, lying on the surface with the heading that `rotation` gives it.
    static void layOnSurface(Ref<SceneObject> placed, Quat rotation, const RayHit& hit);
    /// The first terrain entry for the texture under the projectile; -2 when there is none.
    static int terrainEntry(Vec3 position, Ref<SceneObject> terrainObject);
    /// The ray that finds the surface, from 0.7 behind the projectile along its forward.
    static RayHit surfaceBehind(Ref<SceneObject> projectile, float length, LayerMask mask);
};

/// Says which entry of the scene's impact table an object's surface is.
class decalTypeInformation : public Component {
public:
    List<std::string> impactDecalList; ///< The table's names, for the editor's chooser.
    int impactDecalIndex = 0;
    std::string impactDecalName; ///< The editor's choice; not read in play.
    bool getImpactListEveryFrame = false;
    bool parentScorchOnThisObject = false; ///< Decals laid on it become its children.
    bool showGizmo = false;
    Color gizmoLabelColor;
    Ref<decalManager> impactDecalManager;

    int getDecalImpactIndex() const { return impactDecalIndex; }
    bool isParentScorchOnThisObjectEnabled() const { return parentScorchOnThisObject; }
    /// Authoring: the table's names and an empty last slot.
    void getImpactListInfo();
    /// Called by the editor when the component changes; the surface has nothing to work out again.
    void updateComponent() {}
    /// The editor's drawing: outside play, with `getImpactListEveryFrame`, the names are read anew.
    void drawGizmos();
};

/// The names of the scene's impact table and an empty last slot, for the surface choosers of the editor. It keeps the
/// manager it finds in `manager`; with none it leaves `names` alone.
void fillImpactNames(Ref<decalManager>& manager, List<std::string>& names);

} // namespace game
