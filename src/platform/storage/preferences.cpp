#include "platform/storage/preferences.h"

#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/storage/files.h"

#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <variant>

namespace platform {
namespace {

/// Written with floats of our own width, so that 0.1 is written as 0.1.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using Value = std::variant<int, float, std::string>;

constexpr float saveDelay = 0.4f; ///< Real seconds; lets a dragged slider's changes share one write.
constexpr float retryDelay = 5;

/// Read with wider numbers than the store holds, so that one too large for a float loses only its own key.
using ReadJson = nlohmann::json;

/// The store holds 32-bit ints and floats, and no setting comes near the limits of an int, so a larger number can
/// only be damage: read as an int or a float it would silently become another count.
bool fitsAnInt(const ReadJson& json) {
    if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>());
    if (json.is_number_integer()) return std::in_range<int>(json.get<std::int64_t>());
    return std::abs(json.get<double>()) <= INT_MAX;
}

/// Nothing for a value of a type that the store does not hold, or a number beyond the limits of an int.
std::optional<Value> valueFrom(const ReadJson& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number() || !fitsAnInt(json)) return std::nullopt;
    if (json.is_number_float()) return float(json.get<double>());
    return json.get<int>();
}

/// Keeps every key that holds a usable value. The names of the others go to `refused`.
std::map<std::string, Value> parseValues(std::string_view text, std::vector<std::string>& refused) {
    std::map<std::string, Value> values;
    const ReadJson parsed = ReadJson::parse(text);
    for (const auto& [key, json] : parsed.get_ref<const ReadJson::object_t&>()) {
        if (const std::optional<Value> value = valueFrom(json))
            values[key] = *value;
        else
            refused.push_back(key);
    }
    return values;
}

class PreferenceStore {
public:
    PreferenceStore() {
        std::vector<std::string> refused;
        Files::load(path, [&](std::string_view text) { values = parseValues(text, refused); });
        if (!refused.empty()) keepTheRest(refused);
    }
    ~PreferenceStore() { save(); }

    bool has(const std::string& key) const { return values.contains(key); }

    template <class T>
    T get(const std::string& key, const T& fallback) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void set(const std::string& key, const Value& value) {
        if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number))
            throwFault(fmt::format("the preference \"{}\" was set to a number that is not finite", key));
        if (has(key) && values[key] == value) return;
        values[key] = value;
        noteChange();
    }

    bool setDefault(const std::string& key, const Value& value) {
        if (has(key)) return false;
        set(key, value);
        return true;
    }

    void remove(const std::string& key) {
        if (values.erase(key) > 0) noteChange();
    }

    void clear() {
        values.clear();
        noteChange();
    }

    bool save() {
        if (!secondsUntilSave) return true;
        const bool written = Files::write(path, toJson());
        secondsUntilSave = written ? std::nullopt : std::optional(retryDelay);
        return written;
    }

    void saveWhenDue() {
        if (secondsUntilSave && (*secondsUntilSave -= Clock::realFrameTime()) <= 0) save();
    }

    std::string toJson() const {
        Json json = Json::object();
        for (const auto& [key, value] : values)
            json[key] = std::visit([](const auto& held) { return Json(held); }, value);
        // Texts from the network need not be valid UTF-8.
        return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }

private:
    /// A bad value loses its own key only. The file as it was is kept aside, and the kept keys replace it.
    void keepTheRest(const std::vector<std::string>& refused) {
        const std::string names = fmt::format("\"{}\"", fmt::join(refused, "\", \""));
        Files::keepDamagedCopy(path, names + " held a value of the wrong type or size and went back to its default");
        noteChange();
    }

    void noteChange() { secondsUntilSave = secondsUntilSave.value_or(saveDelay); }

    const std::string path = Files::dataFolder() + "/preferences.json";
    std::map<std::string, Value> values;
    std::optional<float> secondsUntilSave; ///< Empty while the file is up to date.
};

PreferenceStore& store() { return appWide<PreferenceStore>(); }

} // namespace

PHASE_TASK(effects, 0, PreferenceStore, saveWhenDue);

bool Preferences::has(const std::string& key) { return store().has(key); }

int Preferences::getInt(const std::string& key, int fallback) { return store().get(key, fallback); }

float Preferences::getFloat(const std::string& key, float fallback) { return store().get(key, fallback); }

std::string Preferences::getString(const std::string& key, const std::string& fallback) {
    return store().get(key, fallback);
}

void Preferences::setInt(const std::string& key, int value) { store().set(key, value); }

void Preferences::setFloat(const std::string& key, float value) { store().set(key, value); }

void Preferences::setString(const std::string& key, const std::string& value) { store().set(key, value); }

bool Preferences::setDefaultInt(const std::string& key, int value) { return store().setDefault(key, value); }

bool Preferences::setDefaultFloat(const std::string& key, float value) { return store().setDefault(key, value); }

bool Preferences::setDefaultString(const std::string& key, const std::string& value) {
    return store().setDefault(key, value);
}

void Preferences::addToInt(const std::string& key, int amount) {
    setInt(key, std::clamp<std::int64_t>(std::int64_t(getInt(key)) + amount, INT_MIN, INT_MAX));
}

void Preferences::remove(const std::string& key) { store().remove(key); }

void Preferences::clear() { store().clear(); }

bool Preferences::save() { return store().save(); }

std::string Preferences::toJson() { return store().toJson(); }

} // namespace platform
