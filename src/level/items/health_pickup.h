/*
 * The pickup measures the distance to fighters itself, so it needs no trigger.
 */
#pragma once

#include "game.h"

namespace game {

/// Heals a fighter who comes near.
class HealthPickup : public Component {
public:
    int RestoreHP = 1;
    std::string pickupSFX;
    Ref<SceneObject> pickupEffect;
    float pickUpRange = 1;
    // Filled once in onStart, so a fighter who appears later goes unnoticed.
    List<Ref<SceneObject>> Players;

    void AddHealthToPlayer(Ref<SceneObject> player);

    void onStart() override { Players = findAllWithTag("Player"); }
    void onLateFrame() override;
};

} // namespace game
