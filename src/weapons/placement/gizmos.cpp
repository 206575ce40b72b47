// Authoring: a marker's pose through the clipboard, and the markers drawn as debug lines.

#include "platform/input/input.h"
#include "platform/render/debug_draw.h"
#include "weapons/placement/ik_weapon_system.h"

#include <charconv>

namespace game {

// showPositionGizmo, showWeaponWaypointGizmo and showHandsWaypointGizmo pick which groups of
// markers drawMarkers shows, and they work only under the two view switches that onFrame tests
// first.
CONCERN(IKWeaponSystem,
        FIELDS(showThirdPersonGizmo, showFirstPersonGizmo, gizmoLabelColor, showHandsWaypointGizmo,
               showWeaponWaypointGizmo, showPositionGizmo, showThirdPersonSettings, showFirstPersonSettings,
               showShotShakeettings, showSettings, showElementSettings, showSwaySettings, showWalkSwaySettings,
               showRunSwaySettings),
        METHODS(createWeaponTemplate, copyTransformValuesToBuffer, pasteTransformValuesToBuffer));

namespace {

// Writes the bracketed form that readVector takes back. Seven fixed decimals bound the precision
// of a copy: 0.1 becomes 0.1000000.
std::string vectorText(Vec3 v) { return fmt::format("({:.7f}, {:.7f}, {:.7f})", v.x, v.y, v.z); }

// Local position, "_", then local Euler angles. The underscore can't occur inside a written
// number, so paste can split at the first one.
std::string poseText(Ref<Transform> marker) {
    return vectorText(marker->localPosition()) + "_" + vectorText(marker->localEulerAngles());
}

/// "(x, y, z)" or "x, y, z".
Vec3 readVector(std::string_view text) {
    // Brackets come off only as a pair and only at the very ends; a space before "(" leaves both
    // in place.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    // Zeros stand for whatever the text doesn't give: "(1, x)" reads as (1, 0, 0), because
    // from_chars leaves its output alone when it finds no number.
    float numbers[3] = {};
    for (float& number : numbers) {
        // With no comma left, find gives npos; the min turns that into "the rest of the text",
        // which is how the last number is read.
        const size_t comma = std::min(text.find(','), text.size());
        std::string_view part = text.substr(0, comma);
        // from_chars doesn't skip leading blanks, so the space after each comma has to go first or
        // y and z would stay 0.
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        std::from_chars(part.data(), part.data() + part.size(), number);
        // Steps past the comma, or to the end when there was none; later rounds then see empty
        // text and keep their zeros.
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return {numbers[0], numbers[1], numbers[2]};
}

// Sizes of the spheres, in metres.
constexpr float poseRadius = 0.03f;
constexpr float gripRadius = 0.02f;
constexpr float pointRadius = 0.01f;

void mark(Ref<Transform> marker, float radius, Color color) {
    if (marker) DebugDraw::sphere(marker->position(), radius, color);
}

void join(Ref<Transform> from, Ref<Transform> to, Color color) {
    if (from && to) DebugDraw::line(from->position(), to->position(), color);
}

} // namespace

// The marker must not be null: its pose and name are read unchecked. Values are relative to its
// parent, so pasting under another parent gives another world pose.
void IKWeaponSystem::copyTransformValuesToBuffer(Ref<Transform> transformToCopyValues) {
    const std::string text = poseText(transformToCopyValues);
    Input::setClipboard(text);
    logInfo("Copied transform values of " + transformToCopyValues->name() + ": " + text);
}

// Goes from the clipboard to the transform, whose local position and rotation are both
// overwritten. Text without "_" counts as a position alone, with zero angles.
void IKWeaponSystem::pasteTransformValuesToBuffer(Ref<Transform> transformToPasteValues) {
    const std::string text = Input::clipboard();
    const size_t split = std::min(text.find('_'), text.size());
    const Vec3 position = readVector(std::string_view(text).substr(0, split));
    // Without an underscore split equals the size, and substr throws for a start beyond the end;
    // the min makes it an empty view instead.
    const Vec3 angles = readVector(std::string_view(text).substr(std::min(split + 1, text.size())));
    transformToPasteValues->setLocalPose(position, Quat::euler(angles));
    logInfo("Pasted transform values to " + transformToPasteValues->name() + ": " + vectorText(position) + "_" +
        vectorText(angles));
}

void IKWeaponSystem::onFrame() {
    // The views are tested separately, so both sets of markers can be drawn in one frame.
    if (showThirdPersonGizmo) drawMarkers(*thirdPersonWeaponInfo);
    if (showFirstPersonGizmo) drawMarkers(*firstPersonWeaponInfo);
}

void IKWeaponSystem::drawMarkers(const IKWeaponInfo& view) const {
    if (showPositionGizmo) {
        // Each pose goes with its own recoil pose, so the magenta line shows the way of the kick;
        // join draws nothing where either is unset.
        for (const auto& [pose, recoil] : {std::pair{view.aimPosition, view.aimRecoilPosition},
                                           std::pair{view.walkPosition, view.walkRecoilPosition},
                                           std::pair{view.crouchPosition, view.crouchRecoilPosition},
                                           std::pair{view.sightPosition, view.sightRecoilPosition}}) {
            mark(pose, poseRadius, Color::green);
            join(pose, recoil, Color::magenta);
        }
        for (const Ref<Transform> pose : {view.keepPosition, view.runPosition, view.jumpStartPosition,
                                          view.jumpEndPosition, view.surfaceCollisionPosition,
                                          view.lowerWeaponPosition, view.meleeAttackPosition})
            mark(pose, poseRadius, Color::yellow);
        join(view.walkPosition, view.runPosition, Color::white);
        if (const Ref<Transform> ray = view.surfaceCollisionRayPosition) {
            // The ray's vector carries its length, so the small sphere sits where the collision
            // check's reach ends, 0.54 m out by default.
            DebugDraw::ray(ray->position(), ray->forward() * view.collisionRayDistance, Color::red);
            DebugDraw::sphere(ray->position() + ray->forward() * view.collisionRayDistance, pointRadius, Color::red);
        }
    }
    if (showWeaponWaypointGizmo) {
        // Chains the path from the holster outward: keepPosition to the first point, then point to
        // point in draw order.
        Ref<Transform> previous = view.keepPosition;
        for (const Ref<Transform> point : view.keepPath) {
            mark(point, pointRadius, Color::cyan);
            join(previous, point, Color::cyan);
            previous = point;
        }
        // An empty path is shown as one straight line from the holster to the carried pose.
        if (view.keepPath.empty()) join(view.keepPosition, view.walkPosition, Color::cyan);
    }
    if (showHandsWaypointGizmo) {
        for (const auto& hand : view.handsInfo) {
            mark(hand->position, gripRadius, Color::blue);
            mark(hand->elbowInfo.position, gripRadius, Color::blue);
            mark(hand->waypointFollower, pointRadius, Color::blue);
            // Starts at the bone itself, so the first segment moves with the animated hand while
            // the waypoints stay with the weapon.
            Ref<Transform> previous = hand->handTransform;
            for (const Ref<Transform> point : hand->wayPoints) {
                mark(point, pointRadius, Color::blue);
                join(previous, point, Color::blue);
                previous = point;
            }
        }
    }
}

} // namespace game
