#include "platform/audio/sound_source.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_test.h"
#include "platform/video/video_player.h"

namespace platform {
namespace {

/// The shipped clip of a runner jumping between two roofs: 256 x 144 pixels, 3 s at 24 frames a second, with a
/// pale sun centred at (206, 40) from the top left.
constexpr int clipWidth = 256;
constexpr int clipHeight = 144;
constexpr float clipSeconds = 3;

constexpr Color rgb(unsigned hex) {
    return {float(hex >> 16) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255};
}

bool isNear(Color actual, Color expected) {
    constexpr float tolerance = 0.06f; // What the compression may shift a flat colour by.
    return std::abs(actual.r - expected.r) < tolerance && std::abs(actual.g - expected.g) < tolerance &&
           std::abs(actual.b - expected.b) < tolerance;
}

class VideoTest : public WidgetTest {
protected:
    VideoTest() {
        openCanvas(R"({"name": "Screen", "components": {"Widget": {"size": [512, 288]}, "RawImage": {}}})");
        screen = part<RawImage>("Screen");
        player = screen->object->add<VideoPlayer>();
        speaker = screen->object->add<SoundSource>();
        player->output = speaker;
        player->clip = Asset<VideoClip>::load("tutorial_jump");
    }

    Ref<RawImage> screen;
    Ref<VideoPlayer> player;
    Ref<SoundSource> speaker;
};

TEST_F(VideoTest, ABakedClipPlaysInRealTimeIntoATextureAndASource) {
    player->prepare();
    ASSERT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(player->length(), clipSeconds, 0.05f);
    const Asset<Texture> picture = player->texture();
    ASSERT_EQ(picture->width, clipWidth);
    ASSERT_EQ(picture->height, clipHeight);
    // The first row is the top: the sun, in the sky's upper half, and the dark roof below.
    EXPECT_TRUE(isNear(picture->pixel(206, 40), rgb(0xffe6a8)));
    EXPECT_TRUE(isNear(picture->pixel(4, 140), rgb(0x2b2a45)));
    ASSERT_TRUE(speaker->clip);
    EXPECT_NEAR(speaker->clip->length(), clipSeconds, 0.1f);

    // The runner starts on the left roof and has crossed the gap by half time, also with the game's clock stopped.
    const std::vector<std::uint8_t> first = picture->pixels;
    Clock::setScale(0);
    player->play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(speaker->isPlaying());
    stepSeconds(clipSeconds / 2);
    EXPECT_NEAR(player->time(), clipSeconds / 2, 0.05f);
    EXPECT_NE(picture->pixels, first);
    EXPECT_EQ(player->texture(), picture);

    stepSeconds(clipSeconds / 2 + 0.1f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(speaker->isPlaying());
    player->stop();
    EXPECT_EQ(player->time(), 0);
}

TEST_F(VideoTest, PauseHoldsItStopRewindsAndALoopNeverEnds) {
    player->play();
    stepSeconds(1);
    player->pause();
    stepSeconds(1);
    EXPECT_NEAR(player->time(), 1, 0.05f);
    EXPECT_FALSE(speaker->isPlaying());
    player->play();
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(speaker->time(), 1, 0.05f);

    // Hiding stops the sound and pauses the pictures; playing again puts the sound back in step.
    screen->object->setActive(false);
    step();
    screen->object->setActive(true);
    EXPECT_FALSE(player->isPlaying());
    player->play();
    stepSeconds(0.5f);
    EXPECT_NEAR(player->time(), 1.5f, 0.05f);
    EXPECT_NEAR(speaker->time(), player->time(), 0.05f);
    player->stop();
    EXPECT_FALSE(speaker->isPlaying());

    player->loop = true;
    player->play();
    stepSeconds(clipSeconds + 0.5f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(player->time(), 0.5f, 0.05f);
    EXPECT_NEAR(speaker->time(), 0.5f, 0.05f);
}

TEST_F(VideoTest, APlayerAddedInPlayShowsItsPictureOnARawImage) {
    player->play();
    screen->setTexture(player->texture());
    stepSeconds(1.2f);
    const Asset<Texture> shot = Window::capture();
    // The canvas is 1280 x 720 and the image 512 x 288 in its middle, twice the clip's size, so the sun's centre lies
    // at (384 + 2 x 206, 216 + 2 x 40) from the top left.
    EXPECT_TRUE(isNear(shot->pixel(384 + 2 * 206, 216 + 2 * 40), rgb(0xffe6a8)));
    EXPECT_FALSE(isNear(shot->pixel(384 - 10, 216), rgb(0xffe6a8)));
    // KEEP_VIDEO_SHOT=FILE keeps the picture, to look at.
    if (const char* keep = std::getenv("KEEP_VIDEO_SHOT")) Files::write(keep, shot->encodePng());
}

TEST_F(VideoTest, ADamagedClipWarnsAndTheRestGoesOn) {
    const std::string good = player->clip->bytes;
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"empty", ""},
        {"no video", "OggS this is no video at all"},
        {"headers cut short", good.substr(0, 120)},
        {"headers spoilt", good.substr(0, 60) + std::string(400, '\x55') + good.substr(460)},
    };
    for (const auto& [what, bytes] : damaged) {
        player->clip->bytes = bytes;
        player->play();
        EXPECT_TRUE(player->hasFailed()) << what;
        EXPECT_FALSE(player->isPrepared()) << what;
        EXPECT_FALSE(player->isPlaying()) << what;
        step();
    }
    EXPECT_TRUE(warned("the video \"tutorial_jump\" cannot be played"));

    player->clip->bytes = good;
    player->play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(player->hasFailed());
}

} // namespace
} // namespace platform
