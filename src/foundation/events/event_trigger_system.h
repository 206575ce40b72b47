#pragma once

#include "foundation/events/event_parameters.h"
#include "game.h"

namespace game {

/// A trigger box that sends messages or raises event lists when something enters or leaves it.
class eventTriggerSystem : public Component {
public:
    enum class triggerType { enter, exit, both };

    /// One thing to do when the box fires.
    struct eventInfo {
        std::string name;
        Ref<SceneObject> objectToCall;
        List<std::string> functionNameList;
        float secondsDelay = 0; ///< After the element before it.
        bool sendSceneObject = false;
        Ref<SceneObject> objectToSend;

        bool sendObjectDetected = false; ///< First hands over the object that fired the box.
        std::string sendObjectDetectedFunction;
        bool sendObjectDetectedByEvent = false;
        eventParameters::eventToCallWithSceneObject eventToSendObjectDetected;

        bool useEventFunction = false; ///< In place of the messages.
        EventList eventFunction;
        bool useBroadcastMessage = false; ///< To the target's children too, in place of `functionNameList`.
        List<std::string> broadcastMessageStringList;
    };

    List<eventInfo> eventList;
    List<eventInfo> enterEventList; ///< These two are for the type `both`.
    List<eventInfo> exitEventList;

    // Settings that replace those of every element.

    bool useSameFunctionInList = false;
    List<std::string> sameFunctionList;
    bool useSameObjectToCall = false;
    bool callThisObject = false;
    Ref<SceneObject> sameObjectToCall;
    bool dontUseDelay = false;
    bool useSameDelay = false;
    float generalDelay = 0; ///< Seconds.

    // What fires it. A contact needs the object, the tag or `justCallOnTrigger`.

    bool triggeredByButton = false; ///< Only `activateEvent` does.
    bool useObjectToTrigger = false;
    Ref<SceneObject> objectNeededToTrigger;
    bool useTagToTrigger = false;
    std::string tagNeededToTrigger;
    bool useTagList = false;
    List<std::string> tagList;
    bool justCallOnTrigger = false;
    bool callFunctionEveryTimeTriggered = false;
    triggerType triggerEventType = triggerType::enter;
    bool useLayerMask = false;
    LayerMask layerMask;
    bool triggerEventAtStart = false;
    bool setParentToNull = false;

    bool eventTriggered = false;
    Ref<SceneObject> objectDetected;
    bool isEnter = false;
    bool isExit = false;

    void activateEvent();
    void checkTriggerEventType(Ref<SceneObject> objectToCheck, triggerType trigger);
    void checkTriggerEventTypeByFunction();
    bool checkTag(Ref<SceneObject> objectToCheck) const;
    void stopEventRoutine() { eventRoutine.stop(); }
    Ref<SceneObject> getLastObjectDetected() const { return objectDetected; }
    Ref<SceneObject> getObjectToCall(Ref<SceneObject> defaultObjectToCall) const;

    // Set-up.

    void setSimpleFunctionByTag(std::string functionName, Ref<SceneObject> objectTocall, std::string tag);
    void addNewEvent() { eventList.add({}); }
    /// After that index.
    void InsertEventAtIndex(int index) { eventList.insert(index + 1, {}); }

    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override { checkContact(other, triggerType::enter); }
    void onTriggerExit(Ref<Collider> other) override { checkContact(other, triggerType::exit); }

private:
    bool isArmed() const { return !eventTriggered || callFunctionEveryTimeTriggered; }
    void checkContact(Ref<Collider> other, triggerType trigger);
    List<eventInfo> elementsToCall() const;
    Sequence callInTurn(List<eventInfo> elements);
    void callElement(const eventInfo& element);
    void sendFunctions(const List<std::string>& names, const eventInfo& element);
    /// Empty, with a warning, when the element has no target.
    Ref<SceneObject> targetOf(const eventInfo& element) const;

    SequenceHandle eventRoutine;
};

} // namespace game
