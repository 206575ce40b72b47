#include "support/game_test.h"
#include "support/unlisted_members.h"

#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// The folders of src/ whose listed classes mark their state and list or mark every public member. A folder joins
// when its classes pass; UNLISTED_IN=folder runs the check on any other, to see what is left there.
const std::vector<std::string> checkedFolders = {
    "ai",
    "camera",
    "common",
    "damage",
    "devices",
    "foundation",
    "frontend",
    "hud",
    "inventory",
    "level",
    "map",
    "movement",
    "platform/animation",
    "platform/audio",
    "platform/data",
    "platform/input",
    "platform/math",
    "platform/navigation",
    "platform/physics",
    "platform/render",
    "platform/scene",
    "platform/services",
    "platform/storage",
    "platform/ui",
    "platform/video",
    "powers",
    "vehicles",
    "weapons",
};

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// "player_controller.h: playerController.aim" for each public data member of a listed class left unlisted.
std::vector<std::string> unlistedIn(const std::string& folder) {
    std::vector<std::pair<std::string, DeclaredClass>> found;
    std::vector<DeclaredClass> known;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testFile("../src/" + folder))) {
        // A component that no other code names is declared in its .cpp.
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
        for (DeclaredClass& declared : declaredClasses(textOf(entry.path()))) {
            found.emplace_back(entry.path().filename().string(), declared);
            known.push_back(std::move(declared));
        }
    }
    std::vector<std::string> unlisted;
    for (const auto& [file, declared] : found) {
        const Listing* listing = findListing(declared.name);
        if (!listing || !listing->enumerators.empty()) continue;
        for (const std::string& member : unlistedMembers(declared, *listing, known))
            unlisted.push_back(fmt::format("{}: {}.{}", file, declared.name, member));
    }
    return unlisted;
}

TEST(ListedMembers, EveryPublicDataMemberOfAListedClassIsListedOrCodeOnly) {
    std::vector<std::string> folders = checkedFolders;
    if (const char* more = std::getenv("UNLISTED_IN")) folders = {more};
    for (const std::string& folder : folders) {
        const auto unlisted = unlistedIn(folder);
        EXPECT_TRUE(unlisted.empty()) << fmt::format("{} in src/{}:\n{}", unlisted.size(), folder,
                                                     fmt::join(unlisted, "\n"));
    }
}

} // namespace
} // namespace platform
