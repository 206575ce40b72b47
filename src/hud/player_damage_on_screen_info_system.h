#pragma once

#include "game.h"
#include "hud/damage_on_screen_info_system.h"

namespace platform {
class Camera;
class Image;
} // namespace platform

namespace game {

class menuPause;

/// One player's damage numbers: an anchor on the HUD over each damaged object in front of the camera, in which its
/// numbers rise and fall. A target that died goes once its last number has.
class playerDamageOnScreenInfoSystem : public Component {
public:
    using targetInfo = damageOnScreenInfoSystem::targetInfo;
    using damageNumberInfo = damageOnScreenInfoSystem::damageNumberInfo;

    // Settings.
    Ref<SceneObject> player; ///< The hub compares it.
    Ref<Transform> damageNumberParent;
    Ref<SceneObject> damageNumberTargetParent; ///< Template of an anchor.
    Ref<SceneObject> damageNumberText;         ///< Template of a number, a `Text`.
    Ref<Camera> mainCamera;
    bool showObjectivesActive = true;
    bool placeMarkAboveDamagedTargets = false;
    Ref<Image> markAboveDamagedTargets;
    bool useRandomDirection = false;
    bool useProjectileDirection = false;
    float movementSpeed = 0;           ///< Canvas units per second.
    float movementAmount = 0;          ///< Canvas units a number rises.
    float maxRadiusToInstantiate = 0;  ///< Canvas units around the anchor where a number starts.
    float downMovementAmount = 2;      ///< The fall after the rise, in rises.
    bool checkDistanceToTarget = false;
    float distanceMultiplierAmount = 0; ///< Canvas units less rise and radius per metre away.
    bool useRandomColor = false;
    float randomColorAlpha = 1;
    Color damageColor = Color::red;
    Color healColor = Color::green;
    Ref<menuPause> pauseManager;                               ///< Source of the main canvas.
    Ref<damageOnScreenInfoSystem> damageOnScreenInfoManager;   ///< Found in the scene when left empty.

    // Kept by the code.
    int damageOnScreenId = 0;
    bool showObjectivesPaused = false; ///< Skips the steps; nothing in the game sets it.
    List<Shared<targetInfo>> targetInfoList; ///< In the hub's order.

    // Working state of a step.
    Vec3 screenPoint;
    bool targetOnScreen = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;

    // What the hub tells this player.

    void addNewTarget(const targetInfo& newTarget);
    void setDamageInfo(int targetIndex, float amount, bool isDamage, Vec3 direction, float healthAmount);
    void removeElementFromList(int objectID);
    /// This player saw the target go: it goes here, at the hub and at every other player.
    void removeElementFromListByPlayer(int objectID);

    void onCreate() override;
    void onStart() override;
    void onStep() override;

private:
    /// False when the record went, so that the one taking its place is looked at next.
    bool placeAnchor(const Shared<targetInfo>& shared);
    Sequence moveNumber(Ref<Transform> target, Shared<damageNumberInfo> number, bool isDamage, Vec2 direction);
    Sequence moveCloserThan(Ref<Widget> number, Vec2 target);
};

} // namespace game
