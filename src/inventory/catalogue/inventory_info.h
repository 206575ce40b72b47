#pragma once

#include "game.h"

namespace platform {
class Button;
struct Texture;
} // namespace platform

namespace game {

class IKWeaponSystem;
class inventoryMenuIconElement;

/// One object kind of the catalogue, or one inventory slot's content: a copy of a kind with the units held there.
/// Held through `Shared`, so a slot and the lists that point at it see one record. Two records hold the same kind when
/// their `inventorySceneObject`s are the same object.
struct inventoryInfo {
    std::string Name = "New Object";       ///< Weapons, equipping, the weapon bar and drop stacking match it exactly.
    Ref<SceneObject> inventorySceneObject; ///< The kind's identity, also copied into the examine view; none when empty.
    std::string objectInfo = "New Description";
    Asset<Texture> icon;
    int amount = 0;              ///< Units held in a slot, or given by a pickup or catalogue entry.
    int amountPerUnit = 0;       ///< Value of one unit used on a device or dropped; 0 or less counts as one.
    bool infiniteAmount = false; ///< Copied and saved; nothing decides by it.
    bool canBeUsed = false;
    bool canBeEquiped = false;
    bool canBeDropped = false;
    bool canBeCombined = false;
    bool isEquiped = false;
    bool isWeapon = false;
    Ref<IKWeaponSystem> IKWeaponManager; ///< Weapon kinds: the weapons manager's weapon of this `Name`.
    Ref<SceneObject> objectToCombine;    ///< The partner kind's identity object.
    Ref<SceneObject> combinedObject;     ///< Template whose `inventoryObject` carries the combination's result.
    std::string combinedObjectMessage;   ///< Shown when a combination succeeds.
    bool canBeDiscarded = false;
    Ref<Button> button;                            ///< The slot widget's button.
    Ref<inventoryMenuIconElement> menuIconElement; ///< The slot widget.
    Ref<SceneObject> inventoryObjectTemplate;      ///< Spawned in the world when units of this kind are dropped.

    inventoryInfo() = default;
    /// A copy starts without a widget and without a drop template.
    inventoryInfo(const inventoryInfo& other);
    inventoryInfo& operator=(const inventoryInfo& other) = default;

    /// Turns the record into an empty slot; its button, widget and template stay for the next content.
    void resetInventoryInfo();
    /// Whether it holds a kind, as an empty slot does not.
    bool hasKind() const { return bool(inventorySceneObject); }
};

/// A start-list entry of an inventory, or an entry that a save gave back: a catalogue kind by index with an amount.
struct inventoryListElement {
    std::string name; ///< The name that the slot will show.
    int amount = 0;
    bool infiniteAmount = false;
    std::string inventoryObjectName; ///< The kind's catalogue name, carried through saves.
    int elementIndex = 0;            ///< The kind's index in the catalogue.
    bool isEquipped = false;
    bool addInventoryObject = true; ///< Added at the start.
};

/// A slot record as the copy constructor makes it, shared from the start.
Shared<inventoryInfo> copyOf(const Shared<inventoryInfo>& kind);

} // namespace game
