#pragma once

#include "game.h"
#include "level/units/weapon.h"
#include "platform/render/renderer.h"

namespace game {

/// A weapon that lies about for enemies, as the first child of a trigger tagged "Knife" or "Stone". Anyone else who
/// picks it up only uses it up.
class WeaponPickup : public Component {
public:
    Shared<Weapon> weapon = Shared<Weapon>::make();
    std::string ANim_Trigger = "PickUpRock";
    std::string SFX;
    Ref<SceneObject> pickupEffect;
    float pickUpRange = 1;
    Ref<MeshRenderer> mesh;

    void OnPickup(Ref<SceneObject> picker);
    void GiveWeaponToPlayer(Ref<SceneObject> picker);

    void onStart() override { mesh = object->getInChildren<MeshRenderer>(); }
};

} // namespace game
