/*
 * Replaces files by writing a temporary one beside the target and renaming it, so that a crash
 * leaves the old content or the new, not half of each. Several files change together by staging
 * each one, then writing a list of them; from that moment the set counts as written, and the next
 * group write or sweepTemporaries takes up an interrupted one. The helpers throw, and the public
 * methods turn that into a warning and a result.
 */
#include "platform/storage/files.h"

#include "platform/scene/app.h"

#include <cctype>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t maxFileBytes = 256 << 20;

/// A file is written as NAME + this + six letters or digits, then renamed.
constexpr std::string_view temporaryMark = ".new-";
constexpr size_t temporaryLetters = 6;

// "save.json.new-a1B2c3" is one. ".new-a1B2c3" has no name before the mark and
// "save.json.new-a1B2" too few letters, so neither counts.
bool isTemporary(const fs::path& path) {
    const std::string name = path.filename();
    const size_t mark = name.rfind(temporaryMark);
    if (mark == name.npos || mark == 0) return false;
    const std::string_view letters = std::string_view(name).substr(mark + temporaryMark.size());
    return letters.size() == temporaryLetters &&
           std::ranges::all_of(letters, [](unsigned char c) { return isalnum(c); });
}

/// Passes a system call's result on, or throws its error.
template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

// Owns a descriptor and closes it at the end of the scope. A failed open throws from the
// constructor, so an object that exists has a valid one.
class OpenFile {
public:
    explicit OpenFile(int opened) : descriptor(checked(opened)) {}
    OpenFile(const fs::path& path, int flags) : OpenFile(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string readAll() {
        std::string bytes;
        char buffer[1 << 16];
        // A signal may interrupt the call, which is then repeated; a size of 0 is the end of the
        // file.
        while (const ssize_t size = checked(TEMP_FAILURE_RETRY(::read(descriptor, buffer, sizeof buffer)))) {
            if (bytes.size() > maxFileBytes) throw std::runtime_error("the file is too large");
            bytes.append(buffer, size);
        }
        return bytes;
    }

    void writeAll(std::string_view bytes) {
        // write may take only part of the bytes, so the rest is offered again.
        while (!bytes.empty())
            bytes.remove_prefix(checked(TEMP_FAILURE_RETRY(::write(descriptor, bytes.data(), bytes.size()))));
    }

    const int descriptor;
};

/// Runs `action`, and turns its failure into a warning.
bool attempt(const char* verb, const std::string& path, auto&& action) {
    // System and filesystem errors derive from runtime_error and end here; others, such as
    // bad_alloc, pass through.
    try {
        action();
        return true;
    } catch (const std::runtime_error& error) {
        logWarning(fmt::format("Cannot {} {}: {}", verb, path, error.what()));
        return false;
    }
}

fs::path makeFolderOf(const std::string& path) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    return folder;
}

void replaceFile(const std::string& path, std::string_view bytes) {
    // Renaming would put a plain file in the place of a device or a pipe, such as /dev/null.
    if (fs::is_other(path)) return OpenFile(path, O_WRONLY).writeAll(bytes);

    const OpenFile folder(makeFolderOf(path), O_RDONLY | O_DIRECTORY);
    // Lies in the target's own folder, because rename works only within one file system.
    std::string temporary = path + std::string(temporaryMark) + std::string(temporaryLetters, 'X');
    OpenFile file(mkostemp(temporary.data(), O_CLOEXEC));
    try {
        file.writeAll(bytes);
        // The content has to be on disk before the name points to it, or a power cut could leave
        // the new name on an empty file.
        checked(fsync(file.descriptor));
        checked(rename(temporary.c_str(), path.c_str()));
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // Makes the new name outlast a power cut. Not every file system can, and the file is whole either way.
    fsync(folder.descriptor);
}

void appendToFile(const std::string& path, std::string_view bytes) {
    makeFolderOf(path);
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    // Remembered so that a write that fails halfway, on a full disk for instance, can be cut back
    // and leaves no partial line.
    const off_t oldSize = checked(lseek(file.descriptor, 0, SEEK_END));
    try {
        file.writeAll(bytes);
    } catch (const std::system_error&) {
        checked(ftruncate(file.descriptor, oldSize));
        throw;
    }
}

/// The first name of the form NAME.damaged, NAME.damaged-2... that is free.
std::string damagedName(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; Files::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    return aside;
}

/// Where a file written together with others waits for the rest.
constexpr std::string_view stagedMark = ".staged";

std::string stagedName(const std::string& path) { return path + std::string(stagedMark); }

/// Lists, one full path a line, the files that are written together. While it is there they count as written.
std::string togetherListPath() { return Files::dataFolder() + "/written together.txt"; }

/// Puts each staged file that is still there in the place of its file.
void finishWritingTogether(const std::string& list) {
    std::istringstream paths(list);
    for (std::string path; std::getline(paths, path);) {
        // A missing staged file was already renamed before an interruption, so the same list can
        // be gone through again.
        if (path.empty() || !fs::exists(stagedName(path))) continue;
        checked(rename(stagedName(path).c_str(), path.c_str()));
        fsync(OpenFile(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).descriptor);
    }
    // Goes last: until each file is in place, the list is what lets a later call complete the
    // work.
    fs::remove(togetherListPath());
}

void writeAllOrNone(const List<FileWrite>& files) {
    // A list that is still there belongs to files that count as written already.
    if (fs::exists(togetherListPath())) finishWritingTogether(OpenFile(togetherListPath(), O_RDONLY).readAll());
    std::string list;
    try {
        for (const FileWrite& file : files) {
            try {
                replaceFile(stagedName(file.path), file.bytes);
            } catch (const std::system_error& error) {
                throw std::runtime_error(file.path + ": " + error.what()); // which of them
            }
            // Absolute, so that a later run started from another folder finds the same files.
            list += fs::absolute(file.path).string() + "\n";
        }
    } catch (const std::exception&) {
        std::error_code ignored; // the failure that is thrown matters more
        for (const FileWrite& file : files)
            fs::remove(stagedName(file.path), ignored);
        throw;
    }
    // The turning point: before this the old files still stand and the staged ones are mere
    // leftovers, after it the new ones count.
    replaceFile(togetherListPath(), list);
    finishWritingTogether(list);
}

/// When the file was made, or else last changed, as the local clock showed it.
DateTime creationTime(const std::string& path) {
    struct statx status {};
    checked(statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &status));
    // Not every file system records a creation time; the mask tells whether this one did.
    const statx_timestamp& time = status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime;
    DateTime created = DateTime::fromUnixTime(time.tv_sec, DateTime::Zone::local);
    // A tick is 100 nanoseconds, so half a second, 500,000,000 nanoseconds, adds 5,000,000.
    created.ticks += time.tv_nsec / 100;
    return created;
}

} // namespace

