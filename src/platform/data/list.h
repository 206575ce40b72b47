#pragma once

#include "platform/scene/log.h"

#include <algorithm>
#include <deque>
#include <type_traits>
#include <vector>

namespace platform {

/// The game's list. An index out of range is a fault, and a range-for goes by index, so that a callback may add or
/// remove elements meanwhile. Take elements by value (`for (auto item : list)`) in a loop that calls out.
template <class T>
class List {
    // std::vector<bool> has no addressable elements.
    using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

    struct End {};
    template <class Owner>
    struct Cursor {
        Owner* list;
        int index = 0;

        auto& operator*() const { return list->items[index]; }
        void operator++() { ++index; }
        bool operator!=(End) const { return index < list->size(); }
    };

public:
    /// For the standard algorithms.
    Storage items;

    List() = default;
    List(std::initializer_list<T> elements) : items(elements) {}

    int size() const { return static_cast<int>(items.size()); }
    bool empty() const { return items.empty(); }
    bool hasIndex(int index) const { return index >= 0 && index < size(); }

    T& operator[](int index) { return items[checked(index, size())]; }
    const T& operator[](int index) const { return items[checked(index, size())]; }
    T& last() { return (*this)[size() - 1]; }
    const T& last() const { return (*this)[size() - 1]; }

    Cursor<List> begin() { return {this}; }
    Cursor<const List> begin() const { return {this}; }
    End end() const { return {}; }

    /// The index of the first element that passes, or -1.
    int indexWhere(auto&& test) const {
        for (int i = 0; i < size(); ++i)
            if (test(items[i])) return i;
        return -1;
    }
    /// A copy of the first element that passes, or an empty one: for lists of `Ref` and `Shared`.
    T find(auto&& test) const {
        const int index = indexWhere(test);
        return index < 0 ? T{} : items[index];
    }
    bool any(auto&& test) const { return indexWhere(test) >= 0; }
    int indexOf(const T& element) const {
        return indexWhere([&](const T& other) { return other == element; });
    }
    bool contains(const T& element) const { return indexOf(element) >= 0; }

    void add(T element) { items.push_back(std::move(element)); }
    /// False when it was there already.
    bool addOnce(const T& element) {
        if (contains(element)) return false;
        add(element);
        return true;
    }
    void addAll(List other) { items.insert(items.end(), other.items.begin(), other.items.end()); }
    void insert(int index, T element) { items.insert(items.begin() + checked(index, size() + 1), std::move(element)); }
    void removeAt(int index) { items.erase(items.begin() + checked(index, size())); }
    /// Removes the first equal element; false when there is none.
    bool remove(const T& element) {
        const int index = indexOf(element);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }
    void removeWhere(auto&& test) { std::erase_if(items, test); }
    void resize(int count) { items.resize(std::max(count, 0)); }
    void clear() { items.clear(); }
    void reverse() { std::reverse(items.begin(), items.end()); }
    /// Ascending; equal keys keep their order.
    void sortBy(auto&& key) {
        std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
    }

    bool operator==(const List& other) const { return items == other.items; }

private:
    static int checked(int index, int count) {
        if (index < 0 || index >= count) throwBadIndex(index, count);
        return index;
    }
};

} // namespace platform
