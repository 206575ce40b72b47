#include "platform/render/unpacked_png.h"

#include <cstring>

namespace platform {
namespace {

constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);

/// A cursor over bytes that reads nothing past their end: a read beyond it fails the file.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : rest(bytes) {}

    bool has(std::size_t count) const { return ok && count <= rest.size(); }
    bool atEnd() const { return ok && rest.empty(); }
    bool failed() const { return !ok; }

    std::string_view take(std::size_t count) {
        if (!has(count)) return fail();
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }
    std::uint32_t bigEndian(int count) {
        std::uint32_t number = 0;
        for (unsigned char byte : take(count))
            number = number << 8 | byte;
        return number;
    }
    std::uint32_t littleEndian(int count) {
        std::uint32_t number = 0;
        int shift = 0;
        for (unsigned char byte : take(count)) {
            number |= std::uint32_t(byte) << shift;
            shift += 8;
        }
        return number;
    }

private:
    std::string_view fail() {
        ok = false;
        rest = {};
        return {};
    }

    std::string_view rest;
    bool ok = true;
};

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The header of eight-bit RGBA without interlacing, and the packed rows that the IDAT chunks hold between them.
bool readChunks(Bytes file, Header& header, std::string& packed) {
    if (file.take(signature.size()) != signature) return false;
    bool headed = false;
    while (!file.atEnd()) {
        const std::uint32_t length = file.bigEndian(4);
        const std::string_view type = file.take(4);
        Bytes data(file.take(length));
        file.take(4); // The chunk's check sum: the file is the build's own.
        if (file.failed()) return false;
        if (type == "IHDR") {
            header = {data.bigEndian(4), data.bigEndian(4)};
            const std::string_view rest = data.take(5);
            headed = !data.failed() && rest == std::string_view("\x08\x06\x00\x00\x00", 5);
            if (!headed || !Texture::isFittingSize(header.width, header.height)) return false;
        } else if (type == "IDAT") {
            packed.append(data.take(length));
        } else if (type == "IEND") {
            return headed;
        }
    }
    return false;
}

/// The stored blocks of a zlib stream, one after the other; false at any other kind of block. Its check sum at the
/// end is left unread, as the chunks' are.
bool unpackStored(Bytes stream, std::string& rows) {
    const std::uint32_t method = stream.bigEndian(2);
    const bool deflated = (method >> 8 & 0x0f) == 8 && method % 31 == 0 && (method & 0x20) == 0; // No dictionary.
    if (stream.failed() || !deflated) return false;
    for (bool last = false; !last;) {
        // Only stored blocks follow one another on whole bytes, their headers' last five bits unused.
        const std::uint32_t block = stream.littleEndian(1);
        const std::uint32_t length = stream.littleEndian(2);
        const std::uint32_t inverse = stream.littleEndian(2);
        if (stream.failed() || (block >> 1 & 3) != 0 || (length ^ inverse) != 0xffff) return false;
        rows.append(stream.take(length));
        last = block & 1;
    }
    return !stream.failed();
}

} // namespace

Asset<Texture> readUnpackedPng(std::string_view bytes) {
    Header header;
    std::string packed;
    if (!readChunks(Bytes(bytes), header, packed)) return nullptr;
    std::string rows;
    rows.reserve(packed.size());
    if (!unpackStored(Bytes(packed), rows)) return nullptr;
    const std::size_t rowSize = 1 + 4 * std::size_t(header.width);
    if (rows.size() != rowSize * header.height) return nullptr;

    const auto texture = Asset<Texture>::make();
    texture->width = int(header.width);
    texture->height = int(header.height);
    texture->pixels.resize(rows.size() - header.height);
    for (std::size_t row = 0; row < header.height; ++row) {
        const char* from = &rows[row * rowSize];
        if (*from != 0) return nullptr; // A filter, which only the general reader undoes.
        std::memcpy(&texture->pixels[row * (rowSize - 1)], from + 1, rowSize - 1);
    }
    return texture;
}

} // namespace platform
