/*
 * Splits an Ogg file in memory into packets, picks one picture and one sound stream among them,
 * and decodes these with libtheora and libvorbis. The constructor copies the packets out, reads
 * the picture headers and turns the sound into samples, so bad headers show up there. Pictures
 * wait for `show`, which first brings the decoder to the wanted frame and then converts its planes
 * to RGBA. A Theora frame may build on earlier ones, so the decoder runs forward through the
 * packets, and `next` records how far it has come.
 */
#include "platform/video/video_decoder.h"

#include "platform/audio/sound_clip.h"
#include "platform/render/texture.h"
#include "platform/video/colour_rows.h"

#include <fmt/core.h>
#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace platform {

namespace {

/// Larger pictures or longer sound come only from a damaged header, and must not take all memory.
constexpr unsigned largestSide = 4096;
constexpr std::size_t mostSoundFrames = 30 * 60 * 48000;

/// A packet copied out of the file, so that it can be decoded again after a rewind.
struct Packet {
    std::vector<unsigned char> bytes;
    ogg_int64_t granule = -1;
    ogg_int64_t number = 0;
    // Must be kept from the file: both codec libraries accept an identification header only in a
    // packet marked as the first of its stream.
    bool first = false;
    bool last = false;

    // The view points into `bytes`, so this Packet must stay alive and unchanged while a library
    // reads it. The values stand in the order in which ogg_packet declares its fields.
    ogg_packet view() { return {bytes.data(), static_cast<long>(bytes.size()), first, last, granule, number}; }
};

/// Every packet of each logical stream, by serial number, in the order of the file.
std::map<int, std::vector<Packet>> splitStreams(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file goes in at once, so the loop below has nothing to refill: a page-out result
    // of 0 means that no complete page is left.
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer);
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));

    std::map<int, ogg_stream_state> states;
    std::map<int, std::vector<Packet>> streams;
    ogg_page page;
    // -1 is a stretch of damage that was skipped; what follows it is still read.
    while (const int found = ogg_sync_pageout(&sync, &page)) {
        if (found < 0) continue;
        const int serial = ogg_page_serialno(&page);
        // Pages of different streams may alternate and a packet may run over several pages, so
        // each serial number keeps its own state for the whole loop.
        auto [state, isNew] = states.try_emplace(serial);
        if (isNew) ogg_stream_init(&state->second, serial);
        ogg_stream_pagein(&state->second, &page);
        ogg_packet packet;
        // One page can complete several packets, or none. libogg keeps ownership of the packet's
        // memory and may reuse it on later calls, hence the copy.
        while (ogg_stream_packetout(&state->second, &packet) > 0)
            streams[serial].push_back({{packet.packet, packet.packet + packet.bytes},
                                       packet.granulepos,
                                       packet.packetno,
                                       packet.b_o_s != 0,
                                       packet.e_o_s != 0});
    }
    for (auto& entry : states)
        ogg_stream_clear(&entry.second);
    ogg_sync_clear(&sync);
    return streams;
}

// Tries the packet as a header on throwaway structures, so that the probe leaves nothing behind in
// the ones `Streams` decodes with. The packet itself is unchanged, and `readHeaders` reads it
// again.
bool isTheora(Packet& packet) {
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&info);
    th_comment_init(&comment);
    ogg_packet view = packet.view();
    const bool theora = th_decode_headerin(&info, &comment, &setup, &view) > 0;
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    return theora;
}

bool isVorbis(Packet& packet) {
    ogg_packet view = packet.view();
    return vorbis_synthesis_idheader(&view) == 1;
}

