/*
 * Loads a recipe's JSON with its includes merged in, then hands the recipe to the bake function
 * registered under its "kind". Kinds register themselves while static objects are constructed, so
 * the table is filled before main looks anything up. Each file that is loaded on the way is also
 * recorded, and the caller can turn that record into a dependency list.
 */
#include "core/recipe.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int deepestInclude = 16;

// Being local, the map is constructed at its first use, so registrars in different source files
// may run in any order.
auto& kinds() {
    static std::map<std::string, void (*)(Recipe&)> registered;
    return registered;
}

Json parse(const fs::path& path) {
    std::ifstream stream(path);
    if (!stream) throw std::runtime_error("cannot read " + path.string());
    try {
        return Json::parse(stream, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw std::runtime_error(path.filename().string() + ": " + error.what());
    }
}

} // namespace

RecipeKind::RecipeKind(const std::string& name, void (*bake)(Recipe&)) { kinds()[name] = bake; }

Recipe::Recipe(const fs::path& file, fs::path outputFolder)
    : file(fs::absolute(file)), outputFolder(std::move(outputFolder)) {
    json = std::make_shared<Json>(load(this->file, 0));
}

Value Recipe::read(const std::string& relativePath) {
    // A Value holds a plain pointer to its document. Each document has its own allocation, so a
    // growing vector moves only the shared pointers and earlier Values stay valid.
    furtherFiles.push_back(std::make_shared<Json>(load(file.parent_path() / relativePath, 0)));
    return {*furtherFiles.back(), relativePath};
}

fs::path Recipe::output(const std::string& relativePath) const {
    const fs::path path = outputFolder / relativePath;
    fs::create_directories(path.parent_path());
    return path;
}

void Recipe::bake() {
    const auto kind = kinds().find(root().get<std::string>("kind"));
    if (kind == kinds().end()) {
        std::string known;
        for (const auto& entry : kinds())
            known += " " + entry.first;
        root()["kind"].fail("unknown kind; known:" + known);
    }
    kind->second(*this);
}

Json Recipe::load(const fs::path& path, int depth) {
    // The recipe itself has depth 0, so 16 nested includes pass and a 17th throws. This turns a
    // cycle into an error instead of endless recursion.
    if (depth > deepestInclude) throw std::runtime_error(path.filename().string() + " includes itself");
    files.push_back(path.lexically_normal());
    Json own = parse(path);
    if (!own.contains("include")) return own;

    const Value include = Value(own, path.filename().string())["include"];
    Json merged = Json::object();
    for (const Value& name : include.isList() ? include.items() : std::vector{include})
        merged.merge_patch(load(path.parent_path() / name.as<std::string>(), depth + 1));
    // The file's own entries are merged last so that they win over everything included, and
    // "include" is dropped first so that it does not appear in the result.
    own.erase("include");
    merged.merge_patch(own);
    return merged;
}

} // namespace bake
