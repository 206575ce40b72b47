#pragma once

#include "inventory/chests/pick_up_content.h"
#include "platform/physics/rigid_body.h"

namespace game {

/// Throws a set of pickups around itself a while after a scene event calls for it, and may then remove itself.
class dropPickUpSystem : public Component {
public:
    using dropPickUpTypeElementInfo = pickUpContentEntry;
    struct dropPickUpElementInfo {
        std::string pickUpType; ///< The registry kind's name, shown to authors.
        int typeIndex = 0;      ///< Within the registry's kinds.
        List<dropPickUpTypeElementInfo> dropPickUpTypeList;
    };

    bool dropPickupsEnabled = true;
    List<dropPickUpElementInfo> dropPickUpList;
    bool randomContent = false;
    List<pickUpManager::pickUpElementInfo> managerPickUpList; ///< A copy of the registry's kinds, made by authoring.
    float dropDelay = 0; ///< Seconds.
    bool destroyAfterDropping = false;
    bool setPickupScale = false;
    float pickUpScale = 0;
    float maxRadiusToInstantiate = 1; ///< Metres around the drop point.
    Vec3 pickUpOffset;                ///< Metres along its own right, up and forward.
    float extraForceToPickup = 5;
    float extraForceToPickupRadius = 5; ///< Metres.
    ForceMode forceMode = ForceMode::impulse;
    bool showGizmo = false;

    /// For scene event lists: drops the whole content again after `dropDelay`.
    void createDropPickUpObjects();
    /// The drop offset in world axes.
    Vec3 getOffset() const;

    // Authoring.
    void getManagerPickUpList();
    void updateComponent() {}

    void onFrame() override;

private:
    LISTS_PRIVATE(dropPickUpSystem);

    Sequence createDropPickUpObjectsRoutine();
    void throwPickUp(Ref<SceneObject> pickUp, int quantity);
};

} // namespace game
