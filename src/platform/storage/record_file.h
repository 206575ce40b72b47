#pragma once

// Saved games and the like: lists and listed records in the MS-NRBF format, one stream per value.
//
//   saveRecords(path, xs, ys);
//   if (loadRecords(path, xs, ys)) ...
//
// A record is stored under the name in its RECORD listing ("outer::inner" as "outer+inner"), with all its listed fields
// in that order. These may be bool, int, int64, float, string, DateTime, listed enumerations, records, Shared and List.

#include "platform/storage/files.h"
#include "platform/storage/nrbf/streams.h"

#include <tuple>

namespace platform {

/// Fills all of `roots`, or changes none and throws nrbf::Error.
template <class... Root>
void parseRecords(std::string_view bytes, Root&... roots) {
    std::tuple<Root...> parsed;
    std::apply([&](Root&... root) { (nrbf::readStream(bytes, *typeOf<Root>, &root), ...); }, parsed);
    std::tie(roots...) = std::move(parsed);
}

/// False, with `roots` unchanged, when the file is missing. Likewise when it is damaged or holds other types; it is
/// then set aside.
template <class... Root>
bool loadRecords(const std::string& path, Root&... roots) {
    return Files::load(path, [&](std::string_view bytes) { parseRecords(bytes, roots...); });
}

/// What `saveRecords` writes to `path`. Nothing, with a warning, when the reader could not take it back.
template <class... Root>
std::optional<std::string> recordBytes(const std::string& path, const Root&... roots) {
    std::string bytes;
    try {
        ((bytes += nrbf::writeStream(*typeOf<Root>, &roots)), ...);
        // A good file is never replaced by one that is beyond the reader's limits.
        std::apply([&](auto&&... copies) { parseRecords(bytes, copies...); }, std::tuple<Root...>());
    } catch (const nrbf::Error& error) {
        logWarning("Cannot write " + path + ": " + error.what());
        return std::nullopt;
    }
    return bytes;
}

/// Replaces the file as `Files::write` does. False, with a warning, when that fails.
template <class... Root>
bool saveRecords(const std::string& path, const Root&... roots) {
    const std::optional<std::string> bytes = recordBytes(path, roots...);
    return bytes && Files::write(path, *bytes);
}

} // namespace platform
