#include "vehicles/hover/hover_engine.h"

namespace game {

RECORD(hoverEngine,
       FIELDS(Name, engineTransform, ParticleSystem, (maxEmission, "1/s", 0), (dustHeight, "m"), (maxHeight, "m", 0),
              (engineForce, "N"), damping, Exponent, (maxEngineAngle, "degrees", 0, 180), mainEngine, (minRPM, "rpm"),
              (maxRPM, "rpm"), turbine),
       STATE(hit, (maxEnginePower, "", 0, 1)));

} // namespace game
