#pragma once

#include "game.h"

namespace game {

class externalShakeListManager;
class headBob;

/// Sends a named shake to the players near it. Scenes call it from event lists.
class externalCameraShakeSystem : public Component {
public:
    struct shakeTriggeredByActionInfo {
        std::string actionName;
        std::string shakeName;
        int nameIndex = 0;
        bool useShakeEvent = false;
        EventList eventAtStart;
        EventList eventAtEnd;
    };

    std::string externalShakeName;
    bool shakeUsingDistance = false; ///< It weakens to nothing at the edge of its range.
    float minDistanceToShake = 0;    ///< The range, in metres.
    LayerMask layer;
    bool useShakeListTriggeredByActions = false;
    List<shakeTriggeredByActionInfo> shakeTriggeredByActionList;
    bool useShakeEvent = false;
    EventList eventAtStart;
    EventList eventAtEnd;

    bool showGizmo = false;
    Color gizmoLabelColor = Color::black;
    int nameIndex = 0;
    List<std::string> nameList;

    Ref<SceneObject> currentPlayer;
    Ref<externalShakeListManager> externalShakeManager;
    float distancePercentage = 0; ///< The strength of the last shake sent, 0..1.

    void setCameraShake();
    void setCameraShakeByName(std::string shakeName);
    void setCameraShakeByAction(std::string actionName);
    /// From now on only this player is shaken.
    void setCurrentPlayer(Ref<SceneObject> player);
    /// Fills `nameList` with the names that can be chosen.
    void getExternalShakeList();

    void onFrame() override;

private:
    void shakeWithEvents(std::string shakeName, bool useEvents, EventList atStart, EventList atEnd);
    void shakePlayer(Ref<SceneObject> player, const std::string& shakeName);

    bool currentUseShakeEventValue = false;
    EventList currentEventAtStart;
    EventList currentEventAtEnd;
    Ref<headBob> headBobManager;
};

} // namespace game