/// The whole sound stream as 16-bit samples.
std::shared_ptr<SoundClip> decodeSound(std::vector<Packet>& packets) {
    // Vorbis puts three headers before the sound: identification, comment and setup. They must be
    // read in this order, and the sound packets start at index 3.
    constexpr int headerCount = 3;
    vorbis_info info;
    vorbis_comment comment;
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    // The C structures have no destructors, so every way out of this function, by throw or return,
    // has to call this first.
    const auto release = [&] {
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    };
    for (int i = 0; i < headerCount; ++i) {
        ogg_packet view = i < std::ssize(packets) ? packets[i].view() : ogg_packet{};
        if (i >= std::ssize(packets) || vorbis_synthesis_headerin(&info, &comment, &view) < 0) {
            release();
            throw VideoError("its sound stream has no valid headers");
        }
    }
    // Tested before the synthesis is set up, and it bounds the channel loop below.
    if (info.channels < 1 || info.channels > 2) {
        release();
        throw VideoError("only mono and stereo sound can be played");
    }

    auto clip = std::make_shared<SoundClip>();
    clip->channels = info.channels;
    clip->sampleRate = static_cast<int>(info.rate);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_synthesis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    // The limit counts single samples, two for each stereo frame: 86,400,000 frames make
    // 172,800,000 samples, or 30 minutes of stereo at 48 kHz. It is tested between packets, and
    // longer sound is cut off there instead of failing the video.
    for (std::size_t i = headerCount; i < packets.size() && clip->samples.size() < mostSoundFrames * 2; ++i) {
        ogg_packet view = packets[i].view();
        // A packet that does not decode is left out, and the sound goes on with the next one.
        if (vorbis_synthesis(&block, &view) == 0) vorbis_synthesis_blockin(&dsp, &block);
        float** channels;
        while (const int frames = vorbis_synthesis_pcmout(&dsp, &channels)) {
            // Samples are interleaved, left then right for stereo. Decoded values may go beyond 1,
            // and without the clamp they would not fit 16 bits: 1.2 becomes 32767, and 0.5 becomes
            // 16383.
            for (int frame = 0; frame < frames; ++frame)
                for (int channel = 0; channel < info.channels; ++channel)
                    clip->samples.push_back(
                        static_cast<std::int16_t>(std::clamp(channels[channel][frame], -1.0f, 1.0f) * 32767));
            // Marks these frames as consumed; without it the next `vorbis_synthesis_pcmout` would
            // offer them again and the loop would not end.
            vorbis_synthesis_read(&dsp, frames);
        }
    }
    // Block, then synthesis state, then info: the reverse of the order of setup, since each refers
    // to the one before it.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    release();
    // A stream with headers but no samples counts as no sound, as if the file had none.
    if (clip->samples.empty()) return nullptr;
    return clip;
}

} // namespace

// The picture decoder with all it needs to start again. `info` and `setup` must last as long as
// the packets, because `rewind` builds each new decoder from them.
struct VideoDecoder::Streams {
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    std::vector<Packet> frames; ///< The picture packets after the headers; an empty one repeats the last picture.
    std::shared_ptr<SoundClip> sound;
    int next = 0; ///< The frame that the decoder takes next.

    Streams() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    // Also runs when `readHeaders` throws halfway; `decoder` and `setup` may then still be null,
    // which the free functions accept.
    ~Streams() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    void readHeaders(std::vector<Packet>& packets) {
        std::size_t read = 0;
        // A result above 0 is a header, and 0 is the first picture packet. `read` stops on that
        // one, so it becomes frame 0.
        for (; read < packets.size(); ++read) {
            ogg_packet view = packets[read].view();
            const int result = th_decode_headerin(&info, &comment, &setup, &view);
            if (result < 0) throw VideoError("its picture stream has a damaged header");
            if (result == 0) break;
        }
        if (!setup) throw VideoError("its picture stream has no complete headers");
        if (info.pic_width == 0 || info.pic_height == 0 || info.pic_width > largestSide ||
            info.pic_height > largestSide)
            throw VideoError(fmt::format("its pictures are {} by {} pixels", info.pic_width, info.pic_height));
        // `framesPerSecond` divides by the denominator, and the player divides the frame count by
        // the rate, so neither may be 0.
        if (info.fps_numerator == 0 || info.fps_denominator == 0) throw VideoError("it gives no frame rate");
        frames.assign(std::make_move_iterator(packets.begin() + static_cast<std::ptrdiff_t>(read)),
                      std::make_move_iterator(packets.end()));
        if (frames.empty()) throw VideoError("it has no pictures");
        rewind();
    }

