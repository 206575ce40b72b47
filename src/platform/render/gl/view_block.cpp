/*
 * Gathers what the shaders need to know of one view into a block of uniforms, and works out the
 * sun's own view for the shadow map. The constructor fills in the camera, the sky and the sun.
 * `addShadows` and `addLamps` then complete the block, the first from a view such as `sunView`
 * returns, with the same `side` for both. Colours pass through `lightOf` into linear light, and
 * the spare w of several vectors carries a scalar.
 */
#include "platform/render/gl/view_block.h"

#include "platform/core.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"

namespace platform::gl {
namespace {

Vec4 joined(Vec3 v, float w = 0) { return {v.x, v.y, v.z, w}; }

Vec4 lightOf(Color displayed, float strength = 1, float w = 0) {
    const Color light = toLinear(displayed) * strength;
    return {light.r, light.g, light.b, w};
}

// `height` is negated because a positive pitch turns forward downwards.
Vec3 directionOf(float heading, float height) { return Quat::euler(-height, heading, 0) * Vec3::forward; }

float inverseOrZero(float value) { return value > 0 ? 1 / value : 0; }

} // namespace

View sunView(const View& view, const Atmosphere& air, int side) {
    // With a shadowDistance of 100 the radius is 62 and the centre lies 38 ahead, so the map spans
    // from 24 behind the eye to 100 in front.
    const float radius = air.shadowDistance * 0.62f;
    const Quat rotation = Quat::look(-directionOf(air.lightHeading, air.lightHeight));
    const Vec3 center = view.eye + view.rotation * Vec3::forward * (air.shadowDistance - radius);

    // Moving by whole texels only keeps the edges of shadows from crawling.
    const float texel = 2 * radius / side;
    // Rounded in the sun's own axes, where x and y run along the map's texels; z is depth and
    // stays as it is.
    Vec3 local = rotation.inverse() * center;
    local = {std::round(local.x / texel) * texel, std::round(local.y / texel) * texel, local.z};
    return {rotation * local, rotation, orthographicProjection(radius, 1, -radius * 1.2f, radius * 1.2f), view.layers};
}

ViewBlock::ViewBlock(const View& view, const Atmosphere& air)
    : worldToClip(view.worldToClip), eye(joined(view.eye, Clock::now())),
      toSun(joined(directionOf(air.lightHeading, air.lightHeight))),
      toDisc(joined(directionOf(air.sunHeading, air.sunHeight))), sunLight(lightOf(air.sunLight, air.sunIntensity)),
      skyLight(lightOf(air.skyLight)), groundLight(lightOf(air.groundLight)), zenith(lightOf(air.zenith)),
      midSky(lightOf(air.midSky)), horizon(lightOf(air.horizon)), sunGlow(lightOf(air.sunGlow)),
      haze(lightOf(air.haze, 1, inverseOrZero(air.hazeDistance))), mist{view.eye.y + air.mistTop,
                                                                        inverseOrZero(air.mistDepth),
                                                                        std::sin(air.skylineHeight * degreesToRadians),
                                                                        air.glow},
      cloudLight(lightOf(air.cloudLight, 1, air.cloudCover)), cloudShade(lightOf(air.cloudShade)) {
    // About the eye, so that the sky stays steady however far the camera has travelled.
    clipToWorld = (worldToClip * Mat4::fromPose(view.eye, Quat::identity)).inverse();
}

void ViewBlock::addShadows(const View& sun, int side) {
    worldToShadow = Mat4::fromPose(Vec3::one / 2, Quat::identity, Vec3::one / 2) * sun.worldToClip;
    // The first row's length is clip units per metre, 1 / radius here. The map is 2 clip units
    // wide, so w becomes the metres that a texel covers: radius 62 and side 2048 give 0.06.
    const Vec3 clipPerMetre{sun.worldToClip.at(0, 0), sun.worldToClip.at(0, 1), sun.worldToClip.at(0, 2)};
    toSun.w = 2 / (side * clipPerMetre.length());
}

bool ViewBlock::addLamps(const View& view) {
    List<Ref<Light>> lamps = findAllComponents<Light>();
    lamps.removeWhere([&](Ref<Light> lamp) {
        return !lamp->isEnabled() || lamp->intensity <= 0 || lamp->range <= 0 ||
               !view.sees(Bounds::around(lamp->object->position(), Vec3::one * 2 * lamp->range));
    });
    // Sorted by the distance to the edge of a lamp's reach: 20 m off with a range of 15 (5) comes
    // before 10 m off with a range of 2 (8).
    lamps.sortBy([&](Ref<Light> lamp) { return distance(lamp->object->position(), view.eye) - lamp->range; });

    constexpr float allAround = -3; // Below any cosine, by enough to be past the cone's soft edge.
    for (int i = 0; i < std::min(lamps.size(), maxLamps); ++i) {
        const Light& lamp = *lamps[i];
        lampPlace[i] = joined(lamp.object->position(), 1 / lamp.range);
        lampLight[i] = lightOf(lamp.color, lamp.intensity);
        lampCone[i] = joined(lamp.object->forward(),
                             lamp.spotAngle > 0 ? std::cos(lamp.spotAngle / 2 * degreesToRadians) : allAround);
    }
    return !lamps.empty();
}

} // namespace platform::gl
