#pragma once

#include "platform/scene/log.h"

#include <memory>

namespace platform {

struct SharedBase {
    std::shared_ptr<void> record;

    explicit operator bool() const { return record != nullptr; }
    bool operator==(const SharedBase&) const = default;
    bool operator==(std::nullptr_t) const { return !*this; }
};

/// A record held from several places. Compared by identity, copied deeply by a clone; using an empty one is a fault.
template <class T>
struct Shared : SharedBase {
    Shared() = default;
    Shared(std::nullptr_t) {}

    static Shared make() { return make(T{}); }
    /// A new record with these values; `Shared<T>::make(*other)` copies one.
    static Shared make(T values) {
        Shared shared;
        shared.record = std::make_shared<T>(std::move(values));
        return shared;
    }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!record) throwFault("an empty record was used");
        return *static_cast<T*>(record.get());
    }
};

} // namespace platform
