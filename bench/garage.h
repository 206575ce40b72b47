#pragma once

// The garage, with the player driving the car round the course and the computer's car lapping its circuit.

namespace bench {

struct GarageSpeed {
    double speed = 0;        ///< Game time against the processor time it takes, without drawing.
    double playerMetres = 0; ///< How far the player's car went, so that a car that never moved shows.
    double lappedMetres = 0; ///< How far along its circuit the computer's car came.
};

GarageSpeed measureGarage();

} // namespace bench
