/*
 * Chooses and orders the live cameras, converts points between world, viewport and screen, and
 * hands drawing to the GL painter. Conversions between world and screen pass through viewport
 * space. Both directions use the same projection, whose aspect comes from the pixel rectangle of
 * the target or screen, so a resize changes their results at once. Drawing goes ahead only after
 * the picture's size has been checked.
 */
#include "platform/render/camera.h"

#include "platform/core.h"
#include "platform/render/gl/painter.h"

namespace platform {

ENUM(Camera::Clear, sky, color, depth, nothing);
COMPONENT(Camera,
          FIELDS((fieldOfView, "degrees", 0, 180), orthographic, (orthographicSize, "m", 0), (nearClip, "m", 0),
                 (farClip, "m", 0), depth, layers, viewport, clear, background, target, shadows, sharp),
          CODE_ONLY(leftOut), METHODS(render, resetProjection));

Ref<Camera> Camera::main() {
    const List<Ref<Camera>> cameras = all();
    const Ref<Camera> tagged = cameras.find([](Ref<Camera> camera) { return camera->object->hasTag("MainCamera"); });
    // Relies on the order of `all`: among untagged cameras that draw to the screen, the one with
    // the lowest depth wins.
    return tagged ? tagged : cameras.find([](Ref<Camera> camera) { return !camera->target; });
}

List<Ref<Camera>> Camera::all() {
    List<Ref<Camera>> cameras = findAllComponents<Camera>();
    cameras.removeWhere([](Ref<Camera> camera) { return !camera->isEnabled(); });
    // False sorts before true, so a camera with a target and depth 5, (false, 5), comes before a
    // screen camera of depth -1, (true, -1).
    cameras.sortBy([](Ref<Camera> camera) { return std::pair(!camera->target, camera->depth); });
    return cameras;
}

Rect Camera::pixelRect() const {
    const float width = target ? target->width : appSettings().screenWidth;
    const float height = target ? target->height : appSettings().screenHeight;
    return {viewport.x * width, viewport.y * height, viewport.width * width, viewport.height * height};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // At least one pixel each way, so that an empty viewport gives a finite ratio and not a
    // division by zero.
    return std::max(pixels.width, 1.0f) / std::max(pixels.height, 1.0f);
}

Mat4 Camera::projectionFor(float aspect) const {
    // A custom matrix is returned as it is, whatever aspect was asked for.
    if (customProjection) return *customProjection;
    return orthographic ? orthographicProjection(orthographicSize, aspect, nearClip, farClip)
                        : perspectiveProjection(fieldOfView, aspect, nearClip, farClip);
}

View Camera::viewFor(float aspect) const {
    View view{object->position(), object->rotation(), projectionFor(aspect), layers};
    for (Ref<Renderer> renderer : leftOut)
        if (renderer) view.leftOut.push_back(renderer.get());
    return view;
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 local = object->directionToLocal(point - object->position());
    const Vec4 clip = projection() * Vec4{local.x, local.y, local.z, 1};
    // In the plane of a perspective camera's eye w is 0 and the point has no place in the picture;
    // only its depth is kept.
    if (std::abs(clip.w) < 1e-7f) return {0, 0, local.z};
    // Clip x of 2 with w of 4 is 0.5, which lands at 0.75 of the width.
    return {clip.x / clip.w / 2 + 0.5f, clip.y / clip.w / 2 + 0.5f, local.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Mat4 inverse = projection().inverse();
    // Two clip depths under one viewport point give two places on its line of sight, in
    // perspective and orthographic views alike.
    const auto localAt = [&](float clipDepth) {
        const Vec4 local = inverse * Vec4{point.x * 2 - 1, point.y * 2 - 1, clipDepth, 1};
        return local.xyz() / local.w;
    };
    const Vec3 near = localAt(-1);
    const Vec3 along = localAt(0.5f) - near;
    // Scales by depth, not by length: with near.z 0.2, along.z 0.4 and a wanted z of 10, the step
    // is 9.8 / 0.4 = 24.5 times `along`.
    return object->position() + object->directionToWorld(near + along * ((point.z - near.z) / along.z));
}

Vec3 Camera::screenToViewport(Vec3 point) const {
    const Rect pixels = pixelRect();
    return {(point.x - pixels.x) / std::max(pixels.width, 1.0f), (point.y - pixels.y) / std::max(pixels.height, 1.0f),
            point.z};
}

Vec3 Camera::viewportToScreen(Vec3 point) const {
    const Rect pixels = pixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Ray Camera::viewportToRay(Vec2 point) const {
    const Vec3 origin = viewportToWorld(Vec3::from(point, nearClip));
    return {origin, (viewportToWorld(Vec3::from(point, nearClip + 100)) - origin).normalized()};
}

namespace {

/// Says why nothing is drawn, and whether something can be.
bool canDraw(const Camera& camera, int width, int height) {
    if (Texture::isFittingSize(width, height)) return true;
    logWarning(fmt::format("{}: a camera cannot draw into a picture of {} by {} pixels; nothing is drawn",
                           camera.object->path(), width, height));
    return false;
}

} // namespace

// With no target this is false without a warning, as `canDraw` is not reached.
bool Camera::targetFits() const { return target && canDraw(*this, target->width, target->height); }

void Camera::render() {
    if (!target)
        return logWarning(object->path() + ": a camera without a target was asked to render; nothing is drawn");
    if (targetFits()) gl::painter().drawTarget(*this, *target);
}

Asset<Texture> Camera::capture(int width, int height) const {
    return canDraw(*this, width, height) ? gl::painter().capture(*this, width, height) : nullptr;
}

} // namespace platform
