#include "inventory/chests/crate.h"

namespace game {

COMPONENT(crate,
          FIELDS(brokenCrate, brokenSound, (minVelocityToBreak, "m/s", 0), (timeToRemove, "s", 0), breakForce,
                 forceMode, transparentShader),
          STATE(mainRigidbody, broken, canBeBroken, rendererParts, currentGrabbedObject),
          METHODS(breakCrate, crateCanBeBrokenState, getCrateRigidbody, setBarrelRigidbody));

void crate::breakCrate() { notBuilt("crate::breakCrate"); }
void crate::getCrateRigidbody() { mainRigidbody = object->get<RigidBody>(); }
void crate::onFrame() {}
void crate::onContactEnter(const Contact&) {}

} // namespace game
