/*
 * Turns finished pictures and sound samples into one Ogg file. Each stream is encoded completely
 * into a StreamPages, which keeps its pages in memory as copied bytes, each with a time in
 * seconds. The encoders feed packets into the libogg state, flush the header pages first and then
 * collect data pages as they fill. writeOgg runs the encoders one after the other, merges the two
 * page lists by time and only then opens the file, so a failure while encoding leaves an existing
 * file untouched.
 */
#include "video/ogg_writer.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace bake::video {

namespace {

/// Theora's scale of 0..63; high enough that flat colours and edges stay clean at small sizes.
constexpr int pictureQuality = 48;
/// Vorbis's scale of -0.1..1.
constexpr float soundQuality = 0.4f;

struct Page {
    double time = 0; ///< When its last packet ends, for interleaving.
    std::string bytes;
};

/// The pages of one logical stream: its headers on pages of their own, then the rest in time order.
struct StreamPages {
    // Owns libogg's buffers, which the destructor frees, so a StreamPages is passed by reference:
    // a plain copy would free them twice.
    ogg_stream_state state;
    std::vector<Page> headers;
    std::vector<Page> data;

    // The serial number is written into every page and is how a player tells the streams apart, so
    // it must differ within one file.
    explicit StreamPages(int serial) { ogg_stream_init(&state, serial); }
    ~StreamPages() { ogg_stream_clear(&state); }

    // The header and body pointers of an ogg_page lead into the stream state's own buffers and
    // hold only until the next call on it, hence the copy.
    static Page copy(const ogg_page& page, double time) {
        std::string bytes(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
        return {time, std::move(bytes)};
    }
    void flushHeaders() {
        ogg_page page;
        while (ogg_stream_flush(&state, &page))
            headers.push_back(copy(page, 0));
    }
    // With `all` false, libogg hands out a page only once enough packets have gathered; with `all`
    // true it also gives up the partly filled last one. `timeOf` turns a granule position into
    // seconds and reads the encoder's state, so the encoder must still be alive here.
    template <class Time>
    void takePages(bool all, Time timeOf) {
        ogg_page page;
        while (all ? ogg_stream_flush(&state, &page) : ogg_stream_pageout(&state, &page)) {
            // A page on which no packet ends has no time of its own.
            const ogg_int64_t granule = ogg_page_granulepos(&page);
            // Such a page has granule position -1 and takes the time of the page before it, so the
            // later sort keeps it directly behind that page within its stream.
            const double time = granule >= 0 ? timeOf(granule) : data.empty() ? 0 : data.back().time;
            data.push_back(copy(page, time));
        }
    }
};

/// BT.601 with studio swing, and chroma averaged over each 2 by 2 block.
void fillPlanes(const Frame& frame, int frameWidth, int frameHeight, std::vector<unsigned char>& luma,
                std::vector<unsigned char>& blue, std::vector<unsigned char>& red) {
    // Starts from black, which is what remains in the padding right of and below the picture. The
    // planes have the padded size, so no picture may be larger than it. A 100 by 50 picture in a
    // 112 by 64 frame gives 7168 luma bytes and 1792 for each chroma plane.
    luma.assign(std::size_t(frameWidth) * frameHeight, 16);
    blue.assign(luma.size() / 4, 128);
    red.assign(luma.size() / 4, 128);
    const auto at = [&](int x, int y, int channel) {
        // Coordinates past the right or bottom edge repeat the last column or row, which the
        // chroma blocks need when a side is odd.
        return float(
            frame.rgb[(std::size_t(std::min(y, frame.height - 1)) * frame.width + std::min(x, frame.width - 1)) * 3 +
                      channel]);
    };
    // The extra 0.5 makes the truncating cast round to nearest. White gives 16.5 + 0.859 * 255 =
    // 235.5, stored as 235, and black gives 16.
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            luma[y * frameWidth + x] =
                (unsigned char)(16.5f + 0.257f * at(x, y, 0) + 0.504f * at(x, y, 1) + 0.098f * at(x, y, 2));
    // Rounds up so that an odd last column or row still gets chroma: a width of 5 has 3 blocks,
    // the third reading column 4 twice.
    for (int y = 0; y < (frame.height + 1) / 2; ++y)
        for (int x = 0; x < (frame.width + 1) / 2; ++x) {
            float r = 0, g = 0, b = 0;
            // Corners 0 to 3 are the offsets (0,0), (1,0), (0,1) and (1,1).
            for (int corner = 0; corner < 4; ++corner) {
                r += at(2 * x + corner % 2, 2 * y + corner / 2, 0) / 4;
                g += at(2 * x + corner % 2, 2 * y + corner / 2, 1) / 4;
                b += at(2 * x + corner % 2, 2 * y + corner / 2, 2) / 4;
            }
            // The product is taken before the halving, and is exact because the padded width is a
            // multiple of 16. The weights of each chroma sum to zero, so any grey lands on 128.
            blue[y * frameWidth / 2 + x] = (unsigned char)(128.5f - 0.148f * r - 0.291f * g + 0.439f * b);
            red[y * frameWidth / 2 + x] = (unsigned char)(128.5f + 0.439f * r - 0.368f * g - 0.071f * b);
        }
}

void encodePictures(StreamPages& stream, const std::vector<Frame>& frames, int framesPerSecond) {
    th_info info;
    th_info_init(&info);
    info.pic_width = frames.front().width;
    info.pic_height = frames.front().height;
    // Theora codes whole blocks of 16 by 16, so the sides round up: 100 becomes 112, while 96
    // stays 96. The pic_ sizes tell the player what to crop to.
    info.frame_width = (info.pic_width + 15) & ~15u;
    info.frame_height = (info.pic_height + 15) & ~15u;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_ITU_REC_470BG;
    info.pixel_fmt = TH_PF_420;
    info.quality = pictureQuality;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    if (!encoder) throw std::runtime_error("the picture encoder refuses these settings");

    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // The first header goes on a page of its own, which opens the stream.
    for (bool first = true; th_encode_flushheader(encoder, &comment, &packet) > 0; first = false) {
        ogg_stream_packetin(&stream.state, &packet);
        if (first) stream.flushHeaders();
    }
    // Ends the header pages here, so that the first picture starts on a fresh page.
    stream.flushHeaders();

    const auto timeOf = [&](ogg_int64_t granule) { return th_granule_time(encoder, granule); };
    std::vector<unsigned char> luma, blue, red;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        fillPlanes(frames[i], int(info.frame_width), int(info.frame_height), luma, blue, red);
        const int width = int(info.frame_width);
        const int height = int(info.frame_height);
        th_ycbcr_buffer planes{{width, height, width, luma.data()},
                               {width / 2, height / 2, width / 2, blue.data()},
                               {width / 2, height / 2, width / 2, red.data()}};
        if (th_encode_ycbcr_in(encoder, planes) != 0) throw std::runtime_error("a picture cannot be encoded");
        // The flag is true only for the last picture and marks its packet as the end of the
        // stream.
        while (th_encode_packetout(encoder, i + 1 == frames.size(), &packet) > 0) {
            ogg_stream_packetin(&stream.state, &packet);
            stream.takePages(false, timeOf);
        }
    }
    // Has to come before the encoder is freed, since timeOf still asks it for times.
    stream.takePages(true, timeOf);
    th_comment_clear(&comment);
    th_encode_free(encoder);
    th_info_clear(&info);
}

void encodeSound(StreamPages& stream, const sound::Samples& samples) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, sound::sampleRate, soundQuality) != 0)
        throw std::runtime_error("the sound encoder refuses these settings");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);

    ogg_packet identity, comments, books;
    vorbis_analysis_headerout(&dsp, &comment, &identity, &comments, &books);
    ogg_stream_packetin(&stream.state, &identity);
    // The identity packet must be alone on the stream's first page; the comments and codebooks
    // follow together, and the second flush keeps sound data off their pages.
    stream.flushHeaders();
    ogg_stream_packetin(&stream.state, &comments);
    ogg_stream_packetin(&stream.state, &books);
    stream.flushHeaders();

    const auto timeOf = [&](ogg_int64_t granule) { return vorbis_granule_time(&dsp, granule); };
    constexpr std::size_t chunk = 4096;
    for (std::size_t start = 0; start <= samples.size(); start += chunk) {
        const std::size_t count = std::min(chunk, samples.size() - std::min(start, samples.size()));
        if (count > 0) {
            // libvorbis owns this buffer, one array per channel; the samples count only once
            // vorbis_analysis_wrote reports them.
            float** channels = vorbis_analysis_buffer(&dsp, int(count));
            std::copy_n(samples.left.begin() + std::ptrdiff_t(start), count, channels[0]);
            std::copy_n(samples.right.begin() + std::ptrdiff_t(start), count, channels[1]);
        }
        // Zero frames mark the end.
        vorbis_analysis_wrote(&dsp, int(count));
        ogg_packet packet;
        // The encoder cuts its own blocks, so one chunk may yield none or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here because the bitrate manager takes the block and hands
            // out the packets below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream.state, &packet);
                stream.takePages(false, timeOf);
            }
        }
        if (count == 0) break;
    }
    stream.takePages(true, timeOf);
    // The block and the dsp state refer to what was set up before them, so they are cleared in
    // reverse, with the info last.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

} // namespace

