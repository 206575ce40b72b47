#pragma once

// How our types appear in a stream.

#include "platform/data/type.h"
#include "platform/storage/nrbf/format.h"

namespace platform::nrbf {

inline constexpr std::string_view gameLibrary = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view listClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view listItems = "_items", listSize = "_size", listVersion = "_version";
inline constexpr std::string_view enumValue = "value__";

/// A date's two top bits tell its zone; the rest are its ticks.
inline constexpr int dateZoneShift = 62;

/// None for a type that is stored as an object.
PrimitiveType primitiveOf(const Type& type);

/// Records and enumerations, as opposed to the types that every reader of the format knows.
bool isInGameLibrary(const Type& type);

/// Throws Error when the type has none.
const Listing& listingOfStored(const Type& type);

/// The full name; that of a list includes its element's name and library. Throws Error when it cannot be stored.
std::string storedName(const Type& type);

} // namespace platform::nrbf
