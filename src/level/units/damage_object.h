#pragma once

#include "game.h"
#include "level/units/direction.h"
#include "platform/animation/clip.h"

namespace game {

/// The attacks that the fighter and its enemies know by their animation trigger.
namespace attackNamed {
inline constexpr std::string_view grab = "GRABCOMBOGRAB";
inline constexpr std::string_view grabHit1 = "GRABCOMBOHIT1";
inline constexpr std::string_view grabHit2 = "GRABCOMBOHIT2";
inline constexpr std::string_view grabFinish = "GRABCOMBOHIT3KNOCK";
inline constexpr std::string_view flurry = "GrabCombo";
inline constexpr std::string_view magicKick = "MAGICKICK";
inline constexpr std::string_view runningKick = "RunningKick";
} // namespace attackNamed

/// One attack of the fighter, of an enemy or of a weapon.
struct DamageObject {
    std::string animTrigger; ///< Without one the attack is not started.
    int damage = 0;
    float duration = 1;          ///< Seconds until the attacker is ready again.
    float comboResetTime = 0.5f; ///< Seconds after that in which a chain still goes on.
    float forwardForce = 0;      ///< The speed at which the attacker lunges.
    float knockBackForce = 0;    ///< The speed given to a training dummy.
    std::string hitSFX;
    bool knockDown = false;
    bool slowMotionEffect = false;
    bool DefenceOverride = false; ///< It cannot be blocked.
    bool isGroundAttack = false;  ///< It reaches an enemy that lies on the ground.

    // The hit box: its width and height, and how far ahead of and above the attacker's feet its centre is.
    float CollSize = 0;
    float collDistance = 0;
    float collHeight = 0;

    // Notes for the designer.
    bool Zoom = false;
    Asset<AnimationClip> animationClip;
    float animationSpeed = 1;
    float hitTime = 0;

    Ref<SceneObject> inflictor;

    DamageObject() = default;
    DamageObject(int damage, Ref<SceneObject> inflictor) : damage(damage), inflictor(inflictor) {}

    bool is(std::string_view trigger) const { return animTrigger == trigger; }
    bool isGrabHit() const { return is(attackNamed::grabHit1) || is(attackNamed::grabHit2); }
    /// The enemy is still held after it.
    bool holdsEnemy() const { return is(attackNamed::grab) || isGrabHit(); }

    /// The object of each collider in the hit box, which is `depth` deep.
    List<Ref<SceneObject>> objectsInBox(Vec3 feet, DIRECTION facing, float depth, LayerMask layers) const;
};

/// A second base class for a component that blows can strike.
template <class T>
class IDamagable {
public:
    virtual void Hit(Shared<T> attack) = 0;

protected:
    ~IDamagable() = default;
};

/// False when the target has nothing that takes hits.
bool strike(Ref<SceneObject> target, Shared<DamageObject> attack);

} // namespace game
