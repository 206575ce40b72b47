/*
 * Finds objects by a path, one step for each call of follow, which passes the rest of the path on
 * to every object that fits the step. An empty reference stands above the roots, so a search can
 * start there or climb there with "..", but it is never a result itself.
 */
#include "platform/scene/object_path.h"

#include "platform/scene/scene.h"

#include <charconv>

namespace platform {
namespace {

using Objects = List<Ref<SceneObject>>;

/// Each step of a path takes room on the stack.
constexpr int mostSteps = 1000;

bool matches(std::string_view name, std::string_view pattern) {
    const auto star = pattern.find('*');
    if (star == pattern.npos) return name == pattern;
    // The star may stand for nothing, but the two ends must not overlap: "a*a" has size 3, so "aa"
    // fits with 2 + 1, while "a" with 1 + 1 does not.
    return name.size() + 1 >= pattern.size() && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

/// Takes a trailing "[2]" off the step and returns its number, or -1.
int takeOrdinal(std::string_view& step) {
    const auto open = step.rfind('[');
    int ordinal = -1;
    // Without digits the ordinal stays -1 and the brackets remain part of the name. "Door[2]"
    // becomes "Door" and 2, which is the third match, as follow counts from 0.
    if (open != step.npos && step.ends_with(']')) std::from_chars(&step[open + 1], &step.back(), ordinal);
    if (ordinal >= 0) step = step.substr(0, open);
    return ordinal;
}

void follow(Ref<SceneObject> from, std::string_view path, Objects& found) {
    if (path.empty()) {
        if (from) found.add(from);
        return;
    }
    const auto slash = std::min(path.find('/'), path.size());
    std::string_view step = path.substr(0, slash);
    const std::string_view rest = path.substr(std::min(slash + 1, path.size()));
    if (step.empty() || step == ".") return follow(from, rest, found);
    if (step == "..") return from ? follow(from->parent(), rest, found) : void();

    const Objects& children = from ? from->children() : rootObjects();
    if (step == "**") {
        follow(from, rest, found);
        for (Ref<SceneObject> child : children)
            follow(child, path, found);
        return;
    }
    const int ordinal = takeOrdinal(step);
    int seen = 0;
    for (Ref<SceneObject> child : children)
        if (matches(child->name(), step) && (ordinal < 0 || seen++ == ordinal)) follow(child, rest, found);
}

} // namespace

Objects allOnPath(Ref<SceneObject> start, std::string_view path) {
    Objects found;
    // follow calls itself for each step, so a path with 1000 slashes or more finds nothing instead
    // of exhausting the stack.
    if (std::ranges::count(path, '/') < mostSteps) follow(start, path, found);
    return found;
}

Ref<SceneObject> firstOnPath(Ref<SceneObject> start, std::string_view path) {
    const Objects found = allOnPath(start, path);
    return found.empty() ? nullptr : found[0];
}

std::string placeInSceneFile(const SceneObject& object) {
    return fmt::format("scenes/{}.json: \"{}\"", Scenes::currentName(), object.path());
}

} // namespace platform
