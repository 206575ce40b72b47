#pragma once

#include "platform/scene/log.h"

#include <cstdint>
#include <type_traits>

namespace platform {

class Entity;

/// A `Ref` without its type: a slot of the table of living entities, and which tenant of that slot is meant.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Entity* entity);

    /// Null once the target is destroyed.
    Entity* entity() const {
        const std::uint64_t word = slots[index].word;
        return word >> addressBits == generation ? reinterpret_cast<Entity*>(word & addressMask) : nullptr;
    }

    explicit operator bool() const { return entity() != nullptr; }
    /// Whether it was given a target that is destroyed by now, as against never having had one.
    bool lostTarget() const { return index != 0 && !entity(); }
    /// All empty and dead references are equal.
    friend bool operator==(const RefBase& a, const RefBase& b) { return a.entity() == b.entity(); }
    friend bool operator==(const RefBase& a, std::nullptr_t) { return !a; }

private:
    friend class Entity;

    // Every reference that is followed reads its slot, so a slot is one word: the generation of its tenant in the top
    // bits, and the tenant's address, which takes no more than the bits below, or zero. At 16 bytes the slots of a
    // crowd filled a second-level cache of their own.
    static constexpr int addressBits = 48;
    static constexpr std::uint64_t addressMask = (std::uint64_t{1} << addressBits) - 1;
    /// A slot whose generation would wrap round is let no more, so that no reference ever finds a later tenant.
    static constexpr std::uint32_t lastGeneration = (1u << (64 - addressBits)) - 1;
    struct Slot {
        std::uint64_t word = 0;
    };
    struct Table;
    static Slot* slots; // Slot 0 is never let.

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

/// What a `Ref` can point to: a scene object or a component.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Unique in this app, and growing in order of creation. Use it, never an address, to order or to key.
    int id() const { return serial; }
    bool isDestroyed() const { return !handle; }

private:
    friend class RefBase;
    friend class Lifecycle;

    /// Empties every reference at once; the memory goes at the end of the frame.
    void revoke();

    RefBase handle;
    int serial;
};

inline RefBase::RefBase(const Entity* entity) {
    if (entity) *this = entity->handle;
}

/// The only pointer to an object or component that is kept. It tests false once the target is destroyed, and using
/// it then is a fault. Declaring, copying, testing and comparing one need only a forward declaration of T.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::is_base_of_v<T, Derived> : RefBase(other) {}

    /// For a target that is already known to be a T.
    static Ref assume(RefBase other) {
        Ref ref;
        static_cast<RefBase&>(ref) = other;
        return ref;
    }

    T* get() const { return static_cast<T*>(entity()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        Entity* target = entity();
        if (!target) throwFault("an empty or destroyed reference was used");
        return *static_cast<T*>(target);
    }

    /// Empty unless the target is a `Derived`.
    template <class Derived>
    Ref<Derived> as() const {
        return dynamic_cast<Derived*>(entity());
    }
};

} // namespace platform
