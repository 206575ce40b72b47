#pragma once

// What the platform knows about the game's types at run time. The macros of listing.h fill it in.

#include "platform/data/list.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Entity;
class EventListBase;
class LayerMask;
struct Color;
struct Curve;
struct DateTime;
struct Listing;
struct Quat;
struct Rect;
struct Resource;
struct Vec2;
struct Vec3;
struct Vec4;
template <class T>
class Ref;
template <class T>
struct Asset;
template <class T>
struct Shared;

enum class Kind {
    boolean,
    integer,
    longInteger,
    number,
    text,
    vec2,
    vec3,
    vec4,
    quat,
    color,
    rect,
    curve,
    dateTime,
    layerMask,
    enumeration,
    record,
    shared,
    list,
    reference,
    asset,
    eventList
};

struct ListAccess {
    int (*size)(const void* list);
    void (*resize)(void* list, int size);
    void* (*at)(void* list, int index);
};

/// The type of a field or an argument. There is one for each C++ type, so they compare by address.
struct Type {
    Kind kind;
    std::size_t size;
    /// Of the enumeration or record; or of what the reference, shared record or asset points to.
    const Listing* const* listingSlot = nullptr;
    /// What a list holds, or an event list passes.
    const Type* element = nullptr;
    const ListAccess* list = nullptr;

    /// Null when that type has no listing.
    const Listing* listing() const { return listingSlot ? *listingSlot : nullptr; }
};

/// A value that is lent for the length of a call; both are null for no value.
struct Argument {
    const Type* type = nullptr;
    const void* value = nullptr;
};

struct Field {
    const char* name; ///< What data spells; an alias differs from the member it stands for.
    std::size_t offset;
    const Type* type;
    /// The member in C++, such as "jumping.power", when the name is an alias.
    const char* member = nullptr;
    const char* unit = ""; ///< "s", "m/s", "degrees"; empty for none.
    /// A number, or each number of a list or a vector, outside these is a load error.
    double least = -unbounded;
    double most = unbounded;
    /// Kept by the code: cloned, shown and saved, but never written by a scene.
    bool isState = false;

    static constexpr double unbounded = std::numeric_limits<double>::infinity();

    bool hasRange() const { return least > -unbounded || most < unbounded; }

    void* in(void* owner) const { return static_cast<char*>(owner) + offset; }
    const void* in(const void* owner) const { return static_cast<const char*>(owner) + offset; }
};

struct Method {
    /// Member pointers are erased at once: a thunk per signature compiles far faster than one per method.
    using Pointer = void (Entity::*)();

    const char* name;
    const Type* parameter; ///< Null when it takes none.
    Pointer pointer;
    void (*invoke)(Entity& target, Pointer pointer, const void* argument);
};

struct Enumerator {
    const char* name;
    int value;
};

/// Hashes a name given as a string or as a view alike, so that looking one up copies nothing.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// The names that data may use for a component, record, asset or enumeration.
struct Listing {
    std::string name; ///< As written in the code: "eventTriggerSystem::eventInfo".
    /// Its own, in the order listed. Bases are at offset 0, so their fields apply to the same address.
    std::vector<Field> fields;
    std::vector<Method> methods;
    std::vector<Enumerator> enumerators;
    /// Public members that no data touches, so that the check for unlisted members passes them.
    std::vector<const char*> codeOnly;
    const Listing* const* baseSlot = nullptr;

    /// Components only; null for an abstract one.
    Entity* (*makeComponent)() = nullptr;
    /// Records and assets: a new one with its defaults, or a member-wise copy.
    std::shared_ptr<void> (*makeRecord)(const void* copyOf) = nullptr;
    /// Assets only.
    std::shared_ptr<Resource> (*loadAsset)(const std::string& name) = nullptr;
    /// Runs after content has filled a record or an asset, when it has a method `onLoaded()`.
    void (*onLoaded)(void* record) = nullptr;

    unsigned callbacks = 0; ///< The `Callback` bits that a component overrides.
    int order = 0;          ///< Lower runs earlier.
    /// Components only: its step, frame and late frame callbacks called as its own, and not through the table of
    /// virtual functions, whose address lies in the component's first line; null where its override is not public.
    void (*ownStep)(Entity& component) = nullptr;
    void (*ownFrame)(Entity& component) = nullptr;
    void (*ownLateFrame)(Entity& component) = nullptr;

    const Listing* base() const { return baseSlot ? *baseSlot : nullptr; }
    /// Asked for each component that every look-up by type passes, thousands of times a frame: so a loop that the
    /// compiler can put in the caller's, not a call for each base.
    bool isA(const Listing* other) const {
        for (const Listing* listing = this; listing; listing = listing->base())
            if (listing == other) return true;
        return false;
    }
    /// Own or inherited; null when there is none.
    const Field* findField(std::string_view fieldName) const;
    /// Inherited ones first.
    std::vector<Field> allFields() const;
    /// The overload that takes `argument`; failing that, the one that takes nothing; else null.
    const Method* findMethod(std::string_view methodName, Argument argument) const;
    /// Every overload, inherited ones included.
    const std::vector<const Method*>& findMethods(std::string_view methodName) const;
    /// False when it has no method of that name, own or inherited; true when it may have one. A message asks each
    /// component of its object, and most have none of its name: this answers them without a look-up.
    bool mayHaveMethod(std::string_view methodName) const { return methodNameBits() & nameBit(methodName); }

