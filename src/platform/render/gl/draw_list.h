#pragma once

#include "platform/render/gl/look.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"

namespace platform::gl {

/// One part of a mesh, ready to draw.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int part = 0;
    Look look;
    Mat4 place;
    Color color = Color::white; ///< Linear.
    float away = 0;             ///< Metres from the eye.
    int mergeKey = 0;           ///< The renderer's id, if it is of a kind that may be merged.
    const SkinnedRenderer* skin = nullptr;

    /// Orders see-through things: from back to front, and last what shows through walls.
    std::pair<bool, float> turn() const { return {look.throughWalls, -away}; }
};

/// What one camera has to draw, after culling.
struct DrawList {
    /// `sun` is the view of the shadow map, if there is one.
    DrawList(const View& view, const View* sun);

    std::vector<DrawItem> solid;      ///< Nearest first.
    std::vector<DrawItem> seeThrough; ///< By their turn.
    std::vector<DrawItem> casters;

private:
    /// How the view meets a renderer that it draws.
    struct Sighting {
        float away = 0;     ///< Metres from the eye to the middle of its bounds.
        float size = 0;     ///< Of its bounds, as a share of the view's height.
        bool seen = false;  ///< Drawn in the picture.
        bool casts = false; ///< Drawn into the shadow map.
    };

    void add(Renderer& renderer, const View& view, const Sighting& sighting);
    void addParts(const Renderer& renderer, DrawItem item, bool seen, bool casts);
};

} // namespace platform::gl
