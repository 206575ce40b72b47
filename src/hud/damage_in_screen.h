#pragma once

#include "game.h"

namespace platform {
class Camera;
class WorldText;
} // namespace platform

namespace game {

class damageOnScreenInfoSystem;

/// Shows each damage and heal of its object as a number: a 3D text that rises, falls and fades by the object, or,
/// with `useUIDamageNumber`, a number on every player's HUD through the scene's hub.
class damageInScreen : public Component {
public:
    /// One live 3D number.
    struct healthNumber {
        Ref<WorldText> meshNumber;
        Ref<Transform> numberTransform;
        SequenceHandle movementRoutine;
    };

    // Settings.
    bool showScreenInfoEnabled = false;
    bool useUIDamageNumber = false;
    Ref<Transform> targetTransform; ///< Where the numbers belong; its own object when left empty.
    Ref<damageOnScreenInfoSystem> damageOnScreenInfoManager; ///< Found in the scene when left empty.
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;
    Ref<SceneObject> playerCameraSceneObject; ///< Without it, the scene's main camera.
    Ref<SceneObject> damageNumberTemplate;    ///< A `WorldText` in its children.
    Ref<Transform> numbersParent; ///< Made under the object when left empty; a breaking machine leaves it whole.
    Color damageColor = Color::red;
    Color healColor = Color::green;
    bool useRandomColor = false; ///< With a sign before the amount.
    float randomColorAlpha = 1;
    float fadeSpeed = 0; ///< Alpha lost per second.
    float maxRadiusToInstantiate = 0; ///< m around the parent where a number starts.
    int textSize = 40;
    bool followCameraRotation = false;
    bool useProjectileDirection = false; ///< Damage numbers move along the hit.
    bool useRandomDirection = false;
    bool removeWhenFade = false;
    float movementSpeed = 0; ///< m/s

    // Kept by the code.
    int damageOnScreenId = 0;
    bool pauseDamageInScreen = false;
    List<Shared<healthNumber>> numbersList;

    /// `amount` as it is, `damage` false for a heal, `direction` the hit's, `healthAmount` what is left after it.
    void showScreenInfo(float amount, bool damage, Vec3 direction, float healthAmount);
    void pauseOrPlayDamageInScreen(bool state) { pauseDamageInScreen = state; }

    void onStart() override;
    void onFrame() override;

private:
    Sequence moveNumber(Shared<healthNumber> number, bool damage, Vec3 direction);
    Sequence moveCloserThan(Ref<Transform> number, Vec3 target, bool ease);
    void turnToCamera(SceneObject& turned) const;
};

/// The colour and text of a number, as 3D and HUD numbers both show it.
struct damageNumberLook {
    Color color;
    std::string text;
};
damageNumberLook damageNumberLookOf(float amount, bool damage, bool useRandomColor, float randomColorAlpha,
                                    Color damageColor, Color healColor);

} // namespace game
