#pragma once

#include "platform/storage/nrbf/format.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::nrbf {

/// A member of an instance or an element of an array: a primitive, a reference or null.
struct Slot {
    PrimitiveType primitive = PrimitiveType::None;
    uint64_t bits = 0;    ///< the primitive's bytes
    int32_t objectId = 0; ///< what a reference names; 0 is null

    bool isNull() const { return primitive == PrimitiveType::None && objectId == 0; }
};

struct ClassLayout {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<PrimitiveType> memberPrimitives; ///< None for a member that is stored as a record
};

struct Node {
    enum class Kind { String, Instance, Array };

    Kind kind;
    std::string text;                          ///< of a string
    std::shared_ptr<const ClassLayout> layout; ///< of an instance
    std::vector<Slot> slots;                   ///< members or elements
};

/// One stream as plain data. Parsing it creates nothing that the stream names.
struct Graph {
    int32_t rootId = 0;
    std::map<int32_t, Node> nodes; ///< by id; the root and the target of every reference are here
};

/// Parses the stream at the front of `bytes` and moves past it. Throws Error.
Graph parseStream(std::string_view& bytes);

} // namespace platform::nrbf
