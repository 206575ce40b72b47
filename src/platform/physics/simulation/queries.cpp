/*
 * Answers overlap, sweep and nearest-point questions about one fixture by running a narrow test on
 * each convex piece of its shape and folding the results together.
 */
#include "platform/physics/simulation/queries.h"

namespace platform::simulation {

bool overlaps(const Convex& probe, const Fixture& fixture) {
    bool found = false;
    fixture.shape->forEachPiece(fixture.pose, boundsOf(probe.shape, probe.pose), {0, 0, 0},
                                [&](const Convex& piece) { found = found || meet(probe, piece); });
    return found;
}

std::optional<Gap> castAt(const Convex& probe, const btVector3& direction, float length, const Fixture& fixture) {
    const Box start = boundsOf(probe.shape, probe.pose);
    // Past this distance the probe has cleared the fixture's box in whatever direction it goes, so
    // an endless cast becomes a short one. Centres 10 apart with half-diagonals 1 and 2 give 13.
    const float pastTheFixture =
        start.Center().distance(fixture.bounds.Center()) + start.Extents().length() + fixture.bounds.Extents().length();
    length = std::min(length, pastTheFixture);
    std::optional<Gap> nearest;
    bool startsInside = false;
    fixture.shape->forEachPiece(fixture.pose, start, direction * length, [&](const Convex& piece) {
        if (startsInside) return;
        const Gap gap = gapBetween(probe, piece);
        startsInside = gap.distance <= surfaceTolerance;
        // The nearest hit so far is the length for the pieces that follow, so a new hit replaces
        // it without a comparison.
        if (const auto hit = sweep(probe, direction, nearest ? nearest->distance : length, piece, gap)) nearest = hit;
    });
    return startsInside ? std::nullopt : nearest;
}

btVector3 closestPoint(const btVector3& point, const Fixture& fixture) {
    const btSphereShape dot(surfaceTolerance);
    const Convex probe{dot, btTransform(btMatrix3x3::getIdentity(), point)};
    Gap nearest{.point = point, .distance = BT_LARGE_FLOAT};
    fixture.shape->forEachPiece(fixture.pose, fixture.bounds, {0, 0, 0}, [&](const Convex& piece) {
        const Gap gap = gapBetween(probe, piece);
        if (gap.distance < nearest.distance) nearest = gap;
    });
    // A gap of zero or less to any piece counts as inside.
    return nearest.distance > 0 ? nearest.point : point;
}

} // namespace platform::simulation
