#pragma once

#include "hud/pickups/player_pickup_icon_manager.h"
#include "platform/ui/image.h"

namespace game {

/// The picture on the marker that a player's HUD keeps over a pickup; empty when it keeps none over it. `managers`
/// is the player's object that carries the pickup icons.
inline Ref<RawImage> markerPicture(Ref<SceneObject> managers, Ref<SceneObject> pickup) {
    const auto& markers = managers->get<playerPickupIconManager>()->pickUpIconList;
    const int marker = markers.indexWhere([&](const pickUpIconInfo& icon) { return icon.target == pickup; });
    return marker < 0 ? nullptr : markers[marker].texture->get<RawImage>();
}

} // namespace game
