#pragma once

#include "game.h"
#include "hud/markers/screen_objectives_system.h"

namespace platform {
class Camera;
} // namespace platform

namespace game {

class mapCreator;
class menuPause;

/// One player's screen markers: an icon over each marked object in view, and an arrow at the screen's edge turned
/// towards it when it is not. Weapons and powers mark what they lock on to here; the hub adds the map's markers.
class playerScreenObjectivesSystem : public Component {
public:
    using objectiveInfo = screenObjectivesSystem::objectiveInfo;

    // Settings.
    bool showObjectivesActive = true;
    float iconOffset = 0.9f; ///< Fraction of the half canvas (or half screen) within which edge arrows stay.
    Ref<Transform> objectiveIconParent;
    Ref<Transform> player; ///< Distances are measured from it; the hub compares its object.
    Ref<Camera> mainCamera;
    Ref<screenObjectivesSystem> screenObjectivesManager; ///< Found in the scene when left empty.
    Ref<menuPause> pauseManager;                         ///< Source of the main canvas.

    // Kept by the code.
    bool showObjectivesPaused = false; ///< Set by the pause switch.
    List<Shared<objectiveInfo>> objectiveList;
    Ref<mapCreator> mapCreatorManager; ///< Found when first needed.

    // Working state of a step.
    Vec3 currenMapObjectPosition;
    float currentDistace = 0; ///< m
    Vec3 screenPoint;
    bool targetOnScreen = false;
    Vec3 screenCenter;
    float angle = 0; ///< radians
    float cos = 0;
    float sin = 0;
    float m = 0;
    Vec2 screenBounds;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;

    // Marking, by weapons, powers and vehicle weapons.

    void addElementToPlayerList(Ref<SceneObject> obj, bool addMapIcon, bool useCloseDistance, float radiusDistance,
                                bool showOffScreen, bool showMapWindowIcon, bool showDistanceInfo,
                                const std::string& objectiveIconName, bool useCustomObjectiveColor,
                                Color objectiveColor, bool removeCustomObjectiveColor, int buildingIndex,
                                float iconOffset, bool addIconOnRestOfPlayers);
    bool objectAlreadyOnList(Ref<SceneObject> objectToCheck) const;
    /// The first own marker of the object, here, at the hub and at the other players; nothing when there is none.
    void removeElementFromListByPlayer(Ref<SceneObject> objectToCheck);
    void removeElementFromListByPlayer(Shared<objectiveInfo> objectiveListElement);

    // What the hub tells this player.

    /// Makes this player's widget from the kind's template and keeps a copy of the record.
    void addElementToList(const objectiveInfo& newObjectiveToAdd, Ref<SceneObject> screenIconTemplate, int objectID);
    void removeElementFromList(int objectID);
    void pauseOrResumeShowObjectives(bool state);

    void onCreate() override;
    void onStart() override;
    void onStep() override;

private:
    /// False when the marker went, which ends the step.
    bool placeMarker(const Shared<objectiveInfo>& marker);
    void showOnScreen(objectiveInfo& marker);
    void showAtEdge(objectiveInfo& marker);
    /// The edge point towards `centred`, the projected point less the screen's centre, and the turn of the arrow.
    Vec2 edgePoint(Vec2 centred, Vec2 bounds);
    void addMapIcon(Ref<SceneObject> obj, int buildingIndex);
};

} // namespace game
