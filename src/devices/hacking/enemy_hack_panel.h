#pragma once

#include "game.h"

namespace game {

class hackTerminal;

/// The device side of a hack panel on an enemy or a machine: starts and stops an attempt and relays its result to its
/// own event lists.
class enemyHackPanel : public Component {
public:
    Ref<SceneObject> hackPanel; ///< Carries the `hackTerminal`.
    EventList startHackFunction;
    EventList correctHackedlyFunction;
    EventList incorrectlyHackedFunction;

    bool usingDevice = false;
    Ref<hackTerminal> hackTerinalManager;

    void activateHackPanel(bool state);
    void setCorrectlyHackedState();
    void setIncorrectlyHackedState();
    void setHackResult(bool state);
    /// Slides the panel back a second later.
    void disablePanelHack();

    void onStart() override;

private:
    LISTS_PRIVATE(enemyHackPanel);

    Sequence slideBackLater();
};

} // namespace game
