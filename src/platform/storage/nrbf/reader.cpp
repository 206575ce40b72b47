/*
 * Fills a value of our own types in two stages: `parseStream` builds the whole Graph, then a
 * Reader walks the value's Type and looks up the matching node for each part. The type leads;
 * names, kinds and primitive types in the stream have to agree with it, or Error is thrown. The
 * counters, the cached names and the shared records belong to that one walk over one graph.
 */
#include "platform/data/date_time.h"
#include "platform/data/shared.h"
#include "platform/storage/nrbf/graph.h"
#include "platform/storage/nrbf/streams.h"
#include "platform/storage/nrbf/type_names.h"

#include <bit>
#include <cstring>

namespace platform::nrbf {
namespace {

constexpr int64_t lastTick = 3'155'378'975'999'999'999; ///< The end of the year 9999.
constexpr size_t maxTextBytes = 64 << 20;

// Nothing is converted: an Int64 where an Int32 is expected throws, and so does null, whose
// primitive is None.
uint64_t primitiveBits(const Slot& slot, PrimitiveType expected) {
    require(slot.primitive == expected, "a value has the wrong type");
    return slot.bits;
}

DateTime dateFrom(uint64_t bits) {
    // The low 62 bits are the ticks and the top two the zone: (1 << 62) + 5 gives 5 ticks in zone
    // 1.
    const int64_t ticks = bits & ((uint64_t(1) << dateZoneShift) - 1);
    require(ticks <= lastTick, "a date is out of range");
    // 3 is local time too, in the hour that repeats when the clocks go back.
    return {ticks, DateTime::Zone(std::min<int>(bits >> dateZoneShift, 2))};
}

// Found by name, so the order of the members in the stream does not matter. Only for a node of
// kind Instance, as others have no layout; its slots run parallel to the names.
const Slot& member(const Node& instance, std::string_view name) {
    const auto& names = instance.layout->memberNames;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw Error(fmt::format("the member {} is missing", name));
    return instance.slots[found - names.begin()];
}

/// Without the libraries, whose names and versions differ from writer to writer.
std::string_view plainName(std::string_view className) { return className.substr(0, className.find_first_of(",]")); }

/// Copies a parsed stream into our types. Null leaves a text or list empty, and a record at its defaults.
class Reader {
public:
    explicit Reader(const Graph& graph) : graph(graph) {}

    void read(const Slot& slot, const Type& type, void* value, int depth) {
        // One object may be referred to many times, so a small stream can stand for a huge result.
        require(depth <= maxDepth && ++valueCount <= maxValues, "the records nest too deeply or are too many");
        const PrimitiveType primitive = primitiveOf(type);
        if (primitive != PrimitiveType::None) return readPrimitive(primitiveBits(slot, primitive), type, value);
        switch (type.kind) {
        case Kind::text: return readText(slot, *static_cast<std::string*>(value));
        case Kind::enumeration: return read(member(instance(slot, type), enumValue), *typeOf<int>, value, depth);
        case Kind::record: return readRecord(slot, type, value, depth);
        case Kind::shared: return readShared(slot, type, *static_cast<SharedBase*>(value), depth);
        case Kind::list: return readList(slot, type, value, depth);
        default: throw Error("a field has a type that cannot be stored");
        }
    }

private:
    const Node& node(const Slot& slot, Node::Kind kind) const {
        // `at` finds any id but 0, because `parseStream` has checked the references.
        require(slot.objectId != 0 && graph.nodes.at(slot.objectId).kind == kind, "a value has the wrong type");
        return graph.nodes.at(slot.objectId);
    }

    const Node& instance(const Slot& slot, const Type& type) {
        const Node& found = node(slot, Node::Kind::Instance);
        std::string& expected = expectedNames[&type];
        // Built once for each Type, since a list asks again with every element. For a list of
        // integers the cut leaves "System.Collections.Generic.List`1[[System.Int32"; a name
        // without "," or "]" stays whole.
        if (expected.empty()) expected = plainName(storedName(type));
        if (plainName(found.layout->name) != expected) throw Error("it holds another type than " + storedName(type));
        return found;
    }

    static void readPrimitive(uint64_t bits, const Type& type, void* value) {
        switch (type.kind) {
        case Kind::boolean: return assign(value, bits != 0);
        case Kind::integer: return assign(value, int32_t(bits));
        case Kind::longInteger: return assign(value, int64_t(bits));
        case Kind::number: return assign(value, std::bit_cast<float>(uint32_t(bits)));
        default: return assign(value, dateFrom(bits));
        }
    }

    /// By bytes, since an enumeration is filled as an int.
    static void assign(void* target, const auto& value) { std::memcpy(target, &value, sizeof value); }

    void readText(const Slot& slot, std::string& text) {
        text = slot.isNull() ? "" : node(slot, Node::Kind::String).text;
        // Counted for each copy, so a string that many slots refer to adds its length every time.
        textBytes += text.size();
        require(textBytes <= maxTextBytes, "the texts are too long");
    }

    void readRecord(const Slot& slot, const Type& type, void* record, int depth) {
        if (slot.isNull()) return;
        const Node& stored = instance(slot, type);
        const std::vector<Field> fields = listingOfStored(type).allFields();
        require(stored.slots.size() == fields.size(), "a record has other members than expected");
        for (const Field& field : fields)
            read(member(stored, field.name), *field.type, field.in(record), depth + 1);
    }

    void readShared(const Slot& slot, const Type& type, SharedBase& shared, int depth) {
        shared = {};
        if (slot.isNull()) return;
        const Listing& listing = listingOfStored(type);
        // The type's name is in the key so that one object read as two types makes two records,
        // not one of the wrong type. The reference stays valid while nested records add entries to
        // the map.
        std::shared_ptr<void>& made = sharedRecords[{slot.objectId, listing.name}];
        if (!made) {
            // Noted only once it is whole: a cycle, which nothing could ever free, runs into the depth limit.
            const std::shared_ptr<void> record = listing.makeRecord(nullptr);
            readRecord(slot, type, record.get(), depth);
            made = record;
        }
        shared.record = made;
    }

    void readList(const Slot& slot, const Type& type, void* list, int depth) {
        type.list->resize(list, 0);
        if (slot.isNull()) return;
        const Node& stored = instance(slot, type);
        const Node& items = node(member(stored, listItems), Node::Kind::Array);
        const uint64_t size = primitiveBits(member(stored, listSize), PrimitiveType::Int32);
        // A negative size fails here too: -1 arrives as 4294967295. Elements behind the size are
        // spare room and are ignored.
        require(size <= items.slots.size(), "a list is longer than its array");
        for (size_t i = 0; i < size; ++i) {
            // Grows one element at a time, so that the limits in `read` stop a huge list before
            // its memory is taken. The address is asked for after each growth, which may move the
            // elements.
            type.list->resize(list, i + 1);
            read(items.slots[i], *type.element, type.list->at(list, i), depth + 1);
        }
    }

    const Graph& graph;
    std::map<const Type*, std::string> expectedNames;
    std::map<std::pair<int32_t, std::string_view>, std::shared_ptr<void>> sharedRecords; ///< By id and type.
    int valueCount = 0;
    size_t textBytes = 0;
};

} // namespace

void readStream(std::string_view& bytes, const Type& type, void* value) {
    const Graph graph = parseStream(bytes);
    // By now `bytes` is past the stream, even if the value turns out not to fit the type.
    Reader(graph).read({.objectId = graph.rootId}, type, value, 0);
}

} // namespace platform::nrbf
