#pragma once

// Reading the content folder. Everything here throws ContentError.

#include "platform/data/type.h"

#include <optional>
#include <string>

namespace platform {

/// The full path of a file given from the content folder ("scenes/yard.json"), looked for in each content folder and
/// then among the baked files. Nothing when it is missing or would lead out of those folders.
std::optional<std::string> findContent(const std::string& file);
/// The same for a folder, such as one of songs that the build made: "sounds/radio".
std::optional<std::string> findContentFolder(const std::string& folder);
/// The bytes of such a file.
std::string readContent(const std::string& file);
/// The files below `folder` with that ending, sorted and named as content names them: "ui/button".
List<std::string> listContent(const std::string& folder, const std::string& ending);

/// Fills `value` from a JSON file; what the file leaves out stays as it is. A top-level "extends" names a file of the
/// same top folder (without ".json") that is read first.
void loadValue(const std::string& file, const Type& type, void* value);

template <class Record>
Record loadRecord(const std::string& file) {
    Record record;
    loadValue(file, *typeOf<Record>, &record);
    return record;
}

} // namespace platform
