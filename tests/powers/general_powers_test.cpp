/*
 * Checks that switching a power on or off by name raises the events of all entries with exactly
 * that name, upper and lower case included.
 */
#include "powers/modules/powers_and_abilities_system.h"
#include "support/game_test.h"

namespace game {
namespace {

class GeneralPowers : public GameTest {};

TEST_F(GeneralPowers, ANameRunsTheListsOfEveryEntrySpeltTheSame) {
    const auto system = make(R"({"components": {"powersAndAbilitiesSystem": {"powerInfoList": [
        {"Name": "Fly"}, {"Name": "fly"}, {"Name": "Fly"}]}}})")->get<powersAndAbilitiesSystem>();
    List<int> enabled;
    int disabled = 0;
    for (int i = 0; i < 3; i++) {
        system->powerInfoList[i]->eventToEnable.subscribe(system, [&, i] { enabled.add(i); });
        system->powerInfoList[i]->eventToDisable.subscribe(system, [&] { disabled++; });
    }
    system->enableGeneralPower("Fly");
    EXPECT_EQ(enabled, (List<int>{0, 2}));
    system->disableGeneralPower("Fly");
    system->enableGeneralPower("Swim");
    // Entries 0 and 2 match "Fly" and "fly" does not. "Swim" matches no entry, so the enabled list
    // stays at two.
    EXPECT_EQ(disabled, 2);
    EXPECT_EQ(enabled.size(), 2);
}

} // namespace
} // namespace game
