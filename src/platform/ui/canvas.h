#pragma once

#include "platform/ui/widget.h"

#include <span>

namespace platform {

class Camera;

enum class CanvasMode {
    overlay, ///< Over everything. World positions on it are screen pixels.
    camera,  ///< Over what its camera draws, within that camera's viewport. Without a camera it is an overlay.
    world    ///< A flat thing in the scene, of its widget's size, read when looking along its z.
};

/// The root of a tree of widgets; they are drawn depth first. One canvas inside another is independent of it.
class Canvas : public WidgetPart {
public:
    CanvasMode mode = CanvasMode::overlay;
    int order = 0; ///< A higher one is in front.
    /// It is scaled so that this much always fits; other screens have room to spare one way. Zero means pixels.
    Vec2 referenceSize{1280, 720};
    /// In the world, the camera that pointers look through; the main camera if empty.
    Ref<Camera> camera;
    float planeDistance = 1; ///< From its camera.

    /// In canvas units.
    Vec2 size() const;
    /// Pixels to a canvas unit; 1 in the world.
    float scale() const;
    bool isDrawnByCamera() const { return mode == CanvasMode::camera && camera; }
    /// The pixels that it spans, unless it is in the world.
    Rect viewport() const;
    /// Empty for an overlay.
    Ref<Camera> pointerCamera() const;

    /// Between the screen and the canvas object's own space.
    std::optional<Ray> screenToRay(Vec2 screenPoint) const;
    Vec2 toScreen(Vec3 point) const;
    /// The same for several points, with what they share, such as the viewport or the camera, looked up once.
    void toScreen(std::span<const Vec3> points, std::span<Vec2> onScreen) const;

    /// Takes its size and pose from the screen or the camera. Runs by itself in every frame.
    void follow();

    void onCreate() override;

private:
    void takePose(Vec3 position, Quat rotation, float worldScale);
};

} // namespace platform
