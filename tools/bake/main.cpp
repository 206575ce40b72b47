/*
 * Bakes one recipe into an output folder, or draws one SVG picture to a file, depending on the
 * first argument's extension. Errors thrown as std::exception end in a message and exit code 1,
 * wrong usage in 2. The stamp comes after the bake, so a bake that throws does not renew it.
 */
#include "core/recipe.h"
#include "pictures/draw_picture.h"

#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;

/// Tells the build that the recipe is baked, and from which files (in Make's syntax).
void writeStamp(const bake::Recipe& recipe, const fs::path& stamp) {
    fs::create_directories(stamp.parent_path());
    std::ofstream dependencies(stamp.string() + ".d");
    const auto writePath = [&](const fs::path& path) {
        for (char letter : path.string())
            dependencies << (letter == ' ' ? "\\" : "") << letter;
    };
    writePath(stamp);
    dependencies << ':';
    for (const fs::path& file : recipe.filesRead()) {
        dependencies << ' ';
        writePath(file);
    }
    dependencies << std::endl;
    // The stamp is created only if the dependency list was written, since || stops at the first
    // failure.
    if (!dependencies || !std::ofstream(stamp)) throw std::runtime_error("cannot write " + stamp.string());
}

} // namespace

int main(int count, char** arguments) {
    if (count != 3 && count != 4) {
        std::cerr << "Usage: bake RECIPE OUTPUT_FOLDER [STAMP_FILE]\n       bake PICTURE.svg OUTPUT.png\n";
        return 2;
    }
    try {
        if (fs::path(arguments[1]).extension() == ".svg") {
            bake::drawPicture(arguments[1], arguments[2]);
            return 0;
        }
        bake::Recipe recipe(arguments[1], arguments[2]);
        recipe.bake();
        // An absolute path gives even a bare file name a parent folder to create.
        if (count == 4) writeStamp(recipe, fs::absolute(arguments[3]));
    } catch (const std::exception& error) {
        std::cerr << arguments[1] << ": " << error.what() << '\n';
        return 1;
    }
}
