/*
 * Plays songs and single keys on a piano built from JSON and checks when its keys turn. A key
 * counts as down while its local rotation differs from the identity, so the tests need no sound.
 * They set the timing fields first, then start a song and step the game while watching the keys.
 */
#include "devices/piano/piano_system.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A piano with the keys C, D and E, and a second key named D.
class Piano : public GameTest {
protected:
    Piano() {
        piano = make(R"({"name": "Piano", "components": {"pianoSystem": {"usingPiano": true, "keyInfoList": [
            {"keyName": "C", "keyTransform": "C"}, {"keyName": "D", "keyTransform": "D"},
            {"keyName": "E", "keyTransform": "E"}, {"keyName": "D", "keyTransform": "Low D"}]}},
            "children": [{"name": "C"}, {"name": "D"}, {"name": "E"}, {"name": "Low D"}]})")
                    ->get<pianoSystem>();
        step();
    }
    bool dipping(const char* key) const { return piano->object->find(key)->localRotation() != Quat::identity; }
    /// The seconds from the start of the song at which each key went down, with "-" for a silent note.
    std::vector<std::pair<std::string, float>> playAndListen(const std::string& song, float seconds) {
        std::vector<std::pair<std::string, float>> heard;
        const float start = Clock::now();
        piano->playSong(song);
        for (float waited = 0; waited < seconds; waited += 1 / 60.0f) {
            // A dip lasts many frames, so a key is recorded only if it differs from the last one
            // recorded. Two keys down at once would be recorded by turns, so a dip must end before
            // the next note.
            for (const auto* key : {"C", "D", "E"})
                if (dipping(key) && (heard.empty() || heard.back().first != key))
                    heard.emplace_back(key, Clock::now() - start);
            step();
        }
        return heard;
    }

    Ref<pianoSystem> piano;
};

TEST_F(Piano, EverySpaceAndLineBreakPartsANote) {
    struct Case {
        std::string song;
        std::vector<std::string> notes;
    };
    for (const auto& [song, notes] : {
             Case{"C D  E", {"C", "D", "", "E"}},
             Case{"C\nD\n", {"C", "D", ""}},
             Case{"C\r\nD", {"C\r", "D"}}, // a carriage return stays on its note
             Case{"", {""}},
         }) {
        // Two separators in a row leave an empty note between them, and one at the end leaves an
        // empty last note.
        EXPECT_EQ(pianoSystem::notesOf(song).items, notes) << song;
    }
}

TEST_F(Piano, ASongWaitsASecondThenPausesAfterEachNoteAndAfterEachLine) {
    piano->keyRotationSpeed = 200; // a dip over well within a note
    piano->songLineLength = 2;
    piano->songLineDelay = 1;
    const auto heard = playAndListen("C D E", 4);
    ASSERT_EQ(heard.size(), 3);
    // C sounds after the 1 s wait, D 0.3 s later, and E after 0.3 s plus the line pause: 1.3 + 0.3
    // + 1 = 2.6.
    EXPECT_NEAR(heard[0].second, 1, 0.05f);
    EXPECT_NEAR(heard[1].second, 1.3f, 0.05f);
    EXPECT_NEAR(heard[2].second, 2.6f, 0.05f) << "a line of two notes pauses 1 s more";
}

TEST_F(Piano, ASilentNoteTakesItsPauseAndANewSongDropsTheRest) {
    piano->keyRotationSpeed = 200;
    piano->songLineLength = -1; // a line pause after every note
    piano->songLineDelay = 0.2f;
    const auto heard = playAndListen("C  E", 2.4f);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_NEAR(heard[1].second - heard[0].second, 1, 0.05f) << "two notes of 0.3 + 0.2 s each";

    piano->playSong("C D E");
    // 1.1 s lies after C at 1 s and before D at 1.5 s, so the new song interrupts the old one
    // between notes.
    stepSeconds(1.1f);
    const auto after = playAndListen("E", 3);
    EXPECT_EQ(after.size(), 1) << "D and the first E are dropped";
}

TEST_F(Piano, AKeyDipsAndComesBackOnlyWhileThePianoIsInUse) {
    piano->checkPressedKey("D");
    step();
    EXPECT_TRUE(dipping("D"));
    EXPECT_TRUE(dipping("Low D")) << "every key of the name";
    EXPECT_FALSE(dipping("C"));
    stepSeconds(1);
    EXPECT_FALSE(dipping("D"));

    // The piano starts in use, so this call takes it out of use.
    piano->startOrStopUsingPiano();
    piano->checkPressedKey("C");
    step();
    EXPECT_FALSE(dipping("C"));
}

TEST_F(Piano, PressedAgainWhileDippingAKeyDipsOnFromWhereItIs) {
    piano->checkPressedKey("C");
    step(3);
    const float partWay = angleBetween(piano->object->find("C")->localRotation(), Quat::identity);
    piano->checkPressedKey("C");
    step();
    // A press that began again from rest would give a smaller angle here.
    EXPECT_GT(angleBetween(piano->object->find("C")->localRotation(), Quat::identity), partWay);
    EXPECT_TRUE(stepUntil([&] { return !dipping("C"); }, 2));
}

} // namespace
} // namespace game
