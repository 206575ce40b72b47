#include "weapons/projectiles/slow_down_target.h"

#include "platform/render/renderer.h"

namespace game {

COMPONENT(slowObject,
          FIELDS(objectToCallFunction, useCustomSlowSpeed, (customSlowSpeed, "", 0), useMeshesToIgnore, meshesToIgnore),
          STATE(objectsToIgnoreChildren),
          METHODS(getObjectToCallFunction, isUseCustomSlowSpeedEnabled, getCustomSlowSpeed, useMeshesToIgnoreEnabled,
                  checkChildsObjectsToIgnore));
COMPONENT(slowObjectsColor, FIELDS(setNormalVelocityString, setReducedVelocityString),
          STATE(slowColor, changeToSlow, changeToNormal, (slowDownDuration, "s", 0), (timer, "s", 0), rendererParts,
                originalColor, transistionColor, renderPartsStored, (slowValue, "", 0), slowObjectManager,
                objectToCallFunction),
          CODE_ONLY(i, j, currenRenderer), METHODS(startSlowObject));
COMPONENT(slowDownTarget, BASE(projectileSystem),
          FIELDS((slowDownDuration, "s", 0), slowObjectsColor, (slowValue, "", 0)));

bool slowObject::checkChildsObjectsToIgnore(Ref<Transform>) const {
    notBuilt("slowObject::checkChildsObjectsToIgnore");
    return false;
}

void slowObject::onStart() { notBuilt("slowObject::onStart"); }

void slowObjectsColor::startSlowObject(Color, float, float) { notBuilt("slowObjectsColor::startSlowObject"); }

void slowObjectsColor::onFrame() { notBuilt("slowObjectsColor::onFrame"); }

void slowDownTarget::touched(Ref<Collider>) { notBuilt("slowDownTarget::touched"); }

} // namespace game
