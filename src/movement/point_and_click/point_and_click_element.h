#pragma once

#include "game.h"

namespace game {

class playerNavMeshSystem;

/// On a collider: something to click, and where the character stands to use it.
class pointAndClickElement : public Component {
public:
    enum class typeOfObject { device, vehicle, friend_, enemy };

    bool elementEnabled = true;
    typeOfObject elementType = typeOfObject::device;
    Ref<SceneObject> objectToUse;
    bool followObjectToUsePosition = false;
    EventList activateElementEvent;
    EventList deactivateElementEvent;

    // The panel.
    bool useElementTextInfo = false;
    std::string elementTextInfo;
    bool useCustomElementName = false; ///< For a device without a label.
    std::string customElementName;
    bool useOnOffDeviceState = false; ///< Once it is started, the panel offers to cancel.
    bool isPickup = false;            ///< Using it destroys the element.
    bool activePanelAfterStopUse = false;
    bool disablePanelAfterUse = false;

    // Where to stand.
    Ref<Transform> positionForNavMesh;
    bool useFrontRearPositionForNavMesh = false; ///< On the side that the player comes from.
    Ref<Transform> frontPositionForNavMesh;
    Ref<Transform> rearPositionForNavMesh;
    bool useCustomElementMinDistance = false;
    float customElementMinDistance = 0;

    bool showGizmo = false;
    Color gizmoColor = Color::white;
    float gizmoRadius = 0.3f;

    bool usingElement = false;

    /// Ignored before the start.
    void setElementEnabledState(bool state);
    void usePointAndClickElement();
    void removeElement() { destroy(object); }
    void setCurrentPlayerNavMeshSystem(Ref<playerNavMeshSystem> player) { currentPlayerNavMeshSystem = player; }

    std::string getPointAndClickElementTextInfo() const { return elementTextInfo; }
    Ref<SceneObject> getElementToUse() const { return objectToUse; }
    Ref<Transform> getPositionForNavMesh(Vec3 playerPosition) const;
    bool isDevice() const { return elementType == typeOfObject::device; }
    bool isFriend() const { return elementType == typeOfObject::friend_; }
    bool isEnemy() const { return elementType == typeOfObject::enemy; }
    bool checkIfRemove() const { return isPickup; }

    void onStart() override;
    void onFrame() override;

private:
    void drawPlace(Ref<Transform> place) const;

    Ref<Transform> objectToFollow;
    Ref<Collider> mainCollider;
    Ref<playerNavMeshSystem> currentPlayerNavMeshSystem;
    bool elementInstantiated = false;
};

} // namespace game
