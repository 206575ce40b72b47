#pragma once

#include "hud/pickups/player_pickup_icon_manager.h"
#include "platform/ui/image.h"

#include <string>
#include <vector>

namespace game {

/// The pictures, by name, that the marker a player's HUD keeps over a pickup draws: the kind's own picture, and the
/// template's plain plus as long as it has not given way to it. Empty when the HUD keeps no marker over the pickup.
/// `managers` is the player's object that carries the pickup icons.
inline std::vector<std::string> markerPictures(Ref<SceneObject> managers, Ref<SceneObject> pickup) {
    const auto& markers = managers->get<playerPickupIconManager>()->pickUpIconList;
    const int marker = markers.indexWhere([&](const pickUpIconInfo& icon) { return icon.target == pickup; });
    if (marker < 0) return {};
    const Ref<SceneObject> place = markers[marker].texture;
    std::vector<std::string> drawn;
    const Ref<Image> plain = place->get<Image>();
    if (plain && plain->isEnabled() && plain->picture) drawn.push_back(plain->picture->name);
    const Ref<RawImage> own = place->get<RawImage>();
    if (own && own->isEnabled() && own->texture) drawn.push_back(own->texture->name);
    return drawn;
}

} // namespace game
