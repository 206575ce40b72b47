/*
 * Registers the fields of lamps and skies, and keeps the list of enabled skies from which the
 * current atmosphere is taken. A sky joins the list when enabled and leaves it when disabled.
 * `Sky::current` reads the last one, so disabling that hands over to the one enabled before it.
 */
#include "platform/core.h"
#include "platform/render/light.h"
#include "platform/render/sky.h"

namespace platform {

COMPONENT(Light, FIELDS(color, (intensity, "", 0), (range, "m", 0), (spotAngle, "degrees", 0, 180)));
COMPONENT(Sky, FIELDS(zenith, midSky, horizon, sunGlow, (sunHeading, "degrees"), (sunHeight, "degrees", -90, 90),
                      cloudLight, cloudShade, (cloudCover, "", 0, 1), skylineHeight, (lightHeading, "degrees"),
                      (lightHeight, "degrees", -90, 90), sunLight, (sunIntensity, "", 0), skyLight, groundLight,
                      (glow, "", 0), (shadowDistance, "m", 0), haze, (hazeDistance, "m", 0), (mistTop, "m"),
                      (mistDepth, "m", 0)));

namespace {

struct LiveSkies {
    List<Ref<Sky>> inOrderOfEnabling;
};

List<Ref<Sky>>& liveSkies() { return appWide<LiveSkies>().inOrderOfEnabling; }

} // namespace

void Sky::onEnable() { liveSkies().add(this); }

void Sky::onDisable() { liveSkies().remove(this); }

Atmosphere Sky::current() {
    if (liveSkies().empty()) return {};
    const Ref<Sky> newest = liveSkies().last();
    // A copy, so that adding the yaw leaves the component's own headings alone: 30 in a sky turned
    // by 90 gives 120 each time.
    Atmosphere atmosphere = *newest;
    const float yaw = newest->object->eulerAngles().y;
    atmosphere.sunHeading += yaw;
    atmosphere.lightHeading += yaw;
    return atmosphere;
}

} // namespace platform