void writeOgg(const std::filesystem::path& path, const std::vector<Frame>& frames, int framesPerSecond,
              const sound::Samples& sound) {
    if (frames.empty()) throw std::runtime_error("a video needs at least one frame");
    StreamPages pictures(1);
    StreamPages sounds(2);
    encodePictures(pictures, frames, framesPerSecond);
    const bool hasSound = sound.size() > 0;
    if (hasSound) encodeSound(sounds, sound);

    // Every stream's first page, then the rest of the headers, then the data by time.
    std::vector<Page> pages{pictures.headers.front()};
    // Ogg wants the opening page of every stream ahead of any other page, so that a player knows
    // all streams before it reads further.
    if (hasSound) pages.push_back(sounds.headers.front());
    pages.insert(pages.end(), pictures.headers.begin() + 1, pictures.headers.end());
    if (hasSound) pages.insert(pages.end(), sounds.headers.begin() + 1, sounds.headers.end());
    std::vector<Page> data = pictures.data;
    data.insert(data.end(), sounds.data.begin(), sounds.data.end());
    // Stability keeps pages of equal time in their stream's order, and puts pictures before sound
    // on a tie: pictures at 0.5 and 1.0 with sound at 0.5 and 0.8 come out as picture, sound,
    // sound, picture.
    std::stable_sort(data.begin(), data.end(), [](const Page& a, const Page& b) { return a.time < b.time; });
    pages.insert(pages.end(), data.begin(), data.end());

    std::ofstream file(path, std::ios::binary);
    for (const Page& page : pages)
        file << page.bytes;
    // The stream remembers earlier failures, so this one check also covers a file that did not
    // open.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

} // namespace bake::video
