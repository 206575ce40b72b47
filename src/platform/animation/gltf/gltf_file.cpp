/*
 * Opens a binary glTF file and turns its accessors into vectors, indices or matrices. The three
 * public readers all go through readNumbers, which finds the bytes by way of accessor, buffer view
 * and buffer, checks that they lie inside, and converts them to doubles. Each reader then groups
 * and narrows the numbers for its own use. Doubles serve as the common form because they hold
 * every 32-bit integer and every float exactly.
 */
#include "platform/animation/gltf/gltf_file.h"

#include "platform/data/content.h"

#include <cstring>

namespace platform {
namespace {

// Stands in for tinygltf's own decoder: it copies the image's bytes as they are, and true tells
// the loader to go on.
bool keepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

template <class T>
double numberAt(const unsigned char* bytes, bool normalized) {
    T number;
    // Copied rather than read through a pointer, since the bytes need not be aligned for T.
    std::memcpy(&number, bytes, sizeof number);
    // Maps an integer's range to 0..1, or to -1..1 when signed. An int8 of -128 would give about
    // -1.008, so it is held at -1.
    if (normalized && std::is_integral_v<T>) return std::max(-1.0, double(number) / std::numeric_limits<T>::max());
    return number;
}

/// Every component of `count` elements, `stride` bytes apart, converted to doubles in one loop of their own type.
template <class T>
void readAll(const unsigned char* first, std::size_t count, int width, std::size_t stride, bool normalized,
             std::vector<double>& numbers) {
    numbers.resize(count * width);
    double* out = numbers.data();
    for (std::size_t element = 0; element < count; ++element)
        for (int i = 0; i < width; ++i)
            *out++ = numberAt<T>(first + element * stride + i * sizeof(T), normalized);
}

using NumbersReader = void (*)(const unsigned char*, std::size_t, int, std::size_t, bool, std::vector<double>&);

/// Chosen by glTF's component type once for an accessor, rather than for each of its numbers.
NumbersReader numbersReader(int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return readAll<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readAll<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return readAll<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readAll<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readAll<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return readAll<float>;
    default: throw ContentError(fmt::format("unknown component type {}", componentType));
    }
}

/// Written so that no sum of a file's numbers can overflow.
bool fits(std::size_t offset, std::size_t size, std::size_t room) { return offset <= room && size <= room - offset; }

} // namespace

GltfFile::GltfFile(const std::string& file) {
    const std::string bytes = readContent(file);
    tinygltf::TinyGLTF reader;
    reader.SetImageLoader(keepEncoded, nullptr);
    // readClip parses the extras as JSON text, which is kept only with this setting.
    reader.SetStoreOriginalJSONForExtrasAndExtensions(true);
    std::string error;
    std::string warning;
    if (reader.LoadBinaryFromMemory(&data, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                    bytes.size()))
        return;
    // Only the first line of the error is used; with no line break, substr takes it all.
    throw ContentError("not a valid glTF file: " + error.substr(0, error.find('\n')));
}

std::vector<double> GltfFile::readNumbers(int index, int& width) const {
    const tinygltf::Accessor& accessor = gltfItem(data.accessors, index, "accessor");
    if (accessor.sparse.isSparse) throw ContentError("sparse accessors are not supported");
    const tinygltf::BufferView& view = gltfItem(data.bufferViews, accessor.bufferView, "buffer view");
    const std::vector<unsigned char>& buffer = gltfItem(data.buffers, view.buffer, "buffer").data;
    const NumbersReader convert = numbersReader(accessor.componentType);
    // Set before the return for an empty accessor, because read divides by it even then.
    width = tinygltf::GetNumComponentsInType(accessor.type);
    const std::size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // A stride of 0 means that elements are packed: three floats take 12 bytes.
    const std::size_t stride = view.byteStride ? view.byteStride : width * numberSize;

    // Must come before the range check, where count - 1 would wrap around.
    if (accessor.count == 0) return {};
    // The view must lie in the buffer and the elements in the view. A count above the view's bytes
    // cannot fit, and is refused before it is multiplied. The last element needs no padding after
    // it: 10 elements of 12 bytes with a stride of 16 need 9 * 16 + 12 = 156 bytes.
    if (!fits(view.byteOffset, view.byteLength, buffer.size()) || accessor.count > view.byteLength ||
        !fits(accessor.byteOffset, (accessor.count - 1) * stride + width * numberSize, view.byteLength))
        throw ContentError(fmt::format("accessor {} reaches outside its buffer", index));

    std::vector<double> numbers;
    const unsigned char* first = buffer.data() + view.byteOffset + accessor.byteOffset;
    convert(first, accessor.count, width, stride, accessor.normalized, numbers);
    // Callers can therefore take the numbers as finite.
    if (!std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); }))
        throw ContentError(fmt::format("accessor {} holds a number that is not finite", index));
    return numbers;
}

std::vector<Vec4> GltfFile::read(int accessor) const {
    int width = 0;
    const std::vector<double> numbers = readNumbers(accessor, width);
    std::vector<Vec4> elements;
    elements.reserve(numbers.size() / width);
    for (std::size_t at = 0; at < numbers.size(); at += width) {
        const auto part = [&](int i, float lacking) { return i < width ? float(numbers[at + i]) : lacking; };
        // Only w falls back to 1, so a point (1, 2, 3) becomes (1, 2, 3, 1).
        elements.push_back({part(0, 0), part(1, 0), part(2, 0), part(3, 1)});
    }
    return elements;
}

std::vector<std::uint32_t> GltfFile::readIndices(int accessor) const {
    int width = 0;
    const std::vector<double> numbers = readNumbers(accessor, width);
    // The range constructor turns each double back into the integer it came from.
    return {numbers.begin(), numbers.end()};
}

std::vector<Mat4> GltfFile::readMatrices(int accessor) const {
    int width = 0;
    const std::vector<double> numbers = readNumbers(accessor, width);
    if (width != 16) throw ContentError(fmt::format("accessor {} should hold matrices", accessor));
    std::vector<Mat4> matrices;
    for (std::size_t at = 0; at < numbers.size(); at += width)
        matrices.push_back(matrixFromGltf(&numbers[at]));
    return matrices;
}

void throwBadGltfIndex(const char* what, int index) {
    throw ContentError(fmt::format("there is no {} {}", what, index));
}

Mat4 matrixFromGltf(const double* numbers) {
    Mat4 matrix;
    // glTF stores matrices column by column. Mirroring x on both sides of the matrix negates the
    // entries where just one of row and column is x: number 12, the x of the translation, changes
    // sign, while number 0 is negated twice and stays.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            matrix.at(row, column) = numbers[column * 4 + row] * ((row == 0) != (column == 0) ? -1 : 1);
    return matrix;
}

} // namespace platform
