/*
 * Exercises a padlock whose wheels are turned one number at a time, typed on the keyboard or set
 * to the solution. open() builds a lock with a given code and wheel size and listens to its device
 * for the unlock. After a change, settle() has to run before the next one, since a lock whose
 * wheels still turn does not take it. Tests compare the code on the wheels, the unlocked flag and
 * the wheel angles.
 */
#include "devices/padlock/padlock_system.h"
#include "foundation/devices/electronic_device.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace game {
namespace {

class Padlock : public GameTest {
protected:
    void open(const std::string& code, int numbersPerWheel = 10) {
        box = make(fmt::format(R"({{"template": "hall/padlock", "with": {{"code": "{}"}},
            "components": {{"padlockSystem": {{"numbersPerWheel": {}}}}}}})", code, numbersPerWheel));
        lock = box->get<padlockSystem>();
        // The counter is not set back here, so it adds up over several open() calls in one test.
        box->get<electronicDevice>()->unlockFunctionCall.subscribe(lock, [&] { ++unlocks; });
        step();
    }
    /// Lets every turn end, so that the next call is taken.
    void settle() { stepSeconds(1 / lock->rotateWheelSpeed + 0.1f); }
    void typeDigits(const std::vector<int>& digits) {
        for (const int digit : digits) {
            lock->checkNumberByKeyboard(digit);
            settle();
        }
    }

    Ref<SceneObject> box;
    Ref<padlockSystem> lock;
    int unlocks = 0;
};

TEST_F(Padlock, AWheelWrapsAtBothEndsAndNextLowersIt) {
    open("5183");
    lock->currentWheelInfo = lock->wheels[0];
    // The direction is the reverse of what the names suggest: next counts down, previous counts
    // up.
    lock->setNextNumber();
    settle();
    EXPECT_EQ(lock->wheels[0]->currentNumber, 9) << "down from 0";
    lock->currentWheelInfo = lock->wheels[0];
    lock->setPreviousNumber();
    settle();
    EXPECT_EQ(lock->wheels[0]->currentNumber, 0) << "up from 9";
    const float printedAt = lock->wheels[0]->wheelTransform->localEulerAngles().z;
    EXPECT_NEAR(printedAt, 0, 0.01f);
}

TEST_F(Padlock, AWheelTurnsByWholeDegreesANumberAndStopsOnItsNumber) {
    // 360 divided in whole numbers: 10 numbers give 36 degrees, 7 give 51.
    for (const auto& [numbers, degrees] : {std::pair{10, 36}, std::pair{7, 51}}) {
        open("1111", numbers);
        EXPECT_EQ(lock->anglePerWheel, degrees) << numbers;
        lock->checkNumberByKeyboard(3);
        settle();
        // Higher numbers turn the wheel backward: 3 stands at 360 - 108 = 252 degrees with ten
        // numbers and at 360 - 153 = 207 with seven.
        EXPECT_NEAR(lock->wheels[0]->wheelTransform->localEulerAngles().z, 360 - 3 * degrees, 0.01f) << numbers;
    }
}

TEST_F(Padlock, DigitsFillTheWheelsInTurnAndARefusedOneStillMovesOn) {
    open("501", 6);
    // The template has four wheels; one is taken away so that their count matches the three-digit
    // code.
    lock->wheels.removeAt(3);
    typeDigits({5, 8});
    EXPECT_EQ(lock->getCurrentCodeOnWheels(), "500") << "8 is no number of a wheel of six, and the mark moved on";
    EXPECT_EQ(lock->currentWheelIndex, 2);
    EXPECT_FALSE(lock->unlocked);
    typeDigits({1});
    EXPECT_TRUE(lock->unlocked);
    EXPECT_FALSE(box->get<Collider>()->isEnabled());
}

TEST_F(Padlock, TheSolutionOpensTheLockOnce) {
    open("0183");
    lock->setCorrectCode();
    // One wait is enough for the whole code, as the wheels turn together.
    settle();
    EXPECT_EQ(lock->getCurrentCodeOnWheels(), "0183");
    EXPECT_TRUE(lock->unlocked);
    EXPECT_EQ(unlocks, 1) << "the wheels after the first already match, and open nothing more";
}

TEST_F(Padlock, ACodeThatNoWheelsCanShowOrAWheelOfNoNumbersDoesNothing) {
    // One code is too short for the four wheels and one holds a letter. Either is refused as a
    // whole: not even the valid leading 5 is set.
    for (const char* code : {"51", "5x83"}) {
        open(code);
        lock->setCorrectCode();
        settle();
        EXPECT_EQ(lock->getCurrentCodeOnWheels(), "0000") << code;
        EXPECT_FALSE(lock->unlocked) << code;
    }
    // The wheels already show this code, so a refused entry that still compared them would open
    // the lock.
    open("0000");
    // Zero numbers must be turned away before anything is divided by or wrapped at this count.
    lock->numbersPerWheel = 0;
    lock->checkNumberByKeyboard(3);
    lock->currentWheelInfo = lock->wheels[1];
    lock->setNextNumber();
    settle();
    EXPECT_EQ(lock->getCurrentCodeOnWheels(), "0000");
    EXPECT_FALSE(lock->unlocked);
}

} // namespace
} // namespace game
