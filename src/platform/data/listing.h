#pragma once

// One listing per class, in its .cpp file and its own namespace, names what data may touch:
//
//   COMPONENT(timedGate, FIELDS(leaf, onOpened, (openSeconds, "s", 0, 60)), STATE(isOpen), METHODS(activateDevice));
//   COMPONENT(bigGate, BASE(timedGate), ORDER(-10), OVERLOAD(open, void), OVERLOAD(open, float));
//   RECORD(timedGate::Hinge, FIELDS(axis, limit));
//   ENUM(timedGate::Side, left, right);
//   ASSET(Texture, LOADER(loadTexture));             // std::shared_ptr<Texture> loadTexture(const std::string& name)
//   ASSET(Material, FOLDER("materials"), FIELDS(color));   // content/materials/NAME.json, or written in place
//
// FIELDS are settings, which scenes write. STATE is what the code keeps: it is cloned, saved and shown, and a scene
// that writes it fails to load. An entry is a name, or `(name, "unit", least, most)`, where the unit, the bounds or
// the upper bound may be left out; a number outside its bounds, or in a list or a vector outside them, fails to load,
// with the place and the range.
//
// A large class may keep the members of one concern in a record, `Swing swing;`, and list them in that concern's
// .cpp under the flat names that data spells:
//
//   CONCERN(timedGate, ALIAS(swingSeconds, swing.seconds, "s", 0), STATE_ALIAS(swingAngle, swing.angle, "degrees"));
//
// CODE_ONLY(cache, scratch) names public members that no data touches; any other public data member must be listed.
// Listed members are public, unless the class says `LISTS_PRIVATE(T);`. PROPERTIES(size) lists the member `size_`
// under the name "size", and takes notes as an entry does. A listed method takes no argument or one; its result is
// ignored.

#include "platform/data/asset.h"
#include "platform/data/content.h"
#include "platform/data/shared.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace platform::detail {

template <class Owner, class Pointer, class Parameter>
void invokeMethod(Entity& target, Method::Pointer erased, [[maybe_unused]] const void* argument) {
    const auto pointer = __builtin_bit_cast(Pointer, erased);
    if constexpr (std::is_void_v<Parameter>) {
        (static_cast<Owner&>(target).*pointer)();
    } else {
        // A copy: the method may change or destroy what the argument came from.
        (static_cast<Owner&>(target).*pointer)(Parameter(*static_cast<const Parameter*>(argument)));
    }
}

template <class Owner, class Parameter = void, class Pointer>
Method eraseMethod(const char* name, Pointer pointer) {
    const Type* parameter = nullptr;
    if constexpr (!std::is_void_v<Parameter>) parameter = typeOf<Parameter>;
    return {name, parameter, __builtin_bit_cast(Method::Pointer, pointer),
            &invokeMethod<Owner, Pointer, std::remove_cvref_t<Parameter>>};
}

template <class Result, class Owner, class... Parameter>
Method describeMethod(const char* name, Result (Owner::*pointer)(Parameter...)) {
    static_assert(sizeof...(Parameter) <= 1, "A listed method takes at most one argument");
    return eraseMethod<Owner, Parameter...>(name, pointer);
}

template <class Result, class Owner, class... Parameter>
Method describeMethod(const char* name, Result (Owner::*pointer)(Parameter...) const) {
    static_assert(sizeof...(Parameter) <= 1, "A listed method takes at most one argument");
    return eraseMethod<Owner, Parameter...>(name, pointer);
}

template <class Signature>
struct Overload;
template <class... Parameter>
struct Overload<void(Parameter...)> {
    template <class Result, class Owner>
    static auto of(Result (Owner::*pointer)(Parameter...)) {
        return pointer;
    }
};

Listing& addListing(const char* name);
void addFields(Listing& listing, std::initializer_list<Field> fields);
void addState(Listing& listing, std::initializer_list<Field> fields);
void addCodeOnly(Listing& listing, std::initializer_list<const char*> members);
void addMethods(Listing& listing, std::initializer_list<Method> methods);

/// The listing of T while it is being built, and the concerns that wait for it: files start in any order.
template <class T>
inline Listing* openListing = nullptr;
template <class T>
std::vector<void (*)(T*, Listing&)>& waitingConcerns() {
    static std::vector<void (*)(T*, Listing&)> concerns;
    return concerns;
}

template <class T>
void openFor(Listing& listing) {
    openListing<T> = &listing;
    for (const auto describe : waitingConcerns<T>())
        describe(nullptr, listing);
    waitingConcerns<T>().clear();
}

template <class T>
bool registerConcern(void (*describe)(T*, Listing&)) {
    if (openListing<T>)
        describe(nullptr, *openListing<T>);
    else
        waitingConcerns<T>().push_back(describe);
    return true;
}

