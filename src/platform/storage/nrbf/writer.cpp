/*
 * Writes a value and what it refers to as one stream: header, objects, MessageEnd. `write` works
 * through a queue: primitives, texts and enumerations go out in place, while records, lists and
 * their arrays are queued and leave only a reference by id. Nested data therefore does not deepen
 * the calls, and an id is given out before its object is written. The queue holds pointers, so the
 * value must stay as it is until `write` returns. A Writer keeps the output and the id count of a
 * single stream.
 */
#include "platform/data/date_time.h"
#include "platform/data/shared.h"
#include "platform/storage/nrbf/streams.h"
#include "platform/storage/nrbf/type_names.h"

#include <bit>
#include <deque>
#include <map>

namespace platform::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "Primitives are copied as they lie in memory");

constexpr int32_t rootId = 1;
constexpr int32_t gameLibraryId = 2;

/// What a class or an array declares about a member or its elements.
struct Declaration {
    std::string_view name;
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
};

Declaration declare(std::string_view name, const Type& type) {
    if (primitiveOf(type) != PrimitiveType::None) return {name, BinaryType::Primitive, primitiveOf(type)};
    if (type.kind == Kind::text) return {name, BinaryType::String};
    return {name, isInGameLibrary(type) ? BinaryType::Class : BinaryType::SystemClass, {}, storedName(type)};
}

Declaration declareArray(std::string_view name, const Type& element) {
    Declaration declaration = declare(name, element);
    // Added for every kind of element, but `putDetails` writes the name only for a Class or
    // SystemClass.
    declaration.className += "[]";
    if (declaration.type == BinaryType::Primitive) declaration.type = BinaryType::PrimitiveArray;
    if (declaration.type == BinaryType::String) declaration.type = BinaryType::StringArray;
    return declaration;
}

// The members stand in the order in which `putInstance` writes their values, as the stream does
// not repeat the names there. A change to one order needs the same change to the other.
std::vector<Declaration> declareMembers(const Type& type) {
    const Type& integer = *typeOf<int>;
    if (type.kind == Kind::enumeration) return {declare(enumValue, integer)};
    if (type.kind == Kind::list)
        return {declareArray(listItems, *type.element), declare(listSize, integer), declare(listVersion, integer)};
    std::vector<Declaration> members;
    for (const Field& field : listingOfStored(type).allFields())
        members.push_back(declare(field.name, *field.type));
    return members;
}

bool needsGameLibrary(const Type& type) {
    // For a list of lists the innermost element decides. The library has to be declared in the
    // header before a class can name its id.
    return type.kind == Kind::list ? needsGameLibrary(*type.element) : isInGameLibrary(type);
}

/// The length of a list's array: none, then 4, 8, 16...
int capacityFor(int size) { return size == 0 ? 0 : std::bit_ceil<unsigned>(std::max(size, 4)); }

