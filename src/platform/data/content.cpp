/*
 * Finds, reads and caches content. A value goes from `loadValue` through its chain of bases to
 * `contentJson`, which parses a file on first use and keeps it in `Loaded`; the bytes come from
 * the first searched folder that has the file. Assets are cached beside the files, by listing and
 * name, and may load further assets while they are being loaded. Failures to read, parse or load
 * leave as ContentError and are not cached, so a later call tries again.
 */
#include "platform/data/content.h"

#include "platform/data/asset.h"
#include "platform/data/scoped_value.h"
#include "platform/data/value_reader.h"
#include "platform/scene/app.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int deepestJson = 200;
constexpr int longestChain = 16;

struct Loaded {
    std::map<std::string, Json> files;
    std::map<std::pair<const Listing*, std::string>, std::shared_ptr<Resource>> assets;
    int assetDepth = 0;
};

std::vector<std::string> searchedFolders() {
    auto folders = appSettings().contentDirs;
    folders.push_back(appSettings().bakedDir);
    return folders;
}

void loadWithBases(const std::string& file, const Type& type, void* value, int depth) {
    // A circle is recognised by length alone: the file itself is depth 0, sixteen bases may
    // follow, and the seventeenth throws even if all differ.
    if (depth > longestChain) throw ContentError(file + ": \"extends\" leads in a circle");
    // A copy, because "extends" is erased below and the cached file must keep it for the next
    // load.
    Json json = contentJson(file);
    ValueReader reader(file);
    if (json.is_object() && json.contains("extends")) {
        const std::string folder = file.substr(0, file.find('/') + 1);
        // The base is read into `value` first, so that this file's fields overwrite it. Only the
        // top folder is kept: "units/heavy/tank.json" extending "base" reads "units/base.json".
        loadWithBases(folder + reader.text(json["extends"]) + ".json", type, value, depth + 1);
        json.erase("extends");
    }
    reader.readsBase = depth > 0;
    reader.read(json, type, value);
}

} // namespace

namespace {

/// The first of the searched folders in which `isThere` holds for the relative path.
std::optional<std::string> findIn(const std::string& name, bool (*isThere)(const fs::path&, std::error_code&)) {
    const fs::path relative = fs::path(name).lexically_normal();
    // After normalising, ".." can remain only at the front of a relative path, so one look is
    // enough: "ui/../scenes/a.json" becomes "scenes/a.json", while "ui/../../a.json" becomes
    // "../a.json" and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    std::error_code error;
    for (const std::string& folder : searchedFolders())
        if (isThere(folder / relative, error)) return folder / relative;
    return std::nullopt;
}

} // namespace

std::optional<std::string> findContent(const std::string& file) { return findIn(file, fs::is_regular_file); }

std::optional<std::string> findContentFolder(const std::string& folder) { return findIn(folder, fs::is_directory); }

std::string readContent(const std::string& file) {
    const std::string path = findContent(file).value_or("");
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) throw ContentError(file + ": there is no such file");
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), size)) throw ContentError(file + ": cannot be read");
    return bytes;
}

List<std::string> listContent(const std::string& folder, const std::string& ending) {
    // The set sorts the names and merges a file found in several folders into one entry.
    std::set<std::string> names;
    std::error_code error;
    for (const fs::path base : searchedFolders()) {
        // A folder missing from one of the bases sets `error` and adds nothing, instead of
        // throwing.
        for (const auto& entry : fs::recursive_directory_iterator(base / folder, error)) {
            const std::string name = entry.path().lexically_relative(base / folder);
            if (entry.is_regular_file() && name.ends_with(ending)) names.emplace(name, 0, name.size() - ending.size());
        }
    }
    List<std::string> sorted;
    sorted.items.assign(names.begin(), names.end());
    return sorted;
}

Json parseJson(std::string_view text, const std::string& source) {
    // One set of keys for each object still open, the innermost last. So {"a": {"a": 1}} passes,
    // while {"a": 1, "a": 2} throws.
    std::vector<std::set<std::string>> openKeys;
    const auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > deepestJson) throw ContentError(source + ": it is nested too deeply");
        if (event == Json::parse_event_t::object_start) openKeys.emplace_back();
        if (event == Json::parse_event_t::object_end) openKeys.pop_back();
        // The parser would silently drop the first of the two values.
        if (event == Json::parse_event_t::key && !openKeys.back().insert(parsed.get<std::string>()).second)
            throw ContentError(
                fmt::format("{}: the key {} is written twice in the same braces", source, parsed.dump()));
        return true;
    };
    try {
        return Json::parse(text, check, true, true);
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        // The library's messages begin with an identifier in square brackets, which is cut off
        // here. Without a bracket, `npos` + 1 wraps to 0 and the whole message stays.
        throw ContentError(fmt::format("{}:{}", source, reason.substr(reason.find(']') + 1)));
    }
}

const Json& contentJson(const std::string& file) {
    auto& files = appWide<Loaded>().files;
    const auto known = files.find(file);
    // The right side is evaluated before `files[file]` makes an entry, so a file that fails to
    // parse leaves none behind. References given out stay valid as more files are added, since a
    // map does not move its elements.
    return known != files.end() ? known->second : files[file] = parseJson(readContent(file), file);
}

void loadValue(const std::string& file, const Type& type, void* value) { loadWithBases(file, type, value, 0); }

std::shared_ptr<Resource> loadResource(const Listing* listing, const std::string& name) {
    if (!listing || !listing->loadAsset)
        throw ContentError(fmt::format("\"{}\": this kind of asset has no files", name));
    auto& loaded = appWide<Loaded>();
    // This reference must survive the nested loads below, which add to the same map; `std::map`
    // allows that, a hash table with open addressing would not. A failed load leaves the entry
    // null, which counts as not loaded.
    auto& asset = loaded.assets[{listing, name}];
    if (asset) return asset;

    // An asset that needs itself finds its own entry still null and loads again, one deeper each
    // time, until this stops it.
    if (loaded.assetDepth > longestChain) throw ContentError(fmt::format("\"{}\" needs itself", name));
    const ScopedValue deeper(loaded.assetDepth, loaded.assetDepth + 1);
    asset = listing->loadAsset(name);
    if (!asset) throw ContentError(fmt::format("there is no {} \"{}\"", listing->name, name));
    asset->name = name;
    return asset;
}

} // namespace platform
