/*
 * Tests downloads against a server on the local machine that is told to serve, redirect, stall or
 * break off. A download is a sequence run by a component, and it writes its outcome into a reply
 * the test owns. Tests therefore start one, step frames until it ends and then read the text,
 * picture or error.
 */
#include "platform/render/texture.h"
#include "platform/services/http.h"
#include "platform/services/service_settings.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::HasSubstr;

namespace {

class Downloader : public Component {};
COMPONENT(Downloader);

class Downloading : public GameTest {
protected:
    SequenceHandle start(Sequence download) { return downloader->startSequence(std::move(download)); }

    // A failed assertion returns only from this method, so the calling test is marked as failed
    // but carries on.
    void finish(Sequence download) {
        const SequenceHandle running = start(std::move(download));
        ASSERT_TRUE(stepUntil([&] { return !running.isRunning(); }));
    }

    LoopbackServer server;
    // Consecutive downloads reuse it, so each has to clear what the one before left.
    Download reply;
    Ref<Downloader> downloader = createObject("Downloader")->add<Downloader>();
};

TEST_F(Downloading, TextArrivesThroughARedirectAfterAFixedNumberOfFrames) {
    server.redirect("/old", "/list.html");
    server.serve("/list.html", "a,b");
    const SequenceHandle running = start(Http::getText(server.url("/old"), reply));
    // The length is counted in frames, whatever the speed of the connection: still running after
    // 2, done on the 3rd.
    step(2);
    EXPECT_TRUE(running.isRunning());
    step();
    EXPECT_FALSE(running.isRunning());
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.text, "a,b");
}

TEST_F(Downloading, PicturesAreDecodedOrRefused) {
    // The bytes are PNG although the address ends in .jpg, so the format has to be told from the
    // content.
    server.serve("/1.jpg", Texture(3, 2, Color::white).encodePng());
    server.serve("/2.jpg", "<html>Please log in</html>");
    finish(Http::getPicture(server.url("/1.jpg"), reply));
    ASSERT_TRUE(reply.picture);
    EXPECT_EQ(reply.picture->width, 3);

    // This answer arrives whole but is no picture. It has to count as a failure and also clear the
    // picture left by the download before.
    finish(Http::getPicture(server.url("/2.jpg"), reply));
    EXPECT_TRUE(reply.failed());
    EXPECT_FALSE(reply.picture);
}

TEST_F(Downloading, FailuresGiveAReasonAndNoText) {
    // One second keeps the stalled case short, and 1000 bytes puts the 1001 of "/huge" just over
    // the limit.
    serviceSettings().httpLimits = {.seconds = 1, .bytes = 1000};
    server.serve("/broken", "sorry", 500);
    server.serve("/huge", std::string(1001, 'x'));
    // Promises 50 bytes and sends 4, so the missing 46 have to be noticed.
    server.serveRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf");
    server.stall("/slow");
    server.redirect("/loop", "/loop");
    // A redirect must not lead from the web to a file on this machine.
    server.redirect("/local", "file:///etc/passwd");
    // The last three don't involve the fixture's server: an address of the wrong kind, a bare path
    // while no host is set, and the address of a temporary server that is gone before the loop
    // starts.
    const std::pair<std::string, const char*> failures[] = {
        {server.url("/missing"), "404"},    {server.url("/broken"), "500"},
        {server.url("/huge"), "too large"}, {server.url("/cut"), "remaining"},
        {server.url("/slow"), "timed out"}, {server.url("/loop"), "redirects"},
        {server.url("/local"), "\"file\""}, {"file:///etc/passwd", "Not a web address"},
        {"/inst/1.jpg", "no host is set"},  {LoopbackServer().url("/closed"), "connect"},
    };
    for (const auto& [url, reason] : failures) {
        finish(Http::getText(url, reply));
        EXPECT_THAT(reply.error, HasSubstr(reason)) << url;
        EXPECT_EQ(reply.text, "") << url;
    }
}

TEST_F(Downloading, AStalledServerHoldsUpNeitherFramesNorOtherDownloadsAndCanBeGivenUp) {
    appSettings().driven = false;
    server.stall("/slow");
    server.serve("/quick", "here");
    Download never;
    const SequenceHandle slow = start(Http::getText(server.url("/slow"), never));
    const SequenceHandle quick = start(Http::getText(server.url("/quick"), reply));
    while (quick.isRunning()) {
        // The number of frames isn't fixed here, so each turn sleeps a millisecond to give the
        // transfer real time to finish.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    EXPECT_EQ(reply.text, "here");
    EXPECT_TRUE(slow.isRunning());

    destroyNow(downloader->object);
    step(2);
    // Destroying the owner abandons the download without a report, so its reply shows no error.
    EXPECT_FALSE(never.failed());
}

TEST_F(Downloading, TheCountryIsUnknownUntilAHostIsSet) {
    finish(Http::lookUpCountry(reply));
    // With no host set, an answer of the same shape is made up instead of failing.
    EXPECT_THAT(reply.text, testing::MatchesRegex(R"(\{"[a-z_]+":"[A-Z]+","[a-z_]+":"Unknown"\})"));

    server.serve("/json/", "from the server");
    serviceSettings().countryHost = server.url();
    finish(Http::lookUpCountry(reply));
    EXPECT_EQ(reply.text, "from the server");
}

TEST_F(Downloading, OfflineNothingIsSent) {
    EXPECT_TRUE(Http::isOnline());
    serviceSettings().connection = ServiceSettings::Connection::offline;
    EXPECT_FALSE(Http::isOnline());
    finish(Http::getText(server.url("/"), reply));
    EXPECT_TRUE(reply.failed());
    // The refusal has to come before any request goes out, so a failed reply alone would not prove
    // enough.
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
