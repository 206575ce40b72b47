/*
 * Turns JSON into C++ values in memory, guided by run-time type descriptions. `read` picks a
 * conversion by the kind of the type; records, shared records, assets and lists lead back into
 * `read` for their parts, so nesting in the data becomes recursion here. `place` is shared by all
 * these calls: each level extends it with a field name or an index for as long as it runs, and
 * `fail` puts it into the message of the ContentError. Fields with bounds take a detour through
 * `readField`, which checks the numbers after they are written and puts the old ones back when
 * they are refused.
 */
#include "platform/data/value_reader.h"

#include "platform/core.h"
#include "platform/data/scoped_value.h"
#include "platform/data/values.h"

#include <charconv>

namespace platform {
namespace {

// The cast is unchecked, so T has to be the type that really lies at `place`. References and
// assets are written through their untyped bases, `RefBase` and `AssetBase`.
template <class T>
void store(void* place, T value) {
    *static_cast<T*>(place) = std::move(value);
}

// Two keys at the same time give a slope of 0 instead of a division by zero. Keys (0, 0) and (2,
// 1) give 0.5.
float slopeBetween(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

std::string withUnit(double value, const char* unit) {
    const std::string number = numberText(static_cast<float>(value));
    return *unit ? fmt::format("{} {}", number, unit) : number;
}

/// "0 to 1", "at least 0 s".
std::string rangeOf(const Field& field) {
    // Called once a number has broken a bound, so when one bound is infinite the other is finite
    // and can be named alone.
    if (field.most == Field::unbounded) return "at least " + withUnit(field.least, field.unit);
    if (field.least == -Field::unbounded) return "at most " + withUnit(field.most, field.unit);
    return fmt::format("{} to {}", numberText(static_cast<float>(field.least)), withUnit(field.most, field.unit));
}

bool isNumeric(const Type& type) {
    switch (type.kind) {
    case Kind::integer:
    case Kind::longInteger:
    case Kind::number:
    case Kind::vec2:
    case Kind::vec3:
    case Kind::vec4: return true;
    case Kind::list: return isNumeric(*type.element);
    default: return false;
    }
}

/// A copy of the numbers of a value that has bounds: a number, a vector, or a list of either.
class BoundedNumbers {
public:
    BoundedNumbers(const Type& type, const void* value) : type(type) {
        const bool isList = type.kind == Kind::list;
        const int count = isList ? type.list->size(value) : 1;
        const std::size_t each = isList ? type.element->size : type.size;
        // An empty list has no element 0 to point at. The list's own address stands in then, and
        // as the byte count is 0, nothing is read from it.
        const auto* first = static_cast<const std::byte*>(isList && count > 0 ? listAt(value, 0) : value);
        bytes.assign(first, first + each * count);
        size = count;
    }

    // Brings a list back to its old length before copying, since a failed read may have left it
    // shorter or longer. The elements are copied as one block of bytes, which suits plain numbers
    // and vectors.
    void restore(void* value) const {
        if (type.kind != Kind::list) return static_cast<void>(std::memcpy(value, bytes.data(), bytes.size()));
        type.list->resize(value, size);
        if (size > 0) std::memcpy(type.list->at(value, 0), bytes.data(), bytes.size());
    }

private:
    // `at` takes a list that may be changed, hence the cast; the copy only reads through it.
    const void* listAt(const void* list, int index) const { return type.list->at(const_cast<void*>(list), index); }

    const Type& type;
    std::vector<std::byte> bytes;
    int size = 0;
};

} // namespace

// With a holder and a place the message reads `file: "path": place: reason`; whichever of the two
// is empty drops out along with its colon.
void ValueReader::fail(const std::string& reason) const {
    const std::string object = holder ? fmt::format(" \"{}\":", holder->path()) : "";
    throw ContentError(
        fmt::format("{}:{}{}{}{} {}", file, object, place.empty() ? "" : " ", place, place.empty() ? "" : ":", reason));
}

void ValueReader::require(bool holds, const char* expected, const Json& found) const {
    constexpr std::size_t longestQuote = 60;
    // The dump escapes everything outside ASCII, so cutting it after 60 bytes cannot split a
    // character.
    if (!holds) fail(fmt::format("expected {}, found {}", expected, found.dump(-1, ' ', true).substr(0, longestQuote)));
}

void ValueReader::read(const Json& json, const Type& type, void* value) {
    switch (type.kind) {
    case Kind::boolean: require(json.is_boolean(), "true or false", json); return store(value, json.get<bool>());
    // `integer` returns 64 bits, so `store<int>` is spelled out: the deduced type would write 8
    // bytes over a 4-byte field. The limit has already ensured that the value fits.
    case Kind::integer: return store<int>(value, integer(json, std::numeric_limits<int>::max()));
    case Kind::longInteger: return store(value, integer(json, std::numeric_limits<std::int64_t>::max()));
    case Kind::dateTime: return store(value, DateTime{as<std::int64_t>(json)});
    case Kind::number: return store(value, number(json));
    case Kind::text: return store(value, text(json));
    case Kind::vec2:
    case Kind::vec3:
    case Kind::vec4:
    // These types are copied as packed floats, and their size tells how many numbers to ask for: 8
    // bytes for a Vec2 means 2.
    case Kind::rect: std::memcpy(value, numbers(json, type.size / sizeof(float)).data(), type.size); return;
    case Kind::quat: return store(value, Quat::euler(as<Vec3>(json)));
    case Kind::color: return store(value, color(json));
    case Kind::curve: return store(value, curve(json));
    case Kind::layerMask: return store(value, layerMask(json));
    case Kind::enumeration: return store(value, enumerator(json, listingFor(type)));
    case Kind::record: return readRecord(json, listingFor(type), value);
    case Kind::shared: return readShared(json, type, static_cast<SharedBase*>(value)->record);
    case Kind::asset: return store(value, AssetBase{json.is_null() ? nullptr : readAsset(json, listingFor(type))});
    case Kind::list: return readList(json, type, value);
    // A text may match several objects; a single reference takes the first, while a list takes
    // them all in `appendToList`.
    case Kind::reference: return store(value, json.is_null() ? RefBase() : references(text(json), type)[0]);
    case Kind::eventList: return readEventList(json, type, *static_cast<EventListBase*>(value));
    }
}

std::string ValueReader::text(const Json& json) const {
    require(json.is_string(), "a text", json);
    return json.get<std::string>();
}

float ValueReader::number(const Json& json) const {
    // Compared as a double, so that a number too large for a float is refused before it is
    // narrowed.
    require(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), "a number", json);
    return json.get<float>();
}

std::int64_t ValueReader::integer(const Json& json, std::int64_t limit) const {
    require(json.is_number_integer() && std::abs(json.get<double>()) <= limit, "a whole number", json);
    return json.get<std::int64_t>();
}

std::array<float, 4> ValueReader::numbers(const Json& json, std::size_t count) const {
    require(json.is_array() && json.size() == count,
            count == 2   ? "2 numbers"
            : count == 3 ? "3 numbers"
                         : "4 numbers",
            json);
    // The fourth number defaults to 1, which makes a colour given as three numbers opaque.
    std::array<float, 4> values{0, 0, 0, 1};
    for (std::size_t i = 0; i < count; ++i)
        values[i] = number(json[i]);
    return values;
}

Color ValueReader::color(const Json& json) const {
    if (json.is_array()) return std::bit_cast<Color>(numbers(json, json.size() == 3 ? 3 : 4));
    std::string digits = text(json);
    // Without an alpha the colour is opaque: "#ff8800" becomes "#ff8800ff", whose channels are 1,
    // 136 / 255 (about 0.53), 0 and 1.
    if (digits.size() == 7) digits += "ff";
    unsigned packed = 0;
    // The parse has to end exactly at the ninth character, so a stray letter among the digits is
    // refused and not cut off.
    const bool valid =
        digits.size() == 9 && digits[0] == '#' && std::from_chars(&digits[1], &digits[9], packed, 16).ptr == &digits[9];
    require(valid, "a colour such as \"#ff8800\"", json);
    const auto channel = [&](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Curve ValueReader::curve(const Json& json) const {
    require(json.is_array(), "a list of keys", json);
    Curve result;
    auto& keys = result.keys;
    // A key is either two numbers, whose slopes are worked out below, or four, which bring their
    // own slopes.
    for (const Json& key : json)
        keys.push_back(std::bit_cast<Curve::Key>(numbers(key, key.size() == 4 ? 4 : 2)));
    // Equal times pass, and `slopeBetween` copes with them. The slopes below rely on this order.
    require(std::ranges::is_sorted(keys, {}, &Curve::Key::time), "keys in order of time", json);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (json[i].size() == 4) continue;
        // Each side takes the slope of the straight line to its neighbour, and the outer sides of
        // the first and last key are flat. For [0, 0], [1, 2], [3, 2] the middle key gets 2 coming
        // in and 0 going out.
        keys[i].inSlope = i > 0 ? slopeBetween(keys[i - 1], keys[i]) : 0;
        keys[i].outSlope = i + 1 < keys.size() ? slopeBetween(keys[i], keys[i + 1]) : 0;
    }
    return result;
}

int ValueReader::layer(const std::string& name) const {
    if (layerNamed(name) < 0) fail(fmt::format("there is no layer \"{}\" in project.json", name));
    return layerNamed(name);
}

LayerMask ValueReader::layerMask(const Json& json) const {
    LayerMask mask;
    // Entries apply in order, each to the mask so far: "*" followed by "!" and a layer name gives
    // all layers but that one, while the reverse order gives all of them. A single text counts as
    // a list of one.
    for (const Json& entry : json.is_array() ? json : Json::array({json})) {
        const std::string name = text(entry);
        if (name.starts_with('!'))
            mask = mask & ~LayerMask::only(layer(name.substr(1)));
        else
            mask = mask | (name == "*" ? LayerMask::all : LayerMask::only(layer(name)));
    }
    return mask;
}

int ValueReader::enumerator(const Json& json, const Listing& listing) const {
    const std::string name = text(json);
    for (const Enumerator& enumerator : listing.enumerators)
        if (enumerator.name == name) return enumerator.value;
    fail(fmt::format("{} has no value \"{}\"", listing.name, name));
}

const Listing& ValueReader::listingFor(const Type& type) const {
    return *orFail([&] { return &requireListing(type); });
}

// Fields that the JSON does not name keep their values, which lets data change part of an existing
// object. When one fails, those read before it stay changed.
void ValueReader::readFields(const Json& json, const Listing& listing, void* owner) {
    require(json.is_object(), "fields in braces", json);
    for (const auto& [name, value] : json.items()) {
        const Field* field = listing.findField(name);
        if (!field) fail(fmt::format("{} has no field \"{}\"", listing.name, name));
        const ScopedValue inField(place, place.empty() ? name : place + "." + name);
        readField(value, *field, owner);
    }
}

void ValueReader::readField(const Json& json, const Field& field, void* owner) {
    if (field.isState && !writesState) fail("this is state, which only the code writes");
    void* value = field.in(owner);
    // A range on something that is not numeric goes to `checkRange` without a copy, to be reported
    // there as a mistake in the code.
    if (!field.hasRange() || !isNumeric(*field.type)) {
        read(json, *field.type, value);
        if (field.hasRange()) checkRange(field, *field.type, value);
        return;
    }
    // Refused numbers are not kept: after a driver's `set` fails, the component goes on with what it had.
    const BoundedNumbers before(*field.type, value);
    try {
        read(json, *field.type, value);
        checkRange(field, *field.type, value);
    } catch (const ContentError&) {
        before.restore(value);
        throw;
    }
}

// Works down to single numbers, extending `place` on the way, so a bad second part in the third
// vector of a list is reported as `name[2][1]`.
void ValueReader::checkRange(const Field& field, const Type& type, const void* value) {
    double number = 0;
    switch (type.kind) {
    case Kind::number: number = *static_cast<const float*>(value); break;
    case Kind::integer: number = *static_cast<const int*>(value); break;
    case Kind::longInteger: number = static_cast<double>(*static_cast<const std::int64_t*>(value)); break;
    case Kind::list:
        for (int i = 0; i < type.list->size(value); ++i) {
            const ScopedValue inElement(place, fmt::format("{}[{}]", place, i));
            checkRange(field, *type.element, type.list->at(const_cast<void*>(value), i));
        }
        return;
    case Kind::vec2:
    case Kind::vec3:
    case Kind::vec4:
        // Each part of a vector has the bounds: a band of distances, limits of an angle.
        for (std::size_t i = 0; i < type.size / sizeof(float); ++i) {
            const ScopedValue inPart(place, fmt::format("{}[{}]", place, i));
            checkRange(field, *typeOf<float>, static_cast<const float*>(value) + i);
        }
        return;
    default: fail("the code gives a range to a value that is not a number");
    }
    // Both bounds themselves are allowed.
    if (number < field.least || number > field.most)
        fail(fmt::format("{} is out of its range, {}", withUnit(number, field.unit), rangeOf(field)));
}

void ValueReader::readRecord(const Json& json, const Listing& listing, void* record) {
    readFields(json, listing, record);
    // While `readsBase` is set, the outermost record does not get its `onLoaded` call. Records
    // nested in it have a place by then and still get theirs.
    const bool incomplete = readsBase && place.empty();
    if (listing.onLoaded && !incomplete) orFail([&] { listing.onLoaded(record); });
}

// Null lets go of the record. An existing one is filled in place, so everyone who shares it sees
// the change; an empty one first gets a new record with defaults.
void ValueReader::readShared(const Json& json, const Type& type, std::shared_ptr<void>& record) {
    if (json.is_null()) return record.reset();
    if (!record) record = listingFor(type).makeRecord(nullptr);
    readRecord(json, listingFor(type), record.get());
}

std::shared_ptr<Resource> ValueReader::readAsset(const Json& json, const Listing& listing) {
    // A text names a resource to load, and braces describe a new one on the spot. Braces for an
    // asset without listed fields of its own end in `text`, which refuses them.
    if (!json.is_object() || listing.fields.empty()) {
        const std::string name = text(json);
        return orFail([&] { return loadResource(&listing, name); });
    }
    const auto made = listing.makeRecord(nullptr);
    readRecord(json, listing, made.get());
    return std::static_pointer_cast<Resource>(made);
}

// Anything but braces replaces the whole list. Braces edit it: {"0": x, "+": [y]} reads x into the
// first element and appends y. An index must already exist when its entry is reached.
void ValueReader::readList(const Json& json, const Type& type, void* list) {
    if (!json.is_object()) {
        type.list->resize(list, 0);
        return appendToList(json, type, list);
    }
    for (const auto& [key, value] : json.items()) {
        int index = -1;
        std::from_chars(key.data(), key.data() + key.size(), index);
        if (key == "+")
            appendToList(value, type, list);
        else if (index >= 0 && index < type.list->size(list))
            readElement(value, type, list, index);
        else
            fail(fmt::format("the list has no element \"{}\"", key));
    }
}

void ValueReader::appendToList(const Json& json, const Type& type, void* list) {
    // Returns the index of the new last element: a list of 2 grows to 3 and gives 2.
    const auto grow = [&] {
        type.list->resize(list, type.list->size(list) + 1);
        return type.list->size(list) - 1;
    };
    const bool holdsReferences = type.element->kind == Kind::reference;
    if (holdsReferences && json.is_string()) return appendToList(Json::array({json}), type, list);
    require(json.is_array(), "a list", json);
    for (const Json& element : json) {
        if (holdsReferences && !element.is_null()) {
            // One text can add several elements, one for each match. The list grows before `at`
            // takes the address, as growing may move the elements.
            for (RefBase match : references(text(element), *type.element))
                store(type.list->at(list, grow()), match);
        } else {
            readElement(element, type, list, grow());
        }
    }
}

void ValueReader::readElement(const Json& json, const Type& type, void* list, int index) {
    const ScopedValue inElement(place, fmt::format("{}[{}]", place, index));
    read(json, *type.element, type.list->at(list, index));
}

} // namespace platform
