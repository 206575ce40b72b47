#pragma once

#include "game.h"

namespace game {

/// The scan visor. It cannot be switched on yet.
class scannerSystem : public Component {
public:
    bool activated = false;

    bool isScannerActivated() const { return activated; }
    void disableScanner() {
        if (activated) notBuilt("scannerSystem::disableScanner");
    }
    void enableOrDisableScannerZoom(bool) {
        if (activated) notBuilt("scannerSystem::enableOrDisableScannerZoom");
    }
};

} // namespace game
