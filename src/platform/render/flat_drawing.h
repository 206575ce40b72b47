#pragma once

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/shapes.h"
#include "platform/render/texture.h"

#include <span>
#include <vector>

namespace platform {

class Camera;
class View;

struct FlatVertex {
    Vec3 position; ///< In the drawing's own space, y up.
    Vec2 uv;       ///< (0, 0) is the picture's top left.
    Color color;   ///< As displayed, not premultiplied; multiplies the texture.
};

/// How a run of triangles is painted.
struct FlatPaint {
    const Texture* texture = nullptr; ///< None is plain white. Must live until the frame is drawn.
    float blur = 0; ///< Above 0, what lies behind shows through blurred: about 4 pixels at 720p for each unit.

    bool operator==(const FlatPaint&) const = default;
};

enum class FlatSpace {
    overlay, ///< Over all cameras. Positions are screen pixels from the bottom left.
    camera,  ///< Over what `camera` drew, into its target. Positions are pixels from its viewport's bottom left.
    world,   ///< Among the scene's see-through things, for every camera that sees `layer`. Placed by `toWorld`.
};

/// Unlit, two-sided, blended triangles painted in the order given: one canvas, or one text in the world.
/// Masks cut their triangles before they add them, so that clipping costs no draw call.
class FlatDrawing {
public:
    struct Batch {
        FlatPaint paint;
        std::vector<FlatVertex> vertices; ///< Three for each triangle.
        Bounds bounds;
    };

    FlatSpace space = FlatSpace::overlay;
    int order = 0;                  ///< Higher is painted later, among overlays or a camera's drawings.
    const Camera* camera = nullptr; ///< For `FlatSpace::camera`.
    Mat4 toWorld;                   ///< For `FlatSpace::world`, as are the next two.
    int layer = 0;
    bool throughWalls = false;

    /// Takes three vertices for each triangle. Add a whole widget or text in one call: it joins an earlier batch of the
    /// same paint when nothing painted in between overlaps it.
    void add(const FlatPaint& paint, std::span<const FlatVertex> triangles);
    /// Takes another drawing's triangles, placed by `place` into this one's space, to be painted after all that this
    /// holds: in one batch with the last where the paint is the same. Seen from `view`, it leaves out triangles that
    /// would cover less than about half a pixel, such as the letters of a far sign, which show nothing but flicker.
    void append(const FlatDrawing& other, const Mat4& place, const View* view = nullptr);

    const std::vector<Batch>& batches() const { return painted; }

private:
    std::vector<Batch> painted;
};

/// Appends its drawings. Asked only when a picture is really drawn, so never in a headless frame.
using FlatSource = void (*)(std::vector<FlatDrawing>& drawings);

/// Registers a source for the life of the process: `const bool registered = addFlatSource(drawCanvases);`.
bool addFlatSource(FlatSource source);
/// What all sources want drawn now, by `order`.
std::vector<FlatDrawing> collectFlatDrawings();

} // namespace platform