template <class T>
bool registerComponent(const char* name, void (*describe)(T*, Listing&)) {
    Listing& listing = addListing(name);
    if constexpr (requires { new T; }) listing.makeComponent = []() -> Entity* { return new T; };
    listing.baseSlot = &listingOf<Component>;
    listing.callbacks = callbacksOf<T>();
    listing.ownStep = onStepOf<T>();
    listing.ownFrame = onFrameOf<T>();
    listing.ownLateFrame = onLateFrameOf<T>();
    describe(nullptr, listing);
    openFor<T>(listing);
    return (listingOf<T> = &listing);
}

template <class T>
bool registerRecord(const char* name, void (*describe)(T*, Listing&)) {
    Listing& listing = addListing(name);
    if constexpr (std::is_default_constructible_v<T>) {
        listing.makeRecord = [](const void* copyOf) -> std::shared_ptr<void> {
            // A clone shares its assets, so these need not be copyable.
            if constexpr (!std::is_base_of_v<Resource, T>)
                if (copyOf) return std::make_shared<T>(*static_cast<const T*>(copyOf));
            return std::make_shared<T>();
        };
    }
    if constexpr (requires(T record) { record.onLoaded(); })
        listing.onLoaded = [](void* record) { static_cast<T*>(record)->onLoaded(); };
    describe(nullptr, listing);
    openFor<T>(listing);
    return (listingOf<T> = &listing);
}

template <class T>
bool registerEnum(const char* name, void (*describe)(T*, Listing&)) {
    Listing& listing = addListing(name);
    describe(nullptr, listing);
    return (listingOf<T> = &listing);
}

template <class T>
std::shared_ptr<Resource> loadAssetRecord(const std::string& file) {
    auto asset = std::make_shared<T>();
    loadValue(file, *typeOf<T>, asset.get());
    return asset;
}

} // namespace platform::detail

#define COMPONENT(T, ...) PLATFORM_LISTING(registerComponent, T, __VA_ARGS__)
#define RECORD(T, ...) PLATFORM_LISTING(registerRecord, T, __VA_ARGS__)
#define ASSET(T, ...) PLATFORM_LISTING(registerRecord, T, __VA_ARGS__)
#define ENUM(T, ...)                                                                                                   \
    PLATFORM_LISTING(registerEnum, T, listing.enumerators = {PLATFORM_EACH(PLATFORM_ENUMERATOR, __VA_ARGS__)})

#define CONCERN(T, ...) PLATFORM_CONCERN(T, PLATFORM_UNIQUE(concern), __VA_ARGS__)

#define FIELDS(...) ::platform::detail::addFields(listing, {PLATFORM_EACH(PLATFORM_FIELD, __VA_ARGS__)})
#define STATE(...) ::platform::detail::addState(listing, {PLATFORM_EACH(PLATFORM_FIELD, __VA_ARGS__)})
#define ALIAS(name, member, ...) ::platform::detail::addFields(listing, {PLATFORM_ALIAS(name, member, __VA_ARGS__)})
#define STATE_ALIAS(name, member, ...)                                                                                 \
    ::platform::detail::addState(listing, {PLATFORM_ALIAS(name, member, __VA_ARGS__)})
