#include "weapons/projectiles/dissolve_projectile.h"

#include "platform/render/renderer.h"

namespace game {

ENUM(dissolveProjectile::typeObjectFound, vehicle, regularObject, npc);
COMPONENT(dissolveProjectile, BASE(projectileSystem),
          FIELDS(layer, shaderToApply, dissolveTexture, dissolveColor, (dissolveColorAlpha, "", 0, 1),
                 (timeToDestroyObject, "", 0), dissolveShaderFieldName, dissolveShaderTextureFieldName,
                 dissolveShaderColorFieldName, dissolveShaderAlphaColorFieldName, (dissolveSpeed, "1/s", 0),
                 (currentFadeValue, "", 0), projectileMesh),
          STATE(objectToDissolveFound, objectToDissolve, rendererParts, currentTypeObjectFound),
          METHODS(checkObjectDetected));

void dissolveProjectile::checkObjectDetected(Ref<Collider>) { notBuilt("dissolveProjectile::checkObjectDetected"); }

void dissolveProjectile::kindFrame() {}

} // namespace game
