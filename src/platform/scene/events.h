#pragma once

#include "platform/data/type.h"
#include "platform/scene/component.h"

#include <functional>

namespace platform {

/// A list of subscribers in code. It may be changed while it is raised; a subscription ends with its owner.
template <class... Args>
class Signal {
public:
    void subscribe(Ref<Component> owner, std::function<void(Args...)> call) {
        subscribers.removeWhere([](const Subscriber& subscriber) { return !subscriber.owner; });
        subscribers.add({owner, std::move(call)});
    }
    template <class T>
    void subscribe(T* owner, void (T::*method)(Args...)) {
        subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    /// Ends all of this owner's subscriptions.
    void unsubscribe(Ref<Component> owner) {
        subscribers.removeWhere([&](const Subscriber& subscriber) { return subscriber.owner == owner; });
    }
    bool empty() const { return subscribers.empty(); }

    /// Calls those who were subscribed when it was raised.
    void operator()(Args... args) const {
        for (const Subscriber& subscriber : List<Subscriber>(subscribers))
            if (subscriber.owner) guarded(subscriber.owner.get(), "a subscription", [&] { subscriber.call(args...); });
    }

private:
    struct Subscriber {
        Ref<Component> owner;
        std::function<void(Args...)> call;
    };

    List<Subscriber> subscribers;
};

/// One wired call. In content: [path, "method" or "Type.method", optional fixed argument].
struct EventEntry {
    RefBase target;
    const Method* method = nullptr;
    /// Of the method's parameter type. Without one the method gets the caller's argument.
    std::shared_ptr<void> fixedArgument;
};

class EventListBase {
public:
    List<EventEntry> entries;

    int wiredCount() const { return entries.size(); }
    /// Wires a listed method of an object or component from code, as content would.
    void wire(RefBase target, std::string_view method, MessageArgument fixedArgument = {});

protected:
    /// In order; entries whose target is gone are skipped.
    void raise(Argument argument) const;
};

/// Calls that scenes wire up. Code can `subscribe` too; those come after the wired ones and are not cloned.
template <class... Arg>
class Event : public EventListBase, public Signal<Arg...> {
public:
    static_assert(sizeof...(Arg) <= 1);
    static constexpr const Type* argumentType{typeOf<Arg>...};

    void operator()(Arg... argument) const {
        // A wired call may destroy the record that holds this list.
        const Signal<Arg...> subscribers = *this;
        raise(Argument{argumentOf(argument)...});
        subscribers(argument...);
    }
};

using EventList = Event<>;

} // namespace platform
