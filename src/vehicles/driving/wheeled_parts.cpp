/*
 * Names the members of the three wheeled records for `RECORD`, in step with the structs in the
 * header; scenes and saved files rely on these spellings.
 */
#include "vehicles/driving/wheeled_parts.h"

#include "platform/audio/sound_source.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_emitter.h"

namespace game {

RECORD(wheeledGear, FIELDS(Name, engineTorqueCurve, gearSpeed, gearShiftingClip));
// `STATE` sets apart what driving works out, such as spring position and spin, from the parts
// assigned to the wheel.
RECORD(wheeledWheel, FIELDS(Name, wheelCollider, wheelMesh, mudGuard, suspension, wheelParticleSystem),
       STATE((suspensionSpringPos, "m"), (rotationValue, "degrees"), wheelSlipAmountSideways, wheelSlipAmountForward,
             lastSkidmark));
RECORD(wheeledParts, FIELDS(COM, wheelSlipTemplate, chassis, engineStartClip, engineClip, engineEndClip, skidClip,
                            crashClips, hornClip, normalExhaust, heavyExhaust, engineStartAudio, engineAudio, skidAudio,
                            crashAudio, gearShiftingSound, hornAudio, boostParticles));

} // namespace game