/// Objects are written one after another, each after the first that refers to it.
class Writer {
public:
    std::string write(const Type& type, const void* root) {
        // A shared root is replaced by its record; an empty one gives null and is refused below.
        if (type.kind == Kind::shared) root = static_cast<const SharedBase*>(root)->record.get();
        require(root && (type.kind == Kind::list || isInGameLibrary(type)), "the root is no list or record");
        putHeader(needsGameLibrary(type));
        // The front entry is popped only after its object is written, because `next` refers to it.
        // Appending to a std::deque leaves that reference valid.
        for (waiting.push_back({rootId, &type, root}); !waiting.empty(); waiting.pop_front()) {
            const Waiting& next = waiting.front();
            if (next.isArray) {
                putArray(next.id, *next.type, next.value);
            } else {
                putInstance(next.id, *next.type, next.value);
            }
        }
        put(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    struct Waiting {
        int32_t id;
        const Type* type;
        const void* value;
        bool isArray = false; ///< The array inside the list `value`.
    };

    void putBytes(const void* value, size_t size) { bytes.append(static_cast<const char*>(value), size); }
    // Each value is copied alone, in the width of its own type, so no padding gets in. Callers
    // must pass exactly the type that the format wants, hence the casts to uint8_t and int32_t.
    void put(const auto&... values) { (putBytes(&values, sizeof values), ...); }

    void putText(std::string_view text) {
        // 300 goes out as AC 02: its low seven bits with the top bit set, then 300 >> 7 = 2. An
        // empty text is a single 0.
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            put(uint8_t(length | 0x80));
        put(uint8_t(length));
        bytes += text;
    }

    void putHeader(bool withLibrary) {
        const int32_t noHeaders = -1, majorVersion = 1, minorVersion = 0;
        put(RecordType::StreamHeader, rootId, noHeaders, majorVersion, minorVersion);
        if (!withLibrary) return;
        put(RecordType::Library, gameLibraryId);
        putText(gameLibrary);
        // The library's id comes from the same count as those of the objects, so the next object
        // gets 3, or 2 when there is no library.
        lastId = gameLibraryId;
    }

    void putDetails(const Declaration& declaration) {
        if (declaration.primitive != PrimitiveType::None) put(declaration.primitive);
        if (declaration.type == BinaryType::Class || declaration.type == BinaryType::SystemClass)
            putText(declaration.className);
        if (declaration.type == BinaryType::Class) put(gameLibraryId);
    }

    /// The first instance of a class describes it; later ones name that instance.
    void putClass(int32_t id, const Type& type) {
        // Keyed by the stored name, so lists with the same type of element share one description.
        const auto [described, isFirst] = firstInstances.emplace(storedName(type), id);
        if (!isFirst) return put(RecordType::ClassWithId, id, described->second);

        const bool ours = isInGameLibrary(type);
        const std::vector<Declaration> members = declareMembers(type);
        put(ours ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
        putText(described->first);
        put(int32_t(members.size()));
        // All names, then all types, then all details: `readLayout` expects them in three separate
        // runs.
        for (const Declaration& member : members)
            putText(member.name);
        for (const Declaration& member : members)
            put(member.type);
        for (const Declaration& member : members)
            putDetails(member);
        if (ours) put(gameLibraryId);
    }

    void putInstance(int32_t id, const Type& type, const void* value) {
        putClass(id, type);
        if (type.kind == Kind::enumeration) return putBytes(value, sizeof(int32_t));
        if (type.kind == Kind::list) {
            const int32_t size = type.list->size(value);
            const int32_t changeCount = size;
            // The values follow the order of `declareMembers`: items, size, version. The array
            // becomes an object of its own, queued under the type and address of its list.
            return put(RecordType::MemberReference, enqueue(type, value, true), size, changeCount);
        }
        for (const Field& field : listingOfStored(type).allFields())
            putValue(*field.type, field.in(value));
    }

    void putArray(int32_t id, const Type& listType, const void* list) {
        const int size = listType.list->size(list);
        // A list of 5 gets an array of 8, and `putUnused` fills the 3 places left over.
        const int32_t length = capacityFor(size);
        const Declaration element = declare("", *listType.element);
        if (element.type == BinaryType::Primitive) {
            put(RecordType::ArraySinglePrimitive, id, length);
        } else if (element.type == BinaryType::String) {
            put(RecordType::ArraySingleString, id, length);
        } else {
            const uint8_t plainShape = 0;
            const int32_t rank = 1;
            put(RecordType::BinaryArray, id, plainShape, rank, length, element.type);
        }
        putDetails(element);
        for (int i = 0; i < size; ++i)
            putValue(*listType.element, listType.list->at(const_cast<void*>(list), i));
        putUnused(*listType.element, length - size);
    }

    void putUnused(const Type& element, int32_t count) {
        if (primitiveOf(element) != PrimitiveType::None) {
            bytes.append(count * sizeOf(primitiveOf(element)), '\0');
        } else if (element.kind == Kind::enumeration) {
            // An enumeration is a value type in .NET and cannot be null, so each unused place gets
            // a whole instance of 0. `putValue` writes it at once instead of queueing its address,
            // so a local will do.
            const int32_t zero = 0;
            for (int i = 0; i < count; ++i)
                putValue(element, &zero);
        } else if (count > UINT8_MAX) {
            // A list of 600 has an array of 1024, and the 424 places left over do not fit the
            // one-byte count of the short form.
            put(RecordType::ObjectNullMultiple, count);
        } else if (count > 0) {
            // With nothing left over no record is written, since `addNulls` refuses a run of 0.
            put(RecordType::ObjectNullMultiple256, uint8_t(count));
        }
    }

    void putValue(const Type& type, const void* value) {
        switch (type.kind) {
        case Kind::dateTime: return putDate(*static_cast<const DateTime*>(value));
        case Kind::text:
            put(RecordType::ObjectString, ++lastId);
            return putText(*static_cast<const std::string*>(value));
        case Kind::enumeration: return putInstance(-++lastId, type, value); // In place, marked by a negative id.
        case Kind::shared: return putShared(type, static_cast<const SharedBase*>(value)->record.get());
        case Kind::record:
        case Kind::list: return put(RecordType::MemberReference, enqueue(type, value));
        default: return putBytes(value, sizeOf(primitiveOf(type)));
        }
    }

    // The ticks have to be below 1 << 62, or they would run into the zone's bits. Zone 1 with 5
    // ticks gives (1 << 62) + 5.
    void putDate(DateTime date) { put(uint64_t(date.ticks) | uint64_t(date.zone) << dateZoneShift); }

    void putShared(const Type& type, const void* record) {
        if (!record) return put(RecordType::ObjectNull);
        // A record not met before gets 0 from the map, which is never given out as an id. The id
        // is noted before the record is written, so later references, even from inside the record
        // itself, name the same object.
        int32_t& id = sharedIds[record];
        if (id == 0) id = enqueue(type, record);
        put(RecordType::MemberReference, id);
    }

    int32_t enqueue(const Type& type, const void* value, bool isArray = false) {
        waiting.push_back({++lastId, &type, value, isArray});
        return lastId;
    }

    std::string bytes;
    int32_t lastId = rootId;
    std::deque<Waiting> waiting;
    std::map<std::string, int32_t> firstInstances;
    std::map<const void*, int32_t> sharedIds;
};

} // namespace

std::string writeStream(const Type& type, const void* value) { return Writer().write(type, value); }

} // namespace platform::nrbf
