#pragma once

#include "platform/data/date_time.h"
#include "platform/data/list.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// One file of those that `Files::writeTogether` replaces.
struct FileWrite {
    std::string path;
    std::string bytes;
};

struct FileEntry {
    std::string path;
    /// Local time. Where the file system keeps no such time, that of its last change; rewriting a file makes it anew.
    DateTime created;
};

/// The player's files. Paths are taken as they are, so a relative one starts at the working folder. Nothing here
/// throws: a failure logs a warning that names the file and the reason.
struct Files {
    /// The persistent data folder, without a closing "/".
    static std::string dataFolder();

    static bool exists(const std::string& path);
    /// Makes its parents too. True when the folder is there afterwards.
    static bool makeFolder(const std::string& path);
    /// The full paths of the files directly in `folder` whose names end so, sorted.
    static List<std::string> list(const std::string& folder, std::string_view ending = "");
    /// The same, oldest first.
    static List<FileEntry> listByAge(const std::string& folder, std::string_view ending = "");

    /// Nothing when the file is missing (which is not logged) or cannot be read.
    static std::optional<std::string> read(const std::string& path);

    /// Replaces the file as a whole, making its folder if need be. A kill or a full disk leaves the old file or the
    /// new one.
    static bool write(const std::string& path, std::string_view bytes);
    /// Replaces every one of the files, or none: a kill leaves them all old, or, once the next start has finished
    /// what was begun (`sweepTemporaries`), all new. False, with all of them kept as they were, when one cannot be
    /// written. Each is first written beside itself as NAME.staged; a list of them in the data folder, written last,
    /// is what makes them count.
    static bool writeTogether(const List<FileWrite>& files);
    /// Adds all of the bytes to the end of the file, or none.
    static bool append(const std::string& path, std::string_view bytes);
    /// True when the file is gone afterwards.
    static bool remove(const std::string& path);

    /// Hands the file's bytes to `parse`, which throws when they are no good. Such a file, or one that cannot be read,
    /// is renamed to "NAME.damaged", so that no later write replaces it. False then, and for a missing file.
    static bool load(const std::string& path, const std::function<void(std::string_view bytes)>& parse);
    /// Renames the file as `load` does one that it cannot use, with a warning that gives the reason. True when it was
    /// renamed.
    static bool setAside(const std::string& path, const std::string& reason);
    /// Keeps a copy of a file that was only partly usable under the name that `load` would have given it.
    static void keepDamagedCopy(const std::string& path, const std::string& reason);

    /// Removes the temporaries that a write cut short left in the data folder and its sub-folders, and finishes the
    /// files written together whose list was written, or drops those whose list was not. For the start, before
    /// anything reads or writes.
    static void sweepTemporaries();
};

} // namespace platform
