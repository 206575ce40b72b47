/*
 * Turns the bytes of one stream into a Graph in a single pass: the header, then records until
 * MessageEnd. An object record adds a node under its id, and objects stored in place inside it are
 * read by recursion through `readObject` and `readSlots`. The methods share one view of the
 * remaining bytes, which is the caller's own, and one budget of values. References are kept as ids
 * and checked after the last record, since an object may be named before it comes.
 */
#include "platform/storage/nrbf/graph.h"

#include <set>

namespace platform::nrbf {
namespace {

class Parser {
public:
    explicit Parser(std::string_view& bytes) : rest(bytes) {}

    Graph parse() {
        readHeader();
        for (RecordType type = readRecordType(); type != RecordType::MessageEnd; type = readRecordType())
            readObject(type, 0);
        checkReferences();
        return std::move(graph);
    }

private:
    // Every read goes through here, so this one check keeps reading within the data. The result
    // points into the caller's bytes; what is kept longer has to be copied, as `readText` does.
    std::string_view take(size_t count) {
        require(count <= rest.size(), "the data ends early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    uint64_t readLittleEndian(int size) {
        uint64_t bits = 0;
        int shift = 0;
        for (unsigned char byte : take(size)) {
            // Widened before the shift, since an int is too narrow for eight bytes. The bytes 2C
            // 01 give 0x2C + 0x100 = 300.
            bits |= uint64_t(byte) << shift;
            shift += 8;
        }
        return bits;
    }

    uint8_t readByte() { return readLittleEndian(1); }
    int32_t readInt() { return readLittleEndian(4); }

    /// The length comes first, seven bits to a byte.
    std::string readText() {
        uint64_t length = 0;
        // Five bytes at most, the lowest seven bits first; a byte below 0x80 is the last. AC 02
        // gives 0x2C + (2 << 7) = 300. `take` refuses a length beyond the remaining data before
        // any text is allocated.
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t byte = readByte();
            length |= uint64_t(byte & 0x7f) << shift;
            if (byte < 0x80) return std::string(take(length));
        }
        throw Error("bad text length");
    }

    /// A run of nulls takes five bytes however long it is, so the size of the data alone is no limit.
    size_t claimValues(int64_t count) {
        // The count is signed, so a negative length is refused here instead of turning into a huge
        // size. Callers claim before they fill a vector.
        require(count >= 0 && count <= valuesLeft, "bad length");
        valuesLeft -= count;
        return count;
    }

    void readHeader() {
        require(RecordType(readByte()) == RecordType::StreamHeader, "no stream header");
        graph.rootId = readInt();
        readInt(); // the id of the remoting headers, which files do not have
        const int32_t major = readInt();
        const int32_t minor = readInt();
        require(major == 1 && minor == 0, "unknown format version");
    }

    /// Libraries may be declared in front of any record.
    RecordType readRecordType() {
        for (;;) {
            const auto type = RecordType(readByte());
            if (type != RecordType::Library) return type;
            require(libraries.insert(readInt()).second, "a library id is used twice");
            readText();
        }
    }

    void readLibraryId() { require(libraries.contains(readInt()), "unknown library id"); }

    PrimitiveType readPrimitiveType() {
        const auto type = PrimitiveType(readByte());
        // Called only for its throw: a type without a fixed size is refused before a value of it
        // is read.
        sizeOf(type);
        return type;
    }

    /// Reads the details that follow a binary type. Only a primitive's type affects how its value is stored.
    PrimitiveType readTypeDetails(BinaryType type) {
        switch (type) {
        case BinaryType::Primitive: return readPrimitiveType();
        case BinaryType::PrimitiveArray: readPrimitiveType(); break;
        case BinaryType::SystemClass: readText(); break;
        case BinaryType::Class:
            readText();
            readLibraryId();
            break;
        default: require(type < BinaryType::PrimitiveArray, "unknown member type");
        }
        return PrimitiveType::None;
    }

    // The stream holds all names, then one type byte for each member, then the details of those
    // types. Both vectors end up equally long, which `readInstance` relies on when it indexes the
    // types by a count of names.
    std::shared_ptr<const ClassLayout> readLayout(bool namesLibrary) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = readText();
        const size_t count = claimValues(readInt());
        for (size_t i = 0; i < count; ++i)
            layout->memberNames.push_back(readText());
        for (char type : take(count))
            layout->memberPrimitives.push_back(readTypeDetails(BinaryType(type)));
        if (namesLibrary) readLibraryId();
        return layout;
    }

    std::shared_ptr<const ClassLayout> readSharedLayout() {
        const auto owner = graph.nodes.find(readInt());
        // Strings and arrays have no layout and are refused. `readInstance` sets the layout before
        // it reads the members, so an object may share that of the one it lies in.
        require(owner != graph.nodes.end() && owner->second.layout, "unknown class id");
        return owner->second.layout;
    }

