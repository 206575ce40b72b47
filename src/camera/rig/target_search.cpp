// Choosing what the aim assist locks on to.

#include "camera/rig/player_camera.h"
#include "camera/see_through/point_to_look.h"
#include "damage/health/health.h"
#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"

namespace game {
namespace {

/// The first target of the lowest cost; one that costs infinity is never taken.
Ref<Transform> cheapest(const List<Ref<Transform>>& targets, auto&& costOf) {
    Ref<Transform> best;
    float lowest = infinity;
    for (Ref<Transform> target : targets) {
        // An empty entry is given infinity without calling `costOf`, so the cost functions need
        // not test for null.
        const float cost = target ? costOf(target) : infinity;
        // The strict comparison keeps the earlier of two equal targets, so the order of the list
        // decides ties. `targetInDirection` relies on this.
        if (cost < lowest) {
            best = target;
            lowest = cost;
        }
    }
    return best;
}

} // namespace

// rig::TargetSearchSettings.
CONCERN(playerCamera,
        FIELDS((maxDistanceToFindTarget, "m", 0), tagToLookList, layerToLook, useLayerToSearchTargets,
               searchPointToLookComponents, pointToLookComponentsLayer, lookOnlyIfTargetOnScreen,
               checkObstaclesToTarget, getClosestToCameraCenter, useMaxDistanceToCameraCenter,
               (maxDistanceToCameraCenter, "pixels", 0), lookAtBodyPartsOnCharacters, bodyPartsToLook),
        METHODS(setMaxDistanceToFindTargetValue, setOriginalmaxDistanceToFindTargetValue));

// The place to shoot when the target has one, otherwise the target itself, so a plain object
// without such a place can still be aimed at.
Ref<Transform> playerCamera::aimPointOf(Ref<Transform> target) {
    const Ref<Transform> placeToShoot = applyDamage::getPlaceToShoot(target);
    return placeToShoot ? placeToShoot : target;
}

bool playerCamera::isOnScreen(Vec3 position) const {
    const Vec3 point = mainCamera->worldToViewport(position);
    // The depth test is needed because a point behind the camera can still project into the range
    // 0 to 1: (0.5, 0.5, -3) is rejected by its z alone. Points exactly on the border count as
    // outside.
    return point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

/// In pixels, with the depth in metres as a third coordinate: of two targets in line, the nearer wins.
float playerCamera::distanceToScreenCenter(Vec3 position) const {
    // A target 30 pixels right and 40 up of the middle costs about 50.2 at 5 m and about 53.9 at
    // 20 m. Depth therefore weighs little against pixels unless targets nearly coincide on the
    // screen.
    return distance(mainCamera->worldToScreen(position), Vec3::from(mainCamera->pixelRect().center()));
}

// Gathers by layer or by tag, then adds markers if they are wanted. Searching by layer still
// demands a listed tag, so an empty tag list finds nothing but markers in either mode. `addOnce`
// keeps an object with several colliders from being listed repeatedly.
List<Ref<Transform>> playerCamera::findCandidates() const {
    List<Ref<Transform>> candidates;
    const Vec3 here = object->position();
    if (useLayerToSearchTargets) {
        for (Ref<Collider> collider : Physics::overlapSphere(here, maxDistanceToFindTarget, layerToLook))
            if (tagToLookList.contains(collider->object->tag())) candidates.addOnce(collider->object);
    } else {
        for (const std::string& tag : tagToLookList)
            for (Ref<SceneObject> tagged : findAllWithTag(tag))
                if (distance(tagged->position(), here) < maxDistanceToFindTarget) candidates.addOnce(tagged);
    }
    if (searchPointToLookComponents) {
        for (Ref<Collider> collider : Physics::overlapSphere(here, maxDistanceToFindTarget, pointToLookComponentsLayer))
            if (const Ref<pointToLook> marker = collider->object->get<pointToLook>(); marker && collider->isTrigger())
                candidates.addOnce(marker->getPointToLookTransform());
    }
    // A marker may have no point to look at, and the filters that follow use each candidate
    // without testing it.
    candidates.remove(nullptr);
    return candidates;
}

// Needs `lookAtTargetTransform` to stand at the pivot already, since the obstacle line ends there.
// With the screen test on, both tests use the aim point; otherwise the obstacle line starts at the
// object's own position.
bool playerCamera::countsInFreeView(Ref<Transform> candidate) const {
    const Vec3 point = (lookOnlyIfTargetOnScreen ? aimPointOf(candidate) : candidate)->position();
    if (lookOnlyIfTargetOnScreen && !isOnScreen(point)) return false;
    return !checkObstaclesToTarget || !Physics::castLine(point, lookAtTargetTransform->position(), layerToLook);
}

bool playerCamera::countsInLockedView(Ref<Transform> candidate) const {
    // Both ends are raised by this many metres along their own up direction, so that the line does
    // not graze the floor that the two stand on.
    constexpr float clearOfFloor = 0.5f;
    const Vec3 point = candidate->position() + candidate->up() * clearOfFloor;
    const RayHit between = Physics::castLine(object->position() + object->up() * clearOfFloor, point, layerToLook);
    // Hitting nothing is fine here, and so is hitting the candidate itself; only another object in
    // between rules it out. The visibility ray at the end is stricter: it must hit the candidate
    // first, so a miss counts as not visible.
    if (between && between.object != candidate) return false;

    const cameraAxis& view = *currentLockedCameraAxisInfo;
    if (view.lookOnlyIfTargetOnScreen && !isOnScreen(candidate->position())) return false;
    const Vec3 eye = mainCamera->object->position();
    return !view.lookOnlyIfTargetVisible ||
           Physics::castRay(eye, point - eye, infinity, layerToLook).object == candidate;
}

// Filters the candidates, picks the cheapest and stores the point to aim at in `targetToLook`.
// That is written before the last limit is tested, so callers must go by the returned value and
// not by whether a target is set.
bool playerCamera::getClosestTargetToLook() {
    // Obstacles are tested toward this, and it is moved only while there is a target.
    lookAtTargetTransform->setPosition(pivotCameraTransform->position());
    targetsListToLookTransform = findCandidates();
    targetsListToLookTransform.removeWhere([&](Ref<Transform> candidate) { return !countsInFreeView(candidate); });

    // With body parts, the limit is put on them first.
    const bool limited = useMaxDistanceToCameraCenter && getClosestToCameraCenter;
    // The cost is in metres from the rig or in pixels from the middle of the screen, never a mix.
    // The pixel limit works only with the second ranking, by making targets outside it cost
    // infinity.
    const Ref<Transform> winner = cheapest(targetsListToLookTransform, [&](Ref<Transform> target) {
        if (!getClosestToCameraCenter) return distance(target->position(), object->position());
        const float offCenter = distanceToScreenCenter(aimPointOf(target)->position());
        return limited && !lookAtBodyPartsOnCharacters && offCenter >= maxDistanceToCameraCenter ? infinity : offCenter;
    });
    if (!winner) return false;
    checkTargetToLookShader(winner);

    const Ref<Transform> weakSpot = lookAtBodyPartsOnCharacters ? bestWeakSpot(winner) : nullptr;
    // A character with no suitable weak spot falls back to its aim point, and the limit is then
    // tested on whichever point was chosen.
    targetToLook = weakSpot ? weakSpot : aimPointOf(winner);
    return !limited || distanceToScreenCenter(targetToLook->position()) <= maxDistanceToCameraCenter;
}

// Gives null when no spot has a listed name or all of those lie at or beyond the pixel limit. The
// limit holds here even when the characters themselves were ranked by distance to the rig.
Ref<Transform> playerCamera::bestWeakSpot(Ref<Transform> character) const {
    List<Ref<Transform>> spots;
    for (const auto& spot : applyDamage::getCharacterWeakSpotList(character))
        if (bodyPartsToLook.contains(spot->name)) spots.add(spot->spotTransform);
    return cheapest(spots, [&](Ref<Transform> spot) {
        const float offCenter = distanceToScreenCenter(spot->position());
        return useMaxDistanceToCameraCenter && offCenter >= maxDistanceToCameraCenter ? infinity : offCenter;
    });
}

// Ranks by distance to the rig alone; the settings for the screen centre and body parts play no
// part. The whole list stays sorted, nearest first, so index 0 matches the target chosen here.
bool playerCamera::getClosestTargetToLookOnLockedCamera() {
    List<Ref<Transform>>& targets = targetsListToLookTransform;
    currentTargetToLookIndex = 0;
    targets = findCandidates();
    targets.removeWhere([&](Ref<Transform> candidate) { return !countsInLockedView(candidate); });
    if (targets.empty()) return false;

    targets.sortBy([&](Ref<Transform> target) { return distance(target->position(), object->position()); });
    checkTargetToLookShader(targets[0]);
    targetToLook = aimPointOf(targets[0]);
    return true;
}

/// The listed target, other than the present one, that lies most nearly that way from the middle of the screen.
Ref<Transform> playerCamera::targetInDirection(Vec2 direction) const {
    const auto fromCenter = [&](Ref<Transform> target) {
        return mainCamera->worldToScreen(aimPointOf(target)->position()).xy() - mainCamera->pixelRect().center();
    };
    // A copy, so that sorting and removing leave the order of the kept list alone, which
    // `currentTargetToLookIndex` refers to.
    List<Ref<Transform>> others = targetsListToLookTransform;
    // The present target may be an aim point or weak spot beneath the listed object, so comparing
    // for equality would not exclude its owner. This needs `targetToLook` to be set.
    others.removeWhere([&](Ref<Transform> target) { return !target || targetToLook->isInside(target); });
    // Of two targets at the same angle, the one nearer the middle of the screen comes first and so
    // wins the tie.
    others.sortBy([&](Ref<Transform> target) { return fromCenter(target).length(); });

    return cheapest(others, [&](Ref<Transform> target) {
        const Vec2 offset = fromCenter(target);
        if (!useOnlyHorizontalCameraDragValue) return angleBetween(direction, offset);
        // Only targets on the side of the drag count, the nearest sideways first: for a drag to
        // the left, offsets of -40, 200 and -300 cost 40, infinity and 300. By angle, in contrast,
        // even a target on the opposite side can win when it is the only one.
        return offset.x * direction.x > 0 ? std::abs(offset.x) : infinity;
    });
}

} // namespace game
