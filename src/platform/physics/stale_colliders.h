#pragma once

#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

class Collider;

/// Colliders whose fixtures lag behind their objects, filed by the layer of the broad phase that they sit in, so that
/// a query brings up to date only those that it could meet. A crowd's sight moves with every step of each person,
/// while the others' casts look for the ground and walls: it waits for a query that may meet it, or for the step.
class StaleColliders {
public:
    /// Where a collider that is on no layer of the broad phase yet, or may be moving to another, is filed: every query
    /// brings it up to date.
    static constexpr int anyLayer = layerCount;

    void add(Ref<Collider> collider, int layer);
    /// Refreshes those filed under any of the layers, or under `anyLayer`, in the order in which they were filed. One
    /// that was brought up to date since it was filed is passed over.
    void refresh(LayerMask layers);

private:
    struct Entry {
        Ref<Collider> collider;
        std::uint64_t turn; ///< Counts the entries filed.
    };

    std::array<std::vector<Entry>, layerCount> byLayer;
    std::vector<Entry> anywhere;
    std::uint32_t waiting = 0; ///< The layers whose lists hold any.
    std::uint64_t lastTurn = 0;
    std::vector<Entry> due; ///< Kept for its room.
};

} // namespace platform
