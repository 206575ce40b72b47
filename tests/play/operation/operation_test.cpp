#include "operation_play.h"

namespace game {
namespace {

TEST_F(Operation, ByKeysAndMouseTheBotIsBriefedGetsInFreesTheScoutSavesAndDrivesOutWithHim) {
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(driveOut());
}

} // namespace
} // namespace game
