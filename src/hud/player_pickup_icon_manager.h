#pragma once

#include "game.h"

namespace platform {
struct Texture;
} // namespace platform

namespace game {

class pickUpManager;

/// One player's pickup icons: one a pickup, made and dropped by the pickup registry. So far they are not placed over
/// their pickups.
class playerPickupIconManager : public Component {
public:
    struct iconInfo {
        int ID = 0;
        Ref<SceneObject> target;
        Ref<SceneObject> iconObject;
        bool paused = false;
    };

    Ref<SceneObject> pickupObjectIconParent;
    Ref<SceneObject> pickUpIconObject; ///< The icon's template; it shows the pickup's picture on its first image.
    bool showIconsActive = true;       ///< Off, new icons start hidden.
    bool showIconsPaused = false;
    List<iconInfo> pickUpIconList;
    Ref<pickUpManager> mainPickupManager; ///< The hub, found in the scene when it is left empty.

    /// Gives the target an icon with the hub's ID and picture.
    void setPickUpIcon(Ref<SceneObject> target, Asset<Texture> targetTexture, int objectID);
    void removeAtTargetByID(int objectID);
    /// The icon at that place in the list.
    void setPauseState(bool state, int index);

    void pauseOrResumeShowIcons(bool state) {
        showIconsPaused = state;
        if (pickupObjectIconParent) pickupObjectIconParent->setActive(!state);
    }

    /// Registers with the hub.
    void onCreate() override;
};

} // namespace game