std::string Files::dataFolder() {
    // Callers add their own "/", so "saves//" becomes "saves".
    std::string folder = appSettings().dataDir;
    while (folder.ends_with('/'))
        folder.pop_back();
    return folder;
}

bool Files::exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool Files::makeFolder(const std::string& path) {
    return attempt("make the folder", path, [&] { fs::create_directories(path); });
}

List<std::string> Files::list(const std::string& folder, std::string_view ending) {
    List<std::string> paths;
    if (!exists(folder)) return paths;
    attempt("list", folder, [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().native().ends_with(ending)) paths.add(entry.path());
    });
    std::ranges::sort(paths.items);
    return paths;
}

List<FileEntry> Files::listByAge(const std::string& folder, std::string_view ending) {
    List<FileEntry> entries;
    // A file that cannot be looked at is left out with a warning, and the rest are still listed.
    for (const std::string& path : list(folder, ending))
        attempt("look at", path, [&] { entries.add({path, creationTime(path)}); });
    // Files of equal age keep the order of their paths from list.
    std::ranges::stable_sort(entries.items, {}, &FileEntry::created);
    return entries;
}

std::optional<std::string> Files::read(const std::string& path) {
    std::optional<std::string> bytes;
    if (exists(path)) attempt("read", path, [&] { bytes = OpenFile(path, O_RDONLY).readAll(); });
    return bytes;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    return attempt("write", path, [&] { replaceFile(path, bytes); });
}

bool Files::writeTogether(const List<FileWrite>& files) {
    // Only names the warning; an empty group has no path to offer.
    const std::string first = files.empty() ? dataFolder() : files[0].path;
    return attempt("write", first, [&] { writeAllOrNone(files); });
}

bool Files::append(const std::string& path, std::string_view bytes) {
    return attempt("add to", path, [&] { appendToFile(path, bytes); });
}

bool Files::remove(const std::string& path) {
    return attempt("remove", path, [&] { fs::remove(path); });
}

// The view passed to parse dies with the call, so parse has to copy what it keeps. A file that
// cannot be read, or that parse throws on, goes to setAside; once it is moved, the next load finds
// none and returns false without a warning.
bool Files::load(const std::string& path, const std::function<void(std::string_view)>& parse) {
    if (!exists(path)) return false;
    try {
        parse(OpenFile(path, O_RDONLY).readAll());
        return true;
    } catch (const std::exception& error) {
        setAside(path, error.what());
        return false;
    }
}

bool Files::setAside(const std::string& path, const std::string& reason) {
    const std::string aside = damagedName(path);
    if (!attempt("set aside", path, [&] { fs::rename(path, aside); })) return false;
    logWarning(fmt::format("{} cannot be used ({}). It was set aside as {}.", path, reason, aside));
    return true;
}

// Unlike setAside, leaves the file in place for further use.
void Files::keepDamagedCopy(const std::string& path, const std::string& reason) {
    const std::string aside = damagedName(path);
    if (attempt("copy", path, [&] { fs::copy_file(path, aside); }))
        logWarning(fmt::format("{} is partly damaged ({}). A copy was kept as {}.", path, reason, aside));
}

void Files::sweepTemporaries() {
    const std::string folder = dataFolder();
    if (!exists(folder)) return;
    attempt("sweep", folder, [&] {
        // Comes before the sweep, which would delete staged files that the list counts as written.
        if (const std::optional<std::string> list = read(togetherListPath())) finishWritingTogether(*list);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const bool leftOver = isTemporary(entry.path()) || entry.path().string().ends_with(stagedMark);
            if (entry.is_regular_file() && leftOver) fs::remove(entry.path());
        }
    });
}

} // namespace platform
