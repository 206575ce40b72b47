#pragma once

#include "game.h"

namespace platform {
class Light;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class playerWeaponSystem;
class playerWeaponsManager;

/// A light carried as a weapon whose clip is its battery. On, it looks where the camera looks while the weapon is held
/// ready, spends rounds at a fixed rate, goes out when the clip runs dry or the weapon reloads, and comes back on by
/// itself once there are rounds again. It has a normal and a high intensity.
class flashlight : public Component {
public:
    // The light.

    Ref<SceneObject> mainLight;
    Ref<Light> mainFlashlight; ///< The light on `mainLight` when empty.
    float lightRotationSpeed = 10;
    bool useHighIntentity = false;
    float highIntensityAmount = 0;

    // Its battery.

    bool infiniteEnergy = false;
    float useEnergyRate = 0; ///< Seconds between two uses.
    int amountEnergyUsed = 0; ///< Rounds a use.
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerWeaponSystem> weaponManager; ///< The one on this object when empty.

    // Sounds.

    bool useSound = false;
    Asset<SoundClip> turnOnSound;
    Asset<SoundClip> turnOffSound;
    Ref<SoundSource> mainAudioSource; ///< This object's when empty.

    // State.

    bool isActivated = false;
    bool reloading = false; ///< Went out for lack of rounds.
    bool highIntensityActivated = false;
    float lastTimeUsed = 0;
    Ref<Transform> mainCameraTransform;
    float originalIntensity = 0;
    Quat targetRotation;

    void setFlashlightState(bool state);
    void changeFlashLightState() { setFlashlightState(!isActivated); }
    /// These leave `mainLight` as it is.
    void turnOn();
    void turnOff();
    void setHighIntensity() { changeLightIntensity(true); }
    void setOriginalIntensity() { changeLightIntensity(false); }
    void changeLightIntensity(bool state);
    void playSound(bool state);

    void onStart() override;
    void onFrame() override;

private:
    void aimLight();
    void spendEnergy();
    void comeBackOn();
};

} // namespace game
