#pragma once

#include <cstdint>
#include <stdexcept>

/// The binary format MS-NRBF, with the names and numbers of its published description.
namespace platform::nrbf {

enum class RecordType : uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// Why a stream cannot be read, or a value not be written.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void require(bool condition, const char* problem) {
    if (!condition) throw Error(problem);
}

/// In bytes; throws for a type that has no fixed size.
inline int sizeOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
    case Boolean:
    case Byte:
    case SByte: return 1;
    case Int16:
    case UInt16: return 2;
    case Int32:
    case UInt32:
    case Single: return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime: return 8;
    default: throw Error("unsupported primitive type");
    }
}

// Limits that keep a damaged or hostile file from exhausting the stack or the memory.
constexpr int maxDepth = 64;
constexpr int maxValues = 1 << 20;

} // namespace platform::nrbf
