/*
 * Files colliders by layer with a running number, then gathers the lists that a query needs and
 * refreshes their colliders in filing order.
 */
#include "platform/physics/stale_colliders.h"

#include "platform/physics/collider.h"

#include <algorithm>
#include <bit>

namespace platform {

void StaleColliders::add(Ref<Collider> collider, int layer) {
    const Entry entry{collider, ++lastTurn};
    if (layer == anyLayer) return anywhere.push_back(entry);
    byLayer[layer].push_back(entry);
    waiting |= LayerMask::only(layer).bits;
}

void StaleColliders::refresh(LayerMask layers) {
    const auto take = [&](std::vector<Entry>& entries) {
        due.insert(due.end(), entries.begin(), entries.end());
        entries.clear();
    };
    take(anywhere);
    // Each turn clears the lowest set bit, so 0b1010 takes layer 1, then layer 3.
    for (std::uint32_t wanted = layers.bits & waiting; wanted != 0; wanted &= wanted - 1)
        take(byLayer[std::countr_zero(wanted)]);
    waiting &= ~layers.bits;
    if (due.empty()) return;
    // Each list is in order already; merged, they are so again.
    std::ranges::sort(due, {}, &Entry::turn);
    // Anything filed during these refreshes goes to a list and not to this one, so the loop stays
    // valid.
    for (const Entry& entry : due)
        if (entry.collider && entry.collider->queued) entry.collider->refresh();
    due.clear();
}

} // namespace platform