    // Replaces the decoder with a fresh one, which expects the first frame. It also makes the very
    // first decoder, when there is none to free.
    void rewind() {
        th_decode_free(decoder);
        decoder = th_decode_alloc(&info, setup);
        if (!decoder) throw VideoError("its picture stream cannot be decoded");
        next = 0;
    }

    void decodeUpTo(int index) {
        // The decoder holds picture `next - 1`. With `next` at 5, asking for 4 decodes nothing, 7
        // decodes 5, 6 and 7, and 3 starts over and decodes 0 to 3.
        if (index < next - 1) rewind();
        for (; next <= index; ++next) {
            ogg_packet view = frames[next].view();
            const int result = th_decode_packetin(decoder, &view, nullptr);
            if (result < 0 && result != TH_DUPFRAME) throw VideoError(fmt::format("picture {} is damaged", next));
        }
    }

    /// BT.601 as Theora has it: luma 16..235, chroma 16..240.
    void convert(Texture& picture) {
        // The planes belong to the decoder and are valid until it takes another packet, so they
        // are converted at once.
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(decoder, planes);
        // 4:4:4 has a chroma sample for each pixel, 4:2:2 halves them across, and 4:2:0 halves
        // them across and down.
        const int xShift = info.pixel_fmt == TH_PF_444 ? 0 : 1;
        const int yShift = info.pixel_fmt == TH_PF_420 ? 1 : 0;
        const int width = static_cast<int>(info.pic_width);
        const int height = static_cast<int>(info.pic_height);
        picture.width = width;
        picture.height = height;
        picture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
        for (int row = 0; row < height; ++row) {
            // The visible picture is a window in the larger coded frame. With `pic_y` 8, row 3
            // reads luma row 11 and, in 4:2:0, chroma row 5.
            const int y = row + static_cast<int>(info.pic_y);
            rowToRgba(planes[0].data + y * planes[0].stride, planes[1].data + (y >> yShift) * planes[1].stride,
                      planes[2].data + (y >> yShift) * planes[2].stride, static_cast<int>(info.pic_x), xShift, width,
                      picture.pixels.data() + static_cast<std::size_t>(row) * width * 4);
        }
        picture.changed();
    }
};

VideoDecoder::VideoDecoder(std::string_view bytes) : streams(std::make_unique<Streams>()) {
    std::vector<Packet>* pictures = nullptr;
    std::vector<Packet>* sound = nullptr;
    auto split = splitStreams(bytes);
    // Goes by ascending serial number, not by place in the file. Of several Theora streams the
    // first in that order is taken, and likewise for Vorbis.
    for (auto& [serial, packets] : split) {
        if (packets.empty()) continue;
        if (!pictures && isTheora(packets.front()))
            pictures = &packets;
        else if (!sound && isVorbis(packets.front()))
            sound = &packets;
    }
    if (!pictures) throw VideoError("it is no Ogg file with a Theora picture stream");
    // Moves the picture packets out of `split`, which is not read for them again.
    streams->readHeaders(*pictures);
    if (sound) streams->sound = decodeSound(*sound);
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const { return static_cast<int>(streams->info.pic_width); }

int VideoDecoder::height() const { return static_cast<int>(streams->info.pic_height); }

float VideoDecoder::framesPerSecond() const {
    return static_cast<float>(streams->info.fps_numerator) / static_cast<float>(streams->info.fps_denominator);
}

int VideoDecoder::frameCount() const { return static_cast<int>(streams->frames.size()); }

std::shared_ptr<SoundClip> VideoDecoder::sound() const { return streams->sound; }

void VideoDecoder::show(int index, Texture& picture) {
    // `readHeaders` refuses a video without pictures, so the upper bound is at least 0. Of 100
    // pictures, index -1 shows 0 and 250 shows 99. If decoding throws, `picture` keeps its old
    // pixels.
    streams->decodeUpTo(std::clamp(index, 0, frameCount() - 1));
    streams->convert(picture);
}

} // namespace platform
