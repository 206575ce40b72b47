#include "platform/storage/preferences.h"

#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/storage/files.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <variant>

namespace platform {
namespace {

/// With floats of our own width, so that 0.1 is written as 0.1.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using Value = std::variant<int, float, std::string>;

constexpr float saveDelay = 0.4f; ///< Real seconds; lets a dragged slider's changes share one write.
constexpr float retryDelay = 5;

Value valueFrom(const Json& json) {
    if (json.is_number_float()) return json.get<float>();
    if (json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>())) return json.get<int>();
    return json.get<std::string>();
}

std::map<std::string, Value> parseValues(std::string_view text) {
    std::map<std::string, Value> values;
    const Json parsed = Json::parse(text);
    for (const auto& [key, json] : parsed.get_ref<const Json::object_t&>())
        values[key] = valueFrom(json);
    return values;
}

class PreferenceStore {
public:
    PreferenceStore() {
        Files::load(path, [&](std::string_view text) { values = parseValues(text); });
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
