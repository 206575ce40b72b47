/*
 * Lets every entity occupy a slot of one shared table, through which references find it.
 * Construction takes a vacant index and writes the address beside the slot's generation. Revoking
 * advances that generation, so references holding the old one turn null.
 */
#include "platform/scene/ref.h"

#include "platform/scene/app.h"

#include <vector>

namespace platform {
namespace {

struct Serials {
    int last = 0;
};

} // namespace

/// It outlives every app, so that a reference kept from an earlier one is merely dead.
struct RefBase::Table {
    std::vector<Slot> all{1};
    std::vector<std::uint32_t> vacant;

    static Table& instance() {
        static Table table;
        return table;
    }
    static inline Slot noSlots;
};

constinit RefBase::Slot* RefBase::slots = &Table::noSlots;

Entity::Entity() : serial(++appWide<Serials>().last) {
    auto& table = RefBase::Table::instance();
    if (table.vacant.empty()) {
        table.vacant.push_back(table.all.size());
        table.all.emplace_back();
        // Growth may move the vector's storage, so the pointer that references read through is
        // renewed.
        RefBase::slots = table.all.data();
    }
    handle.index = table.vacant.back();
    table.vacant.pop_back();
    const auto address = reinterpret_cast<std::uintptr_t>(this);
    if (address & ~RefBase::addressMask) throwFault("an entity lies beyond the addresses that a reference can hold");
    std::uint64_t& word = table.all[handle.index].word;
    handle.generation = word >> RefBase::addressBits;
    word |= address;
}

Entity::~Entity() { revoke(); }

void Entity::revoke() {
    // A second call, as from the destructor after an earlier revoke, must not list the index as
    // vacant twice.
    if (!handle) return;
    auto& table = RefBase::Table::instance();
    if (handle.generation == RefBase::lastGeneration) {
        table.all[handle.index].word = 0; // Retired: what still points here finds no tenant.
        return;
    }
    // With generation 4 the word becomes 5 << 48: no address, and no match for older references.
    table.all[handle.index].word = std::uint64_t{handle.generation + 1} << RefBase::addressBits;
    table.vacant.push_back(handle.index);
}

} // namespace platform
