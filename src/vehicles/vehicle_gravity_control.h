#pragma once

#include "game.h"

namespace game {

/// A vehicle's own gravity, as gravity zones address it. It does not act yet.
class vehicleGravityControl : public Component {
public:
    bool gravityControlEnabled = false;

    void activateGravityPower(Vec3 /*direction*/, Vec3 /*right*/) {
        notBuilt("vehicleGravityControl::activateGravityPower");
    }
    void deactivateGravityPower() { notBuilt("vehicleGravityControl::deactivateGravityPower"); }
    void rotateVehicleToLandSurface(Vec3) { notBuilt("vehicleGravityControl::rotateVehicleToLandSurface"); }
    void setCustomNormal(Vec3) { notBuilt("vehicleGravityControl::setCustomNormal"); }
    void pauseDownForce(bool) { notBuilt("vehicleGravityControl::pauseDownForce"); }
};

} // namespace game
