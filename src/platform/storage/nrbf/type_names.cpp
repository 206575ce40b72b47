/*
 * Gives our types the names and primitive numbers that stand for them in a stream, which the
 * writer declares and the reader compares with what it finds. `storedName` calls itself for a
 * list's element, so a list of lists gets a nested name.
 */
#include "platform/storage/nrbf/type_names.h"

namespace platform::nrbf {
namespace {

constexpr std::string_view systemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string nestedName(std::string_view name) {
    // Cuts at the first scope and treats the rest the same way: "A::B::C" becomes "A+B+C".
    const size_t scope = name.find("::");
    if (scope == name.npos) return std::string(name);
    return fmt::format("{}+{}", name.substr(0, scope), nestedName(name.substr(scope + 2)));
}

} // namespace

PrimitiveType primitiveOf(const Type& type) {
    switch (type.kind) {
    case Kind::boolean: return PrimitiveType::Boolean;
    case Kind::integer: return PrimitiveType::Int32;
    case Kind::longInteger: return PrimitiveType::Int64;
    case Kind::number: return PrimitiveType::Single;
    case Kind::dateTime: return PrimitiveType::DateTime;
    default: return PrimitiveType::None;
    }
}

bool isInGameLibrary(const Type& type) {
    // A list does not count, even when its elements do; its name carries their library.
    return type.kind == Kind::record || type.kind == Kind::shared || type.kind == Kind::enumeration;
}

const Listing& listingOfStored(const Type& type) {
    if (!type.listing()) throw Error("a record or enumeration has no listing");
    return *type.listing();
}

std::string storedName(const Type& type) {
    if (isInGameLibrary(type)) return nestedName(listingOfStored(type).name);
    switch (type.kind) {
    case Kind::boolean: return "System.Boolean";
    case Kind::integer: return "System.Int32";
    case Kind::longInteger: return "System.Int64";
    case Kind::number: return "System.Single";
    case Kind::dateTime: return "System.DateTime";
    case Kind::text: return "System.String";
    case Kind::list:
        // A list of integers becomes "System.Collections.Generic.List`1[[System.Int32, ", then
        // `systemLibrary`, then "]]".
        return fmt::format("{}[[{}, {}]]", listClass, storedName(*type.element),
                           isInGameLibrary(*type.element) ? gameLibrary : systemLibrary);
    default: throw Error("a field has a type that cannot be stored");
    }
}

} // namespace platform::nrbf
