/*
 * Tests the preferences, which are kept as JSON in the data folder: their types, when they are
 * saved, and how a bad file is handled. Relaunching makes the game read the file again, so tests
 * set values or write the file themselves, relaunch and then look at what was loaded.
 */
#include "full_disk.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/play_test.h"

#include <climits>

using namespace platform;

namespace {

class StoredPreferences : public PlayTest {
protected:
    // A missing file reads as an empty object, so lookups give their default instead of a parse
    // error.
    Json onDisk() const { return Json::parse(Files::read(path).value_or("{}")); }

    const std::string path = Files::dataFolder() + "/preferences.json";
};

TEST_F(StoredPreferences, KeepTheirTypesAcrossARestart) {
    Preferences::setInt("coins", -7);
    // A whole number has to come back as a float. Asking for it as an int further down gives the
    // default 99, not 6.
    Preferences::setFloat("whole", 6);
    Preferences::setFloat("third", 1.0f / 3);
    Preferences::setString("country", "Côte \"d'Ivoire\"\n");
    // JSON text has to be UTF-8, and this byte isn't. It must not keep the other values from being
    // saved.
    Preferences::setString("not UTF-8", "\xff");
    Preferences::setInt("gone", 1);
    Preferences::remove("gone");
    relaunch();

    EXPECT_EQ(Preferences::getInt("coins"), -7);
    EXPECT_EQ(Preferences::getFloat("whole"), 6);
    EXPECT_EQ(Preferences::getFloat("third"), 1.0f / 3);
    EXPECT_EQ(Preferences::getString("country"), "Côte \"d'Ivoire\"\n");
    EXPECT_FALSE(Preferences::has("gone"));
    EXPECT_EQ(Preferences::getInt("whole", 99), 99);
    // Keys are told apart by case, so this one doesn't exist.
    EXPECT_EQ(Preferences::getString("Country"), "");
    EXPECT_EQ(drive("prefs")["prefs"]["coins"], -7);
}

TEST_F(StoredPreferences, DefaultsNeverReplaceAndSumsNeverWrap) {
    EXPECT_TRUE(Preferences::setDefaultInt("coins", 10));
    EXPECT_FALSE(Preferences::setDefaultInt("coins", 20));
    Preferences::addToInt("coins", -3);
    EXPECT_EQ(Preferences::getInt("coins"), 7);
    // 7 plus INT_MAX doesn't fit in an int, so the sum stays at the limit.
    Preferences::addToInt("coins", INT_MAX);
    EXPECT_EQ(Preferences::getInt("coins"), INT_MAX);
    // JSON has no way to write NaN, so it is refused when set, not when saved.
    EXPECT_THROW(Preferences::setFloat("volume", NAN), Fault);
}

TEST_F(StoredPreferences, ReachTheDiskSoonThoughPausedAndChangingAllTheTime) {
    Clock::setScale(0);
    // 30 frames are half a second. A delay that each change restarted, or that ran in scaled time,
    // would not save anything here.
    for (int frame = 1; frame <= 30; ++frame) {
        Preferences::setInt("frame", frame);
        step();
    }
    EXPECT_GT(onDisk().value("frame", 0), 0);
}

TEST_F(StoredPreferences, AFailedSaveIsReportedAndTriedAgain) {
    Preferences::setInt("coins", 5);
    {
        // Even one entry takes more than 4 bytes, so this save has to fail.
        const FullDisk disk(4);
        EXPECT_FALSE(Preferences::save());
    }
    // Nothing is set again in the meantime, so the failed save must have kept its changes pending
    // for another try.
    stepSeconds(6);
    EXPECT_EQ(onDisk().value("coins", 0), 5);
}

TEST_F(StoredPreferences, ADamagedFileIsSetAsideAndTheGameStartsWithDefaults) {
    // JSON that breaks off, an empty file, and valid JSON that isn't an object.
    for (const char* damaged : {R"({"coins": 5, "le)", "", "[5]"}) {
        relaunch();
        Files::write(path, damaged);
        relaunch();
        EXPECT_FALSE(Preferences::has("coins")) << damaged;
        EXPECT_TRUE(warned("set aside"));
        EXPECT_EQ(Files::read(path + ".damaged"), damaged);
        // Frees the name for the next round, whose copy would otherwise get a numbered one.
        Files::remove(path + ".damaged");
    }
}

TEST_F(StoredPreferences, AValueOfTheWrongTypeOrSizeLosesOnlyItsOwnKey) {
    const struct {
        const char* stored;
        const char* reason;
    } cases[] = {
        {"[1, 2]", "a list"},
        {R"({"a": 1})", "an object"},
        {"true", "a truth value"},
        {"null", "nothing"},
        {"18446744073709551615", "an integer beyond 64 bits signed"},
        {"99999999999", "an integer beyond 32 bits"},
        {"-2147483649", "one below the smallest int"},
        {"1e20", "a float beyond the limits of an int"},
        {"1e40", "a float beyond a float"},
    };
    for (const auto& [stored, reason] : cases) {
        // Doubled braces are literal ones to fmt, and the single pair takes the stored text. Good
        // keys on both sides of the bad one show that reading goes on past it.
        const std::string file = fmt::format(R"({{"coins": 5, "bad": {}, "volume": 0.5}})", stored);
        Files::write(path, file);
        relaunch();
        EXPECT_FALSE(Preferences::has("bad")) << reason;
        EXPECT_EQ(Preferences::getInt("coins"), 5) << reason;
        EXPECT_EQ(Preferences::getFloat("volume"), 0.5f) << reason;
        EXPECT_TRUE(warned("\"bad\" held a value of the wrong type or size")) << reason;
        // The whole original is kept aside, because the file itself is about to lose the bad
        // value.
        EXPECT_EQ(Files::read(path + ".damaged"), file) << reason;
        Files::remove(path + ".damaged");
        // The file is rewritten without the bad key within a second, though the game has set
        // nothing.
        stepSeconds(1);
        EXPECT_EQ(onDisk(), Json::parse(R"({"coins": 5, "volume": 0.5})")) << reason;
    }
}

TEST_F(StoredPreferences, TheLimitsOfAnIntAreKept) {
    // Values exactly at the limits must load and not count as damage, unlike the one just below
    // the smallest in the test above.
    Files::write(path, R"({"most": 2147483647, "least": -2147483648})");
    relaunch();
    EXPECT_EQ(Preferences::getInt("most"), INT_MAX);
    EXPECT_EQ(Preferences::getInt("least"), INT_MIN);
    EXPECT_FALSE(Files::exists(path + ".damaged"));
}

} // namespace
