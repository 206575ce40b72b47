#pragma once

#include "game.h"

namespace platform {
class Camera;
class RawImage;
class Widget;
} // namespace platform

namespace game {

class health;
class menuPause;

/// Tints the player's view red when hurt, the more the less health is left, and points to each attacker: an arrow
/// from the screen's centre while it is out of view, a mark at its place while it is in view. The tint fades once no
/// attacker has hit for a while. It sits beside the player's `health`, whose damage message names the attacker.
class damageScreenSystem : public Component {
public:
    /// One attacker.
    struct damageInfo {
        Ref<SceneObject> enemy;
        Ref<SceneObject> damageDirection; ///< The arrow.
        Ref<SceneObject> damagePosition;  ///< The mark.
        float woundTime = 0;              ///< s on the game clock of its last hit.
        Ref<Widget> damagePositionRectTransform;
    };

    // Settings.
    bool damageScreenEnabled = false; ///< Master switch of the work each step.
    Ref<menuPause> pauseManager;      ///< Source of the main canvas.
    Ref<Camera> mainCamera;
    Ref<RawImage> damageImage;   ///< The full-screen tint.
    Ref<health> healtManager;    ///< The player's.
    Ref<SceneObject> damageScreen; ///< The tint's root; the attackers' icons are made under it.
    Ref<SceneObject> damageDirectionIcon; ///< Template of an attacker's arrow.
    Ref<SceneObject> damagePositionIcon;  ///< Template of an attacker's mark.
    Color damageColor = Color::red; ///< Set on the image before the first frame.
    float maxAlphaDamage = 0.6f;
    float fadeToDamageColorSpeed = 0; ///< Share of the way to the lost health's alpha, per second.
    float fadeToTransparentSpeed = 0; ///< Alpha lost per second while healing.
    float timeToStartToHeal = 0;      ///< s after an attacker's last hit before its icons go.
    bool showDamageDirection = false;
    bool showDamagePositionWhenEnemyVisible = false;
    bool showAllDamageDirections = false; ///< Keep one entry per attacker.
    bool usedByAI = false;                ///< On a computer character: nothing is done.

    // Kept by the code.
    List<damageInfo> enemiesDamageList;
    bool wounding = false;   ///< Hit: the tint rises or holds.
    bool healWounds = false; ///< The tint fades.

    // Working state of a step.
    int i = 0;
    int j = 0;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    Vec2 iconPosition2d;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    float angle = 0; ///< radians
    Vec3 screenCenter;

    /// One hit by `enemy`; `health` sends it by the name in its `damageFunction`.
    void setDamageDir(Ref<SceneObject> enemy);

    void onStart() override;
    void onStep() override;

private:
    void raiseTint();
    /// False when the entry went.
    bool pointAt(damageInfo& attacker);
    void fadeTint();
};

} // namespace game
