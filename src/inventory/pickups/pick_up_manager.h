#pragma once

#include "game.h"

namespace platform {
struct Texture;
} // namespace platform

namespace game {

class playerPickupIconManager;

/// The scene's one pickup registry: the catalogue of pickup kinds and their templates, which chests and drops read,
/// and the hub that gives every pickup an icon on every player's screen.
class pickUpManager : public Component {
public:
    /// A kind of pickup, as designers name it.
    struct pickUpElementInfo {
        /// One template of the kind.
        struct pickUpTypeElementInfo {
            std::string Name;
            Ref<SceneObject> pickUpObject; ///< The template.
            Asset<Texture> pickupIcon;
        };

        std::string pickUpType; ///< Compared without regard to case.
        List<pickUpTypeElementInfo> pickUpTypeList;
        bool useGeneralIcon = false;
        Asset<Texture> generalIcon;
    };

    /// The icon that one pickup has on every player's screen.
    struct pickUpIconInfo {
        int ID = 0;
        Ref<SceneObject> target;
        bool paused = false;
    };

    List<pickUpElementInfo> mainPickUpList;
    List<pickUpIconInfo> pickUpIconList;
    List<Ref<playerPickupIconManager>> playerPickupIconManagerList; ///< One a player.
    int currentID = 0; ///< The next icon's; never reused.

    /// Each player's icon manager registers itself when it is created. Pickups set up before miss it.
    void addNewPlayer(Ref<playerPickupIconManager> player);
    void setPickUpIcon(Ref<SceneObject> target, const std::string& pickupIconGeneralName,
                       const std::string& pickupIconName);
    /// Only the first record of the target.
    void removeTarget(Ref<SceneObject> target);
    void removeAtTarget(int objectID, int objectIndex);
    /// A player's icon manager found the target gone.
    void removeElementFromPickupListCalledByPlayer(int objectID);
    void setPauseState(bool state, Ref<SceneObject> iconObject);

    // Authoring.
    void addNewPickup();
    void addNewPickupToList(int index);
    void udpateComponent() {}

private:
    LISTS_PRIVATE(pickUpManager);

    Asset<Texture> iconFor(const std::string& pickupIconGeneralName, const std::string& pickupIconName) const;
    const List<Ref<playerPickupIconManager>>& players();
};

} // namespace game
