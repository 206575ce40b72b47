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

/// The checksum of an Ogg page, whose own checksum field reads 0 while it is taken.
std::uint32_t pageChecksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= std::uint32_t(std::uint8_t(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum & 0x80000000u ? sum << 1 ^ 0x04c11db7u : sum << 1;
    }
    return sum;
}

/// The clip with the first picture of a page about halfway through spoilt, and the page still whole, so that the
/// headers read well and the damage shows only when that picture is decoded. A picture whose first bit is set is
/// none.
std::string withAPictureSpoilt(std::string bytes) {
    constexpr std::size_t checksumAt = 22;
    constexpr std::size_t segmentsAt = 26;
    const auto serialAt = [&](std::size_t page) { return bytes.substr(page + 14, 4); };
    const std::string pictures = serialAt(bytes.rfind("OggS", bytes.find("\x80theora")));
    std::size_t page = bytes.find("OggS", bytes.size() / 2);
    for (; page != std::string::npos; page = bytes.find("OggS", page + 4)) {
        const bool continued = bytes[page + 5] & 1;
        const std::size_t segments = std::uint8_t(bytes[page + segmentsAt]);
        if (serialAt(page) != pictures || continued || bytes[page + segmentsAt + 1] == 0) continue;
        std::size_t size = segmentsAt + 1 + segments;
        for (std::size_t i = 0; i < segments; ++i)
            size += std::uint8_t(bytes[page + segmentsAt + 1 + i]);
        bytes[page + segmentsAt + 1 + segments] |= char(0x80);
        bytes.replace(page + checksumAt, 4, 4, '\0');
        const std::uint32_t sum = pageChecksum(std::string_view(bytes).substr(page, size));
        for (int i = 0; i < 4; ++i)
            bytes[page + checksumAt + i] = char(sum >> 8 * i);
        return bytes;
    }
    ADD_FAILURE() << "no page of pictures past the middle";
    return bytes;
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

TEST_F(VideoTest, APictureDamagedInPlayWarnsAndSilencesTheClip) {
    player->clip->bytes = withAPictureSpoilt(player->clip->bytes);
    player->play();
    ASSERT_TRUE(player->isPrepared());
    EXPECT_TRUE(speaker->isPlaying());
    // The sound would end by itself with the clip, so it is heard at once after the damage.
    float played = 0;
    for (; played < clipSeconds && !player->hasFailed(); played += 0.1f)
        stepSeconds(0.1f);
    EXPECT_LT(played, clipSeconds - 0.5f);
    EXPECT_TRUE(warned("picture"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(speaker->isPlaying()) << "the sound of a clip that failed plays on";
}

} // namespace
} // namespace platform