#define CODE_ONLY(...) ::platform::detail::addCodeOnly(listing, {PLATFORM_EACH(PLATFORM_CODE_ONLY, __VA_ARGS__)})
#define PROPERTIES(...) ::platform::detail::addFields(listing, {PLATFORM_EACH(PLATFORM_PROPERTY, __VA_ARGS__)})
#define METHODS(...) ::platform::detail::addMethods(listing, {PLATFORM_EACH(PLATFORM_METHOD, __VA_ARGS__)})
#define OVERLOAD(name, Parameter)                                                                                      \
    ::platform::detail::addMethods(                                                                                    \
        listing,                                                                                                       \
        {::platform::detail::describeMethod(#name, ::platform::detail::Overload<void(Parameter)>::of(&Self::name))})
#define BASE(T) (listing.baseSlot = &::platform::listingOf<T>)
#define ORDER(value) (listing.order = (value))
#define LOADER(function)                                                                                               \
    (listing.loadAsset = [](const std::string& name) -> std::shared_ptr<::platform::Resource> {                        \
        return function(name);                                                                                         \
    })
#define FOLDER(folder)                                                                                                 \
    (listing.loadAsset = [](const std::string& name) {                                                                 \
        return ::platform::detail::loadAssetRecord<Self>(folder "/" + name + ".json");                                 \
    })

#define PLATFORM_LISTING(registration, T, ...)                                                                         \
    void describeType(T*, [[maybe_unused]] ::platform::Listing& listing) {                                             \
        using Self [[maybe_unused]] = T;                                                                               \
        __VA_ARGS__;                                                                                                   \
    }                                                                                                                  \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(listed) = ::platform::detail::registration<T>(#T, describeType)

#define PLATFORM_CONCERN(T, describe, ...)                                                                             \
    static void describe(T*, [[maybe_unused]] ::platform::Listing& listing) {                                          \
        using Self [[maybe_unused]] = T;                                                                               \
        __VA_ARGS__;                                                                                                   \
    }                                                                                                                  \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(listed) = ::platform::detail::registerConcern<T>(describe)

// An entry in parentheses carries notes. PLATFORM_TUPLE(x) is 1 for `(...)` and 0 for a name.
#define PLATFORM_FIELD(entry) PLATFORM_NUMBERED(PLATFORM_FIELD_, PLATFORM_TUPLE(entry))(entry)
#define PLATFORM_FIELD_0(name) {#name, offsetof(Self, name), ::platform::typeOf<decltype(Self::name)>},
#define PLATFORM_FIELD_1(entry) PLATFORM_NOTED entry
#define PLATFORM_NOTED(name, ...) PLATFORM_NOTED_AS(name, name, nullptr, __VA_ARGS__),
#define PLATFORM_ALIAS(name, path, ...) PLATFORM_NOTED_AS(name, path, #path, __VA_ARGS__)
// Braces, not a call, so that a long listing stays constant data and compiles fast.
#define PLATFORM_NOTED_AS(name, path, member, ...)                                                                     \
    { #name, offsetof(Self, path), ::platform::typeOf < decltype(Self::path)>, member __VA_OPT__(, ) __VA_ARGS__ }
#define PLATFORM_CODE_ONLY(name) (static_cast<void>(sizeof(Self::name)), #name),
#define PLATFORM_TUPLE(x) PLATFORM_SECOND_OF(PLATFORM_PROBE x, 0, )
#define PLATFORM_SECOND_OF(...) PLATFORM_SECOND(__VA_ARGS__)
#define PLATFORM_PROBE(...) ~, 1
#define PLATFORM_SECOND(a, b, ...) b
#define PLATFORM_PROPERTY(entry) PLATFORM_NUMBERED(PLATFORM_PROPERTY_, PLATFORM_TUPLE(entry))(entry)
#define PLATFORM_PROPERTY_0(name) {#name, offsetof(Self, name##_), ::platform::typeOf<decltype(Self::name##_)>},
#define PLATFORM_PROPERTY_1(entry) PLATFORM_NOTED_PROPERTY entry
#define PLATFORM_NOTED_PROPERTY(name, ...) PLATFORM_NOTED_AS(name, name##_, nullptr, __VA_ARGS__),
#define PLATFORM_METHOD(name) ::platform::detail::describeMethod(#name, &Self::name),
#define PLATFORM_ENUMERATOR(name) {#name, static_cast<int>(Self::name)},

// Applies `m` to each of up to 680 arguments. A macro cannot call itself, so each scan handles eight and leaves a
// call for the next scan; PLATFORM_SCAN provides the scans.
#define PLATFORM_EACH(m, ...) __VA_OPT__(PLATFORM_SCAN(PLATFORM_EACH_1(m, __VA_ARGS__)))
#define PLATFORM_EACH_1(m, a, ...) m(a) __VA_OPT__(PLATFORM_EACH_2(m, __VA_ARGS__))
#define PLATFORM_EACH_2(m, a, ...) m(a) __VA_OPT__(PLATFORM_EACH_3(m, __VA_ARGS__))
#define PLATFORM_EACH_3(m, a, ...) m(a) __VA_OPT__(PLATFORM_EACH_4(m, __VA_ARGS__))
#define PLATFORM_EACH_4(m, a, ...) m(a) __VA_OPT__(PLATFORM_EACH_5(m, __VA_ARGS__))
#define PLATFORM_EACH_5(m, a, ...) m(a) __VA_OPT__(PLATFORM_EACH_6(m, __VA_ARGS__))
#define PLATFORM_EACH_6(m, a, ...) m(a) __VA_OPT__(PLATFORM_EACH_7(m, __VA_ARGS__))
#define PLATFORM_EACH_7(m, a, ...) m(a) __VA_OPT__(PLATFORM_EACH_8(m, __VA_ARGS__))
#define PLATFORM_EACH_8(m, a, ...) m(a) __VA_OPT__(PLATFORM_EACH_AGAIN PLATFORM_PARENTHESES(m, __VA_ARGS__))
#define PLATFORM_EACH_AGAIN() PLATFORM_EACH_1
#define PLATFORM_PARENTHESES ()
#define PLATFORM_SCAN(...) PLATFORM_SCAN_16(PLATFORM_SCAN_16(PLATFORM_SCAN_16(PLATFORM_SCAN_16(__VA_ARGS__))))
#define PLATFORM_SCAN_16(...) PLATFORM_SCAN_4(PLATFORM_SCAN_4(PLATFORM_SCAN_4(PLATFORM_SCAN_4(__VA_ARGS__))))
#define PLATFORM_SCAN_4(...) PLATFORM_SCAN_1(PLATFORM_SCAN_1(PLATFORM_SCAN_1(PLATFORM_SCAN_1(__VA_ARGS__))))
#define PLATFORM_SCAN_1(...) __VA_ARGS__
