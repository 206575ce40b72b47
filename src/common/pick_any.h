#pragma once

#include "game.h"

namespace game {

/// An element at random; an empty value when the list has none.
template <class T>
T pickAny(const List<T>& list) {
    return list.empty() ? T{} : list[Random().index(0, list.size())];
}

} // namespace game
