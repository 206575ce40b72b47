#include "platform/data/values.h"

#include "platform/core.h"

namespace platform {

const Listing& requireListing(const Type& type) {
    if (!type.listing()) throwFault("the type of a listed member has no listing of its own in the code");
    return *type.listing();
}

std::shared_ptr<void> makeValue(const Type& type) {
    switch (type.kind) {
#define PLATFORM_MAKE(T, plainKind)                                                                                    \
    case Kind::plainKind: return std::make_shared<T>();
        PLATFORM_PLAIN_TYPES(PLATFORM_MAKE)
    case Kind::enumeration: return std::make_shared<int>();
    case Kind::record: return requireListing(type).makeRecord(nullptr);
    case Kind::shared: return std::make_shared<SharedBase>();
    case Kind::reference: return std::make_shared<RefBase>();
    case Kind::asset: return std::make_shared<AssetBase>();
    default: throwFault("a list cannot be a fixed argument");
    }
}

std::shared_ptr<void> boxArgument(const Type& type, Argument argument) {
    if (type.kind == Kind::number && argument.type->kind == Kind::integer)
        return std::make_shared<float>(*static_cast<const int*>(argument.value));
    auto box = makeValue(type);
    ValueCopier().copy(type, argument.value, box.get());
    return box;
}

void ValueCopier::copy(const Type& type, const void* from, void* to) {
    const auto assign = [&]<class T>(T*) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    switch (type.kind) {
#define PLATFORM_ASSIGN(T, plainKind)                                                                                  \
    case Kind::plainKind: return assign(static_cast<T*>(nullptr));
        PLATFORM_PLAIN_TYPES(PLATFORM_ASSIGN)
    case Kind::enumeration: return assign(static_cast<int*>(nullptr));
    case Kind::asset: return assign(static_cast<AssetBase*>(nullptr));
    case Kind::record: return copyFields(requireListing(type), from, to);
    case Kind::reference: *static_cast<RefBase*>(to) = redirect(*static_cast<const RefBase*>(from)); return;
    case Kind::shared: {
        const void* record = static_cast<const SharedBase*>(from)->record.get();
        static_cast<SharedBase*>(to)->record = record ? copyShared(requireListing(type), record) : nullptr;
        return;
    }
    case Kind::list:
        type.list->resize(to, type.list->size(from));
        for (int i = 0; i < type.list->size(from); ++i)
            copy(*type.element, type.list->at(const_cast<void*>(from), i), type.list->at(to, i));
        return;
    case Kind::eventList:
        assign(static_cast<EventListBase*>(nullptr));
        for (EventEntry& entry : static_cast<EventListBase*>(to)->entries) {
            entry.target = redirect(entry.target);
            if (!entry.fixedArgument) continue;
            const auto original = std::exchange(entry.fixedArgument, makeValue(*entry.method->parameter));
            copy(*entry.method->parameter, original.get(), entry.fixedArgument.get());
        }
    }
}

void ValueCopier::copyFields(const Listing& listing, const void* from, void* to) {
    if (listing.base()) copyFields(*listing.base(), from, to);
    for (const Field& field : listing.fields)
        copy(*field.type, field.in(from), field.in(to));
}

RefBase ValueCopier::redirect(RefBase reference) const {
    const auto found = reference ? counterparts.find(reference.entity()->id()) : counterparts.end();
    return found == counterparts.end() ? reference : found->second;
}

std::shared_ptr<void> ValueCopier::copyShared(const Listing& listing, const void* record) {
    if (const auto known = copiedRecords.find(record); known != copiedRecords.end()) return known->second;
    const auto copied = copiedRecords[record] = listing.makeRecord(nullptr);
    copyFields(listing, record, copied.get());
    return copied;
}

} // namespace platform
