#pragma once

#include "platform/render/gl/draw_list.h"

#include <unordered_map>

namespace platform::gl {

/// One buffer with a copy, placed in the world and coloured, of each mesh part that stands still. Any choice of them
/// is then one draw call, so they are still culled one by one. When the buffer is full it starts afresh.
class MergedMeshes {
public:
    MergedMeshes();

    /// Call before each picture: indices given out earlier may not outlast it.
    void startPicture();
    /// The item's triangles in `vertices`; null when it keeps changing, or there is no room.
    const std::vector<std::uint32_t>* indicesOf(const DrawItem& item);

    Buffer vertices;

private:
    struct Copy {
        std::uint64_t revision = 0;
        Mat4 place;
        Color color;
        std::optional<int> changedAt; ///< The frame in which it last differed.
        bool restless = false;
        std::vector<std::uint32_t> indices;
    };

    static void noteChange(Copy& copy, const DrawItem& item);
    void write(Copy& copy, const DrawItem& item);

    std::unordered_map<std::uint64_t, Copy> copies;
    std::uint32_t used = 0;
    bool full = false;
};

} // namespace platform::gl