    /// The overloads of each name asked for so far. Every message looks up its receivers on each component that it
    /// passes, and listings do not change once the program has started.
    mutable std::unordered_map<std::string, std::vector<const Method*>, NameHash, std::equal_to<>> overloadsByName;

    /// One of 64 bits for a name, from its length and its ends, which tell most names of a listing apart.
    static std::uint64_t nameBit(std::string_view name) {
        if (name.empty()) return 1;
        const auto letter = [](char c) { return std::size_t{static_cast<unsigned char>(c)}; };
        return std::uint64_t{1} << ((name.size() * 7 + letter(name.front()) * 3 + letter(name.back())) % 64);
    }
    /// The bits of the names of all its methods, inherited ones included, worked out when first asked for.
    std::uint64_t methodNameBits() const {
        if (!methodNamesKnown) rememberMethodNames();
        return methodNames;
    }
    void rememberMethodNames() const;

    mutable std::uint64_t methodNames = 0;
    mutable bool methodNamesKnown = false;
};

/// Set before `main` by the listing of T. Naming it does not need T's definition.
template <class T>
inline const Listing* listingOf = nullptr;

/// Null when there is none of that name.
const Listing* findListing(std::string_view name);

namespace detail {

template <class T>
struct Describe {
    static constexpr Type describe() {
        if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) == sizeof(int), "A listed enumeration keeps int as its underlying type");
            return {Kind::enumeration, sizeof(T), &listingOf<T>};
        } else if constexpr (std::is_base_of_v<EventListBase, T>) {
            return {Kind::eventList, sizeof(T), nullptr, T::argumentType};
        } else {
            static_assert(std::is_class_v<T>, "This type cannot be listed");
            return {Kind::record, sizeof(T), &listingOf<T>};
        }
    }
    static constexpr Type type = describe();
};

#define PLATFORM_PLAIN_TYPE(T, plainKind)                                                                              \
    template <>                                                                                                        \
    struct Describe<T> {                                                                                               \
        static const Type type;                                                                                        \
    };
#define PLATFORM_PLAIN_TYPES(X)                                                                                        \
    X(bool, boolean)                                                                                                   \
    X(int, integer)                                                                                                    \
    X(std::int64_t, longInteger)                                                                                       \
    X(float, number)                                                                                                   \
    X(std::string, text)                                                                                               \
    X(Vec2, vec2)                                                                                                      \
    X(Vec3, vec3)                                                                                                      \
    X(Vec4, vec4)                                                                                                      \
    X(Quat, quat)                                                                                                      \
    X(Color, color)                                                                                                    \
    X(Rect, rect)                                                                                                      \
    X(Curve, curve)                                                                                                    \
    X(DateTime, dateTime)                                                                                              \
    X(LayerMask, layerMask)
PLATFORM_PLAIN_TYPES(PLATFORM_PLAIN_TYPE)
#undef PLATFORM_PLAIN_TYPE

template <class T>
struct Describe<Ref<T>> {
    static constexpr Type type{Kind::reference, sizeof(Ref<T>), &listingOf<T>};
};

template <class T>
struct Describe<Shared<T>> {
    static constexpr Type type{Kind::shared, sizeof(Shared<T>), &listingOf<T>};
};

template <class T>
struct Describe<Asset<T>> {
    static constexpr Type type{Kind::asset, sizeof(Asset<T>), &listingOf<T>};
};

template <class T>
struct Describe<List<T>> {
    static constexpr ListAccess access{
        [](const void* list) { return static_cast<const List<T>*>(list)->size(); },
        [](void* list, int size) { static_cast<List<T>*>(list)->resize(size); },
        [](void* list, int index) -> void* { return &static_cast<List<T>*>(list)->items[index]; }};
    static constexpr Type type{Kind::list, sizeof(List<T>), nullptr, &Describe<T>::type, &access};
};

} // namespace detail

template <class T>
inline constexpr const Type* typeOf = &detail::Describe<std::remove_cvref_t<T>>::type;

template <class T>
Argument argumentOf(const T& value) {
    return {typeOf<T>, &value};
}

/// Whether a parameter takes this value: of the same type, an int for a float, or a reference to a fitting target.
bool accepts(const Type& parameter, Argument argument);
/// Calls a method whose parameter, if it has one, accepts the argument.
void callMethod(Entity& target, const Method& method, Argument argument);

/// The name of an enumeration's value; empty when it has none.
std::string enumName(const Listing& listing, int value);
template <class Enum>
std::string enumName(Enum value) {
    return enumName(*listingOf<Enum>, static_cast<int>(value));
}

} // namespace platform

/// In a class, lets its listing name private members.
#define LISTS_PRIVATE(T) friend void describeType(T*, ::platform::Listing&)
