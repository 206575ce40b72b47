#include "camera/see_through/set_transparent_surfaces.h"

namespace game {

COMPONENT(setTransparentSurfaces, FIELDS(checkSurfaceEnabled), METHODS(setCheckSurfaceEnabled));

void setTransparentSurfaces::setCheckSurfaceEnabled(bool state) {
    checkSurfaceEnabled = state;
    if (state) notBuilt("setTransparentSurfaces::setCheckSurfaceEnabled");
}

} // namespace game
