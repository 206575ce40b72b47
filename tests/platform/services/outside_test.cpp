/*
 * Tests what the game hands to the world outside it: addresses to open, analytics events in a
 * file, and text on the clipboard.
 */
#include "platform/input/input.h"
#include "platform/services/analytics.h"
#include "platform/services/browser.h"
#include "platform/services/sharing.h"
#include "platform/storage/files.h"
#include "support/play_test.h"

#include <sstream>

using namespace platform;
using namespace std::string_view_literals;

using Outside = GameTest;

TEST_F(Outside, OnlyWebAndStoreAddressesAreOpened) {
    // The sv suffix keeps the full length. As a plain C string, the last address would end at its
    // zero byte and look like a good one.
    for (std::string_view refused : {""sv, "file:///etc/passwd"sv, "javascript://x"sv, "--help"sv, "example.org"sv,
                                     "https://"sv, "https://example.org/\nrm"sv, "https://example.org/\0x"sv})
        EXPECT_FALSE(Browser::open(refused)) << refused;

    // White space around the address is trimmed and the scheme is matched in either case, but the
    // rest is passed on as written.
    EXPECT_TRUE(Browser::open(" HTTPS://example.org/games\r\n"));
    EXPECT_TRUE(Browser::openStorePage("org.example.other"));
    EXPECT_EQ(Browser::opened(),
              (List<std::string>{"HTTPS://example.org/games", "market://details?id=org.example.other"}));
}

TEST_F(Outside, AnalyticsAddsALineForEachEventAcrossRuns) {
    Analytics::send("Level_Start", {{"level_number", 3}});
    relaunch();
    // The line break must be escaped, as a raw one would split the event over two lines that don't
    // parse.
    Analytics::send("two\nlines", {{"hero", "Ana"}});

    std::istringstream lines(*Files::read(Analytics::file()));
    std::vector<Json> events;
    for (std::string line; std::getline(lines, line);)
        events.push_back(Json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["values"]["level_number"], 3);
    EXPECT_EQ(events[1]["event"], "two\nlines");
}

TEST_F(Outside, SharingCopiesTheText) {
    findSharePlugin("clipboard")("Heading", "Subject", "Try this");
    EXPECT_EQ(Input::clipboard(), "Try this");
}
