#pragma once

#include "core/value.h"

#include <filesystem>
#include <memory>

namespace bake {

/// One JSON file (comments allowed) whose "kind" says how it is baked.
///
/// "include" names a file or a list of files, relative to this one, that are read first. Later files override earlier
/// ones: objects merge key by key, null removes a key, and anything else is replaced.
class Recipe {
public:
    Recipe(const std::filesystem::path& file, std::filesystem::path outputFolder);

    /// The file's name without folder and extension.
    std::string name() const { return file.stem().string(); }
    Value root() const { return {*json, ""}; }

    /// Reads a further file, relative to the recipe's folder. A change to it re-bakes this recipe.
    Value read(const std::string& relativePath);
    /// Where to write a baked file such as "models/crate.glb". Creates its folder.
    std::filesystem::path output(const std::string& relativePath) const;

    void bake();
    const std::vector<std::filesystem::path>& filesRead() const { return files; }

private:
    Json load(const std::filesystem::path& path, int depth);

    std::filesystem::path file;
    std::filesystem::path outputFolder;
    std::vector<std::filesystem::path> files;
    std::shared_ptr<Json> json;
    std::vector<std::shared_ptr<Json>> furtherFiles;
};

/// Registers a kind of recipe from its own file: `const RecipeKind kind("sound", bakeSound);`
struct RecipeKind {
    RecipeKind(const std::string& name, void (*bake)(Recipe&));
};

} // namespace bake
