#pragma once

#include "foundation/events/event_parameters.h"
#include "game.h"

namespace platform {
struct Texture;
struct SoundClip;
class RigidBody;
class SphereCollider;
} // namespace platform

namespace game {

class deviceStringAction;
class inventoryManager;
class inventoryObject;
class pickUpManager;
class pickUpsScreenInfo;
class playerWeaponsManager;
class powersAndAbilitiesSystem;
class vehicleHUDManager;

/// Something that a finder takes by touching it or by using it: the player, a vehicle with a driver, or a computer
/// character. It asks the finder's own systems how much they can take, hands that over, names it on the finder's HUD,
/// and is destroyed, or stays with the rest of its amount.
class pickUpObject : public Component {
public:
    enum class pickUpType { health, energy, ammo, inventory, jetpackFuel, weapon, inventoryExtraSpace, map, vehicleFuel,
                            attachment, power };
    enum class pickUpMode { trigger, button };

    // What it offers.

    pickUpType pickType = pickUpType::health;
    int amount = 0;             ///< Health points, energy, rounds, fuel or units.
    bool useAmountPerUnit = false;
    int amountPerUnit = 0;      ///< The offer is `amount` times this; an inventory object receives it too.
    bool useSecondaryString = false;
    std::string secondaryString; ///< The weapon of ammunition, weapons and attachments; the power of a power.
    bool useTertiaryString = false;
    std::string tertiaryString;  ///< The attachment's name.
    Asset<SoundClip> pickUpSound;

    // How it is taken.

    bool staticPickUp = false;          ///< Never moves: kinematic, with a trigger of radius 1.
    bool moveToPlayerOnTrigger = true;  ///< Flies to the finder before it is taken.
    pickUpMode pickUpOption = pickUpMode::trigger;
    bool canBeExamined = false;         ///< In button mode the first use only examines it.
    bool usableByAnything = false;
    bool usableByPlayer = true;
    bool usableByVehicles = true;
    bool usableByCharacters = false;
    float targetPositionOffset = 1.5f;  ///< Metres above the finder's origin that a flying pickup heads for.
    float distanceToByUsed = 1;         ///< Metres from that point at which a flying pickup is taken.

    // What the finder is shown.

    bool showPickupInfoOnTaken = true;
    bool usePickupIconOnTaken = false;
    Asset<Texture> pickupIcon;
    bool usePickupIconOnScreen = true;
    std::string pickupIconGeneralName; ///< The registry's kind; empty for the name of `pickType`.
    std::string pickupIconName;        ///< The entry within that kind.

    // Events.

    bool useEventOnTaken = false;
    EventList eventOnTaken;
    bool useEventOnRemainingAmount = false;
    EventList eventOnRemainingAmount; ///< A button pickup kept the rest of its amount.
    bool sendPickupFinder = false;
    eventParameters::eventToCallWithSceneObject sendPickupFinderEvent;

    // State. The finder is decided afresh at each finding and is not cleared afterwards.

    bool touched = false; ///< Flying to the finder.
    Ref<SceneObject> player;
    Ref<SceneObject> vehicle;
    Ref<SceneObject> npc;
    Ref<SceneObject> finder;
    bool finderIsPlayer = false;
    bool finderIsVehicle = false;
    bool finderIsCharacter = false;
    Ref<RigidBody> mainRigidbody;
    Ref<SphereCollider> mainSphereCollider; ///< The pickup trigger: the first sphere collider here or below.
    Ref<inventoryObject> inventoryObjectManager;
    Ref<inventoryManager> playerInventoryManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<powersAndAbilitiesSystem> powersAndAbilitiesManager;
    Ref<vehicleHUDManager> vehicleHUD;
    Ref<pickUpsScreenInfo> pickUpsScreenInfoManager;
    Ref<pickUpManager> mainPickupManager;
    Ref<SceneObject> currentGrabbedObject;
    Ref<deviceStringAction> deviceStringActionManager;
    Vec3 pickUpTargetPosition;
    bool examiningObject = false;
    bool storePickedWeaponsOnInventory = false; ///< A weapon pickup went into the inventory.
    int amountTaken = 0;           ///< What the last check granted of health, energy, ammunition or vehicle fuel.
    int inventoryAmountPicked = 0; ///< Units the inventory took at the last check.

    // Operations.

    /// Set-up; also for a pickup that a system spawns and needs ready at once.
    void getComponents();
    /// The finding step, for a collider in the trigger or one that another system hands over.
    void checkTriggerInfo(Ref<Collider> collider);
    /// Whether the finder may take it, and how much; stores inventory objects and attachments already.
    bool checkIfCanBePicked();
    void pickObject();
    void pickObjectByButton();
    void cancelPickObject();
    /// Stores its inventory object in the player's inventory.
    bool tryToPickUpObject();
    void setPickUpAmount(int amountToSet);
    void setNewAmount(int amountToSet);
    /// Copies the amounts into the inventory object; the argument is not read.
    void setAmount(int amountToSet);
    Ref<SphereCollider> getPickupTrigger() const { return mainSphereCollider; }
    /// Gives the trigger back after a grab or an attraction switched it off.
    void activateObjectTrigger();
    void setFinderType(bool isPlayer, bool isVehicle, bool isCharacter);
    float getAmountPicked() const;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override { checkTriggerInfo(other); }
    void onContactEnter(const Contact& contact) override;

private:
    LISTS_PRIVATE(pickUpObject);

    // Set-up.
    void setUpIcon();
    void getInventoryInfo();
    void hideDeviceLabelOnTrigger();

    // Finding.
    bool findPlayer(Ref<Collider> collider);
    bool findVehicle(Ref<Collider> collider);
    bool findCharacter(Ref<Collider> collider);
    void startTaking();
    void flyToFinder();

    // The check, by kind.
    bool isUsableByFinder() const;
    Ref<SceneObject> finderObject() const;
    bool checkAmmo();
    bool checkWeaponForPlayer();
    bool checkWeaponForCharacter();
    bool checkAttachment();
    bool checkPower();

    // Taking, by kind. Each gives false when the pickup stays.
    bool giveAmount(float offered);
    void giveAmmo(int rounds);
    bool giveInventoryObject();
    bool giveWeapon();
    bool keepsRest(bool hasRest);
    void report(const std::string& message);
    void consume();

    void playPickupSound();
    void checkIfGrabbed();
    void checkEventOnTaken();
    void showRecieveInfo(const std::string& message);
    void checkEventOnRemainingAmount();
};

} // namespace game
