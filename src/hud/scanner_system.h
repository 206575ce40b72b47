#pragma once

#include "game.h"

namespace game {

/// The scan visor. It cannot be switched on yet.
class scannerSystem : public Component {
public:
    bool scannerModeIsActivated = false;

    bool isScannerActivated() const { return scannerModeIsActivated; }
    void disableScanner() {
        if (scannerModeIsActivated) notBuilt("scannerSystem::disableScanner");
    }
    void enableOrDisableScannerZoom(bool) {
        if (scannerModeIsActivated) notBuilt("scannerSystem::enableOrDisableScannerZoom");
    }
};

} // namespace game
