#pragma once

// Making and copying values of which only the `Type` is known.

#include "platform/data/type.h"
#include "platform/scene/ref.h"

#include <unordered_map>

namespace platform {

const Listing& listingOfEntity(const Entity& entity);
/// The listing of a record, enumeration or target; a fault when the code lacks one.
const Listing& requireListing(const Type& type);
/// Whether some component class lists a method that would take this message.
bool isAnsweredByAnyType(std::string_view message, Argument argument);

/// A default value of any type but a list or an event list.
std::shared_ptr<void> makeValue(const Type& type);
/// A copy of `argument` as a value of a type that accepts it.
std::shared_ptr<void> boxArgument(const Type& type, Argument argument);

/// Copies listed values deeply. A shared record is copied once, however often it is met.
class ValueCopier {
public:
    /// References to these (by id) are redirected.
    std::unordered_map<int, RefBase> counterparts;

    void copy(const Type& type, const void* from, void* to);
    void copyFields(const Listing& listing, const void* from, void* to);

private:
    RefBase redirect(RefBase reference) const;
    std::shared_ptr<void> copyShared(const Listing& listing, const void* record);

    std::unordered_map<const void*, std::shared_ptr<void>> copiedRecords;
};

} // namespace platform
