/*
 * Declares a table of named event lists and one call for each kind of argument. A caller's name
 * and argument kind together select the entries that respond.
 */
#pragma once

#include "foundation/events/event_parameters.h"
#include "game.h"

namespace game {

/// Event lists that other objects raise by name. Every entry of that name and kind answers.
class remoteEventSystem : public Component {
public:
    // The switches are independent, so one entry can answer several kinds of call under the same
    // name.
    struct eventInfo {
        std::string Name;
        // On by default, so a new entry answers the plain call at once, while the other kinds must
        // be switched on.
        bool useRegularEvent = true;
        EventList eventToActive;
        bool useAmountOnEvent = false;
        eventParameters::eventToCallWithAmount eventToActiveAmount;
        bool useBoolOnEvent = false;
        eventParameters::eventToCallWithBool eventToActiveBool;
        bool useSceneObjectOnEvent = false;
        eventParameters::eventToCallWithSceneObject eventToActiveSceneObject;
        bool useTransformOnEvent = false;
        eventParameters::eventToCallWithTransform eventToActiveTransform;
    };

    // Names may repeat; matching entries are raised in list order.
    List<eventInfo> eventInfoList;

    void callRemoveEvent(std::string eventName);
    void callRemoveEventWithAmount(std::string eventName, float amount);
    void callRemoveEventWithBool(std::string eventName, bool state);
    void callRemoveEventWithSceneObject(std::string eventName, Ref<SceneObject> objectToSend);
    void callRemoveEventWithTransform(std::string eventName, Ref<Transform> transformToSend);

private:
    // Defined in the .cpp file, where its instantiations are, so code elsewhere must go through
    // the public methods.
    template <class... Arg>
    void raise(const std::string& eventName, bool eventInfo::*used, Event<Arg...> eventInfo::*event, Arg... argument);
};

} // namespace game
