#pragma once

#include "play/game/game_bot.h"
#include "support/level_test.h"

#include <gmock/gmock.h>

namespace game {

/// Plays across scenes. Here a warning fails the test, as a fault does everywhere.
class WholeGameTest : public LevelTest {
protected:
    ~WholeGameTest() override { expectNoWarning(); }

    /// Starts the app again, set up for that device.
    void launch(InputDevice device) {
        expectNoWarning();
        settings.touch = device == InputDevice::touch;
        relaunch();
    }
    void openFirstScene() { openScene(Scenes::nameAt(0)); }

private:
    void expectNoWarning() { EXPECT_THAT(world->troubles().warningTexts, testing::IsEmpty()); }
};

} // namespace game
