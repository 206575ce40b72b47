#include "platform/core.h"
#include "platform/render/light.h"
#include "platform/render/sky.h"

namespace platform {

COMPONENT(Light, FIELDS(color, intensity, range, spotAngle));
COMPONENT(Sky, FIELDS(zenith, midSky, horizon, sunGlow, sunHeading, sunHeight, cloudLight, cloudShade, cloudCover,
                      skylineHeight, lightHeading, lightHeight, sunLight, sunIntensity, skyLight, groundLight, glow,
                      shadowDistance, haze, hazeDistance, mistTop, mistDepth));

Atmosphere Sky::current() {
    List<Ref<Sky>> skies = findAllComponents<Sky>();
    skies.reverse();
    const Ref<Sky> newest = skies.find([](Ref<Sky> sky) { return sky->isEnabled(); });
    if (!newest) return {};
    Atmosphere atmosphere = *newest;
    const float yaw = newest->object->eulerAngles().y;
    atmosphere.sunHeading += yaw;
    atmosphere.lightHeading += yaw;
    return atmosphere;
}

} // namespace platform