    Node& addNode(int32_t id, Node::Kind kind) {
        claimValues(1);
        // Negative ids are allowed; 0 is not, as it means null in a Slot. `emplace` leaves an
        // existing node untouched and reports it. The returned reference stays valid while nested
        // objects are added, because a std::map does not move its entries.
        const auto [entry, added] = graph.nodes.emplace(id, Node{kind});
        require(added && id != 0, "an object id is 0 or used twice");
        return entry->second;
    }

    Slot readPrimitive(PrimitiveType type) { return {type, readLittleEndian(sizeOf(type))}; }

    /// Adds the next value to `slots`, or a run of nulls; they may not grow beyond `total`.
    void readSlots(PrimitiveType primitive, std::vector<Slot>& slots, size_t total, int depth) {
        if (primitive != PrimitiveType::None) return slots.push_back(readPrimitive(primitive));
        switch (const RecordType type = readRecordType()) {
        case RecordType::ObjectNull: return slots.push_back({});
        case RecordType::ObjectNullMultiple256: return addNulls(readByte(), slots, total);
        case RecordType::ObjectNullMultiple: return addNulls(readInt(), slots, total);
        case RecordType::MemberPrimitiveTyped: return slots.push_back(readPrimitive(readPrimitiveType()));
        case RecordType::MemberReference: return slots.push_back({.objectId = readReference()});
        default: return slots.push_back({.objectId = readObject(type, depth + 1)});
        }
    }

    static void addNulls(int32_t count, std::vector<Slot>& slots, size_t total) {
        // The caller has claimed `total` already, so a run is only held to it. With 3 of 8 slots
        // filled, a run of 5 fits and one of 6 throws. An empty run is refused, as it would let
        // the calling loop go round without filling a slot.
        require(count > 0 && slots.size() + count <= total, "bad run of nulls");
        slots.resize(slots.size() + count);
    }

    int32_t readReference() {
        const int32_t id = readInt();
        require(id != 0, "a reference to id 0");
        return id;
    }

    void readInstance(int32_t id, std::shared_ptr<const ClassLayout> layout, int depth) {
        Node& node = addNode(id, Node::Kind::Instance);
        node.layout = layout;
        const size_t count = claimValues(layout->memberNames.size());
        // Goes by the slots filled, not by a counter, because one run of nulls can fill several.
        while (node.slots.size() < count)
            readSlots(layout->memberPrimitives[node.slots.size()], node.slots, count, depth);
    }

    void readArray(int32_t id, RecordType type, int depth) {
        if (type == RecordType::BinaryArray) {
            const uint8_t shape = readByte(); // 0 is plain, 1 an array of arrays
            require(shape <= 1 && readInt() == 1, "an array with several dimensions or a lower bound");
        }
        const size_t length = claimValues(readInt());
        auto primitive = PrimitiveType::None;
        // Arrays of objects and of strings declare no element type, so `primitive` stays None and
        // their elements are read as records.
        if (type == RecordType::BinaryArray) primitive = readTypeDetails(BinaryType(readByte()));
        if (type == RecordType::ArraySinglePrimitive) primitive = readPrimitiveType();

        Node& node = addNode(id, Node::Kind::Array);
        while (node.slots.size() < length)
            readSlots(primitive, node.slots, length, depth);
    }

    int32_t readObject(RecordType type, int depth) {
        require(depth <= maxDepth, "the records nest too deeply");
        const int32_t id = readInt();
        switch (type) {
        case RecordType::ObjectString: addNode(id, Node::Kind::String).text = readText(); break;
        case RecordType::ClassWithId: readInstance(id, readSharedLayout(), depth); break;
        case RecordType::SystemClassWithMembersAndTypes: readInstance(id, readLayout(false), depth); break;
        case RecordType::ClassWithMembersAndTypes: readInstance(id, readLayout(true), depth); break;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: readArray(id, type, depth); break;
        default: throw Error("unexpected record type");
        }
        return id;
    }

    void checkReferences() const {
        require(graph.nodes.contains(graph.rootId), "the root object is missing");
        for (const auto& [id, node] : graph.nodes)
            for (const Slot& slot : node.slots)
                require(slot.objectId == 0 || graph.nodes.contains(slot.objectId), "a referenced object is missing");
    }

    std::string_view& rest;
    Graph graph;
    std::set<int32_t> libraries;
    int64_t valuesLeft = maxValues;
};

} // namespace

Graph parseStream(std::string_view& bytes) { return Parser(bytes).parse(); }

} // namespace platform::nrbf
