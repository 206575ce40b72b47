#pragma once

#include "game.h"

namespace game {

/// Counts the calls that an event list makes to it. Wired as a scene wires a list, it makes the list one "with
/// entries", which some devices need before they raise it.
class callCounter : public Component {
public:
    int calls = 0;

    void count() { calls++; }
};

/// A counter of the calls of `list`, on `host`.
Ref<callCounter> countCalls(Ref<SceneObject> host, EventListBase& list);

} // namespace game
