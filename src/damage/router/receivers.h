#pragma once

// How the router finds the component that takes an effect.

#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game::receivers {

using BodyPart = characterDamageReceiver;
using VehiclePart = vehicleDamageReceiver;
using Vehicle = vehicleHUDManager;

template <class T>
Ref<T> on(Ref<SceneObject> target) {
    return target ? target->get<T>() : nullptr;
}

inline bool hasOwner(const Component&) { return true; }
inline bool hasOwner(const BodyPart& part) { return bool(part.healthManager); }
inline bool hasOwner(const VehiclePart& part) { return bool(part.hudManager); }

/// Calls the first of `Receivers` that the target has, and tells whether there was one. A part without an owner
/// swallows the call.
template <class... Receivers>
bool callFirst(Ref<SceneObject> target, auto&& call) {
    const auto offer = [&](auto receiver) {
        if (receiver && hasOwner(*receiver)) call(*receiver);
        return bool(receiver);
    };
    return (offer(on<Receivers>(target)) || ...);
}

/// The answer of the first of `Receivers` that the target has, else an empty `Answer`.
template <class Answer, class... Receivers>
Answer askFirst(Ref<SceneObject> target, auto&& ask) {
    Answer answer{};
    callFirst<Receivers...>(target, [&](auto& receiver) { answer = ask(receiver); });
    return answer;
}

template <class... Receivers>
bool holdsForAny(Ref<SceneObject> target, auto&& test) {
    return (askFirst<bool, Receivers>(target, test) || ...);
}

/// Joins lambdas, for receivers that name an operation differently.
template <class... Calls>
struct ByType : Calls... {
    using Calls::operator()...;
};
template <class... Calls>
ByType(Calls...) -> ByType<Calls...>;

} // namespace game::receivers
