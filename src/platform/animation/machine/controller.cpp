/*
 * Turns parameter values into clips with weights and speeds, and decides whether a transition's
 * conditions hold. A motion hands each child a share of its own weight, recursively, until clips
 * are reached; the shares come from one parameter along a line or from two over a plane. Lookup by
 * name is a linear search that yields an index, and evaluation then works on indices alone.
 */
#include "platform/animation/machine/controller.h"

#include <numeric>

namespace platform {
namespace {

/// A clip with less weight than this is not worth sampling.
constexpr float negligibleWeight = 1e-3f;

int indexOfName(const auto& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    return found == items.end() ? -1 : found - items.begin();
}

void weighAlongLine(const std::vector<Motion>& points, float x, std::span<float> weights) {
    std::size_t above = 0;
    while (above + 1 < points.size() && points[above].place.x < x)
        ++above;
    // Between places 0 and 1, an x of 0.25 gives 0.75 to the first point and 0.25 to the second.
    // An x below the first point leaves that point the full weight.
    weights[above] = above == 0 ? 1 : inverseLerp(points[above - 1].place.x, points[above].place.x, x);
    if (above > 0) weights[above - 1] = 1 - weights[above];
}

/// Gradient bands: a point's weight falls to 0 on the way to each of the others, and the lowest of those counts.
void weighOverPlane(const std::vector<Motion>& points, Vec2 at, std::span<float> weights) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        weights[i] = 1;
        for (std::size_t other = 0; other < points.size() && weights[i] > 0; ++other) {
            if (other == i) continue;
            const Vec2 way = points[other].place - points[i].place;
            // Needs distinct places, or this divides by zero.
            weights[i] = std::min(weights[i], 1 - dot(at - points[i].place, way) / way.squaredLength());
        }
    }
}

} // namespace

void Motion::weigh(std::span<const float> values, float weight, float outerSpeed,
                   std::vector<WeightedClip>& clips) const {
    // The pointer leads into this motion, which must outlive the list.
    if (clip) clips.push_back({&clip, weight, outerSpeed * speed});
    if (children.empty()) return;

    float storage[maxChildren] = {};
    const std::span<float> shares(storage, children.size());
    if (parameters.size() == 1)
        weighAlongLine(children, values[parameters[0]], shares);
    else
        weighOverPlane(children, {values[parameters[0]], values[parameters[1]]}, shares);

    std::ranges::replace_if(
        shares, [](float share) { return share < negligibleWeight; }, 0.f);
    const float total = std::accumulate(shares.begin(), shares.end(), 0.f);
    // Dividing by the total restores a sum of 1 after small shares were cut or when bands overlap:
    // 0.6 and 0.3 become 2/3 and 1/3. Speeds multiply on the way down, so a child at -1 in a
    // parent at 2 plays at -2.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (shares[i] > 0) children[i].weigh(values, weight * shares[i] / total, outerSpeed * speed, clips);
}

bool Motion::hasLoopingClip() const {
    return clip ? clip->loop : std::ranges::any_of(children, &Motion::hasLoopingClip);
}

bool Condition::holds(std::span<const float> values) const {
    const float present = values[parameter];
    switch (test) {
    case Test::equal: return present == value;
    case Test::different: return present != value;
    case Test::less: return present < value;
    case Test::greater: return present > value;
    case Test::atMost: return present <= value;
    case Test::atLeast: return present >= value;
    }
    return false;
}

int AnimationLayer::findState(std::string_view name) const { return indexOfName(states, name); }

int AnimationController::findParameter(std::string_view name) const { return indexOfName(parameters, name); }

} // namespace platform
