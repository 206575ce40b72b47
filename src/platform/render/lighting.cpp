#include "platform/core.h"
#include "platform/render/light.h"
#include "platform/render/sky.h"

namespace platform {

COMPONENT(Light, FIELDS(color, (intensity, "", 0), (range, "m", 0), (spotAngle, "degrees", 0, 180)));
COMPONENT(Sky, FIELDS(zenith, midSky, horizon, sunGlow, sunHeading, sunHeight, cloudLight, cloudShade, cloudCover,
                      skylineHeight, lightHeading, lightHeight, sunLight, sunIntensity, skyLight, groundLight, glow,
                      shadowDistance, haze, hazeDistance, mistTop, mistDepth));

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
    Atmosphere atmosphere = *newest;
    const float yaw = newest->object->eulerAngles().y;
    atmosphere.sunHeading += yaw;
    atmosphere.lightHeading += yaw;
    return atmosphere;
}

} // namespace platform
