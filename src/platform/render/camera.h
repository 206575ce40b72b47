#pragma once

#include "platform/render/texture.h"
#include "platform/render/view.h"
#include "platform/scene/component.h"

namespace platform {

class Renderer;

/// Looks along its object's forward; the object's scale is ignored. Live cameras draw in order of `depth`.
class Camera : public Component {
public:
    /// What the viewport starts with.
    enum class Clear {
        sky, ///< Such a camera also gives glowing things a halo, and shades its corners a little.
        color,
        depth, ///< Earlier cameras' picture stays, and all that this one sees is drawn over it.
        nothing
    };

    float fieldOfView = 60; ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height seen, in metres.
    float nearClip = 0.2f;
    float farClip = 600;
    float depth = 0; ///< Higher draws later.
    LayerMask layers = LayerMask::all;
    Rect viewport{0, 0, 1, 1}; ///< In shares of the screen or target, from the bottom left.
    Clear clear = Clear::sky;
    Color background = Color::black;
    Asset<Texture> target; ///< Drawn into in place of the screen.
    bool shadows = true;
    /// Not drawn by this camera, though their shadows still fall: a character's parts that its own camera is pressed
    /// into. Other cameras draw them as ever.
    List<Ref<Renderer>> leftOut;
    /// Drawn at the best quality however slow the frames: for a menu, where a slow frame costs nothing.
    bool sharp = false;

    /// The live camera tagged "MainCamera"; failing that, the first that draws to the screen. May be empty.
    static Ref<Camera> main();
    /// The live ones in the order they draw: those with a target first.
    static List<Ref<Camera>> all();

    Rect pixelRect() const;
    float aspect() const;

    // Screen points are pixels and viewport points 0..1, both from the bottom left. Their z is the distance along the
    // camera's forward; behind the camera it is negative, and x and y are mirrored.

    Vec3 worldToScreen(Vec3 point) const { return viewportToScreen(worldToViewport(point)); }
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const { return viewportToWorld(screenToViewport(point)); }
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 screenToViewport(Vec3 point) const;
    Vec3 viewportToScreen(Vec3 point) const;
    /// Rays start on the near plane.
    Ray screenToRay(Vec2 point) const { return viewportToRay(screenToViewport(Vec3::from(point)).xy()); }
    Ray viewportToRay(Vec2 point) const;

    Mat4 projection() const { return projectionFor(aspect()); }
    /// Holds, whatever the fields say, until `resetProjection`.
    void setProjection(const Mat4& matrix) { customProjection = matrix; }
    void resetProjection() { customProjection.reset(); }

    View view() const { return viewFor(aspect()); }
    View viewFor(float aspect) const;

    /// Draws into `target` now, also when disabled. Without a target, or into one of no pixels, it only warns.
    void render();
    /// Whether `target` is set and can be drawn into; warns when it is set and cannot.
    bool targetFits() const;
    /// Draws what it sees into a new opaque picture of that size and reads it back, top row first, also when disabled
    /// or headless. Empty, with a warning, unless each side is 1 to 8192 pixels.
    Asset<Texture> capture(int width, int height) const;

private:
    Mat4 projectionFor(float aspect) const;

    std::optional<Mat4> customProjection;
};

} // namespace platform
