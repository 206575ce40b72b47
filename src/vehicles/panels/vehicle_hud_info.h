#pragma once

#include "game.h"

namespace platform {
class Slider;
class Text;
struct Texture;
} // namespace platform

namespace game {

class inputActionManager;
class vehicleHUDManager;

/// The vehicle part of one player's HUD, reached through the player's pause menu. It hands its bars to the vehicle
/// that the player drives, lists that vehicle's controls in the controls menu, and offers commands on that vehicle to
/// menu buttons and wired events.
class vehicleHUDInfo : public Component {
public:
    /// What a driven vehicle binds: the same references as the panel's fields of these names.
    struct vehicleHUDElements {
        Ref<Slider> vehicleHealth;
        Ref<Slider> vehicleBoost;
        Ref<Slider> vehicleFuel;
        Ref<Slider> vehicleAmmo;
        Ref<Text> weaponName;
        Ref<Text> ammoInfo;
        Ref<SceneObject> healthContent;
        Ref<SceneObject> energyContent;
        Ref<SceneObject> ammoContent;
        Ref<SceneObject> fuelContent;
        Ref<SceneObject> vehicleCursor;
        Ref<Text> currentSpeed;
        Ref<SceneObject> speedContent;
        Asset<Texture> defaultVehicleCursor;
        Color defaultVehicleCursorColor = Color::clear;
        Vec2 defaultVehicleCursorSize;
    };

    // The panel.

    Ref<SceneObject> playerHUD;  ///< The walking HUD, hidden while riding.
    Ref<SceneObject> vehicleHUD; ///< Shown while driving a vehicle that shows it.
    Ref<Slider> vehicleHealth;
    Ref<Slider> vehicleBoost;
    Ref<Slider> vehicleFuel;
    Ref<Slider> vehicleAmmo;
    Ref<Text> weaponName;
    Ref<Text> ammoInfo;
    Ref<SceneObject> healthContent;
    Ref<SceneObject> energyContent; ///< Of the boost bar.
    Ref<SceneObject> ammoContent;
    Ref<SceneObject> fuelContent;
    Ref<SceneObject> vehicleCursor;
    Asset<Texture> defaultVehicleCursor;
    Color defaultVehicleCursorColor = Color::clear;
    Vec2 defaultVehicleCursorSize;
    Ref<SceneObject> speedContent;
    Ref<Text> currentSpeed;
    Ref<SceneObject> vehicleControlsMenu;
    /// The template row: a text as its first child, and a text below its second child.
    Ref<SceneObject> vehicleControlsMenuElement;
    Ref<Transform> vehicleWeaponsSwipePosition; ///< Centre of the touch swipe that aims vehicle weapons.
    Ref<SceneObject> freeInteractionDeviceCursor;
    bool useBlurUIPanel = true;
    vehicleHUDElements hudElements;
    Ref<SceneObject> currentVehicle;   ///< The vehicle the player drives.
    List<Ref<SceneObject>> actionList; ///< The rows of the controls menu.
    Ref<vehicleHUDManager> currentVehicleHUDManager;

    void setControlList(Ref<inputActionManager> manager);
    void openOrCloseControlsMenu(bool state);
    /// The menu's close button.
    void closeControlsMenu();
    void setCurrentVehicleHUD(Ref<SceneObject> vehicle);
    const vehicleHUDElements& getHudElements() const { return hudElements; }
    Ref<SceneObject> getVehicleCursor() const { return hudElements.vehicleCursor; }
    Ref<Transform> getVehicleWeaponsSwipePosition() const { return vehicleWeaponsSwipePosition; }
    void setFreeInteractionDeviceCursorActiveState(bool state);

    // Commands on the driven vehicle; each does nothing unless one is driven and whole.

    void destroyCurrentVehicle();
    void damageCurrentVehicle(float damageAmount);
    void takeEnergyCurrentVehicle(float energyAmount);
    void takeFuelCurrentVehicle(float fuelAmount);
    void giveHealthCurrentVehicle(float healthAmount);
    void giveEnergyCurrentVehicle(float energyAmount);
    void giveFuelCurrentVehicle(float fuelAmount);
    void setInfiniteHealthCurrentVehicleState(bool state);
    void setInfiniteEnergyCurrentVehicleState(bool state);
    void setInfiniteFuelCurrentVehicleState(bool state);
    void setInfiniteStatCurrentVehicleState(bool state);

    void onStart() override;

private:
    Ref<vehicleHUDManager> drivenVehicle() const;
    void addControlRow(const std::string& name, const std::string& key);
};

} // namespace game
