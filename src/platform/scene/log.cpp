/*
 * Prints messages and faults to stderr and keeps them in the app's Troubles. Each warning and
 * fault is counted, but a text that was seen before is neither stored nor printed again. A Fault
 * records its call stack when it is made, and the stack is turned into a file and line only when
 * reportFault prints it.
 */
#include "platform/scene/log.h"

#include "platform/scene/component.h"
#include "platform/scene/world.h"

#include <backtrace.h>
#include <execinfo.h>

#include <cstdio>
#include <set>

namespace platform {
namespace {

struct Logged {
    std::set<std::string, std::less<>> texts;

    bool isNew(std::string_view text) { return !texts.contains(text) && texts.emplace(text).second; }
};

/// The files that only pass a misuse on; the place of a fault is the first caller outside them.
bool onlyReports(std::string_view file) {
    for (const char* name :
         {"/usr/", "sanitizer", "/log.cpp", "/ref.h", "/list.h", "/shared.h", "/asset.h", "/scene_object"})
        if (file.find(name) != file.npos) return true;
    return false;
}

int notePlace(void* place, std::uintptr_t, const char* file, int line, const char*) {
    if (!file || onlyReports(file)) return 0;
    const std::string_view path = file;
    *static_cast<std::string*>(place) = fmt::format("{}:{}", path.substr(path.rfind('/') + 1), line);
    return 1;
}

} // namespace

// Not fmt::print, which throws when the log lies on a full disk: just when there is something to report.
void logInfo(std::string_view text) { std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data()); }

void logWarning(std::string_view text) {
    auto& troubles = appWide<Troubles>();
    ++troubles.warnings;
    if (!appWide<Logged>().isNew(text)) return;
    troubles.warningTexts.emplace_back(text);
    logInfo(text);
}

// The stack has to be recorded here, because it is already unwound when the fault is caught.
Fault::Fault(const std::string& reason) : runtime_error(reason), depth(backtrace(callers, maxDepth)) {}

std::string Fault::place() const {
    constexpr backtrace_error_callback ignore = [](void*, const char*, int) {};
    // Kept for the life of the process, so that the debug information is not read anew for each
    // fault.
    static backtrace_state* const lineTables = backtrace_create_state(nullptr, 0, ignore, nullptr);
    std::string found;
    // A return address lies just past its call.
    for (int i = 0; i < depth && found.empty(); ++i)
        backtrace_pcinfo(lineTables, reinterpret_cast<std::uintptr_t>(callers[i]) - 1, notePlace, ignore, &found);
    return found;
}

void throwFault(std::string_view reason) { throw Fault(std::string(reason)); }

void throwBadIndex(int index, int size) { throw Fault(fmt::format("index {} is outside a list of {}", index, size)); }

// Must be called from inside a catch block: the bare throw below raises the current exception
// again to learn its type, and without one it ends the process. What does not derive from
// std::exception passes on to the caller.
void reportFault(const Component* component, const char* doing) {
    std::string culprit;
    if (component) {
        const Ref<SceneObject> object = component->object;
        culprit = fmt::format(" of {} on \"{}\"", component->listing().name, object ? object->path() : "(destroyed)");
    }
    auto& troubles = appWide<Troubles>();
    ++troubles.faults;
    try {
        throw;
    } catch (const std::exception& error) {
        std::string text = fmt::format("FAULT in {}{}: {}", doing, culprit, error.what());
        // Compared before the place is added, so the same reason from a second place in the code
        // is counted but not printed.
        if (!appWide<Logged>().isNew(text)) return;
        if (const auto* fault = dynamic_cast<const Fault*>(&error)) text += fmt::format(" ({})", fault->place());
        troubles.faultTexts.push_back(text);
        logInfo(text);
    }
}

} // namespace platform
