#pragma once

#include "platform/data/type.h"
#include "platform/storage/nrbf/format.h"

namespace platform::nrbf {

/// One stream whose root is `value`, a list or a record. Throws Error for a type that cannot be stored.
std::string writeStream(const Type& type, const void* value);

/// Fills `value` from the stream at the front of `bytes`, and moves past it. What is created is decided by `type`,
/// never by the stream. Throws Error, and may then leave `value` partly filled.
void readStream(std::string_view& bytes, const Type& type, void* value);

} // namespace platform::nrbf
