/*
 * Builds live objects from scene and template JSON. `readScene` and `loadTemplate` each run one
 * `TreeReader`, whose first pass walks the JSON through `apply`, creating objects and components
 * at once and queuing their field values and authoring calls. `finish` then works through those
 * queues, so a field may refer to an object that comes later in the file. A template's content
 * goes onto an object before the keys of whoever uses it, so the user's values land on top.
 * Templates loaded on their own and the registered object keys are shared across all reads.
 */
#include "platform/data/scene_reader.h"

#include "platform/core.h"
#include "platform/data/object_key.h"
#include "platform/data/parameters.h"
#include "platform/data/scoped_value.h"
#include "platform/data/value_reader.h"
#include "platform/scene/lifecycle.h"

#include <deque>
#include <map>
#include <set>

namespace platform {
namespace {

// Counts nested objects and fragments together: level 100 still passes and level 101 fails.
constexpr int deepestTree = 100;
// Applies to one `TreeReader`, and also limits how many sets one "each" range may give.
constexpr int mostObjects = 200'000;

// Registration runs from static initializers in other files, so the map is made on first use.
// Being sorted, it also fixes the order in which `apply` runs the handlers: by key, not by place
// in the file.
std::map<std::string, ObjectKeyHandler>& objectKeys() {
    static std::map<std::string, ObjectKeyHandler> keys;
    return keys;
}

struct LoadedTemplates {
    std::map<std::string, Ref<SceneObject>> byName;
    /// Names whose files were found. A scene asks at every copy of a template and at each of its parameters, where each
    /// question looked in every content folder; a file once read stays read for the app's life.
    std::set<std::string> found;
};

std::string templateFile(const std::string& name) { return "templates/" + name + ".json"; }

// "props/crate" gives "crate". Without a slash, `rfind` gives `npos`, which plus 1 wraps to 0, so
// the whole name comes back.
std::string lastStep(const std::string& name) { return name.substr(name.rfind('/') + 1); }

/// Whether a template that this one starts from, directly or not, declares the parameter.
bool inheritsParameter(const Json& written, const std::string& key) {
    // Ends the walk when templates start from each other in a circle. A circle or a missing base
    // just gives false here; `addTemplate` is what reports them.
    List<std::string> visited;
    for (const Json* json = &written; json->contains("template") && (*json)["template"].is_string();) {
        const std::string base = (*json)["template"];
        if (!templateExists(base) || !visited.addOnce(base)) break;
        json = &contentJson(templateFile(base));
        if (json->contains("parameters") && (*json)["parameters"].contains(key)) return true;
    }
    return false;
}

/// The file that some JSON was written in, and the object that its leading "/" means.
struct Source {
    std::string file;
    // Empty for a scene, the root being built for a template; a fragment takes over that of its
    // includer.
    Ref<SceneObject> top;

    ValueReader readerAt(Ref<SceneObject> object) const { return ValueReader(file, object, top); }
};

/// Reads in two passes: `add...` builds objects and components, and `finish` fills fields, once every path has a
/// target.
class TreeReader {
public:
    void addObjects(const Json& list, Ref<SceneObject> parent, const Source& source);
    void addTemplate(SceneObject& object, const std::string& name, const Json& arguments, const ValueReader& user);
    void finish();

private:
    struct Pending {
        ValueReader reader;
        // Not owned: it must stay valid until `finish`, so it points into loaded content or into
        // `expanded`.
        const Json* json;
        Ref<Component> component; ///< Empty for authoring calls.
    };

    void addObject(const Json& json, Ref<SceneObject> parent, const Source& source);
    void apply(const Json& json, SceneObject& object, const Source& source);
    void addComponents(const Json& json, SceneObject& object, const Source& source);
    void addOverrides(const Json& json, SceneObject& object, const Source& source);
    void addFragment(const std::string& name, SceneObject& object, const Source& source);
    /// The template's JSON with its parameters put in, kept in `expanded` when it is a copy.
    const Json& withArguments(const Json& written, const Json& parameters);

    // A deque, since appending leaves references to earlier elements valid; the recursion is still
    // walking those while it adds more.
    std::deque<Json> expanded; ///< Keeps what `Pending` points into.
    // In the order met, so a template's values are read before those of its user, which are
    // written last.
    std::vector<Pending> fields;
    std::vector<Pending> authoring;
    // Only the templates being applied right now, so using one twice side by side is no circle.
    List<std::string> openTemplates;
    int depth = 0;
    int objectCount = 0;
};

/// The parameter sets that an "each" stands for.
Json repetitions(const Json& each, ValueReader& reader) {
    // A list is used as it stands. A range includes both ends: {"n": [2, 4]} gives n = 2, 3 and 4,
    // and [5, 4] gives no sets.
    if (each.is_array()) {
        for (const Json& set : each)
            reader.require(set.is_object(), "parameters in braces", set);
        return each;
    }
    reader.require(each.is_object() && each.size() == 1, "a list, or {\"n\": [first, last]}", each);
    const auto range = reader.as<List<int>>(each.front());
    // Subtracts in 64 bits, as the distance between two ints may not fit an int.
    reader.require(range.size() == 2 && std::int64_t{range[1]} - range[0] < mostObjects, "[first, last]", each.front());
    Json sets = Json::array();
    // With an int, `n` could not step past a last value equal to the largest int.
    for (std::int64_t n = range[0]; n <= range[1]; ++n)
        sets.push_back({{each.begin().key(), n}});
    return sets;
}

/// Sets what the object itself holds; false for any other key.
bool applyProperty(SceneObject& object, const std::string& key, const Json& value, ValueReader& reader) {
    if (key == "tag") {
        reader.require(isKnownTag(reader.text(value)), "a tag of project.json", value);
        object.setTag(reader.text(value));
    } else if (key == "name") {
        object.setName(reader.text(value));
    } else if (key == "layer") {
        object.setLayer(reader.layer(reader.text(value)));
    } else if (key == "active") {
        object.setActive(reader.as<bool>(value));
    } else if (key == "position") {
        object.setLocalPosition(reader.as<Vec3>(value));
    } else if (key == "rotation") {
        object.setLocalRotation(reader.as<Quat>(value));
    } else if (key == "scale") {
        // A single number scales all axes: 2 stands for (2, 2, 2).
        object.setLocalScale(value.is_number() ? Vec3::one * reader.as<float>(value) : reader.as<Vec3>(value));
    } else {
        return false;
    }
    return true;
}

// A key that `apply` handles outside `applyProperty` must be known here, or it is refused. "each"
// and "parameters" are absent because `addObjects` and `withArguments` take them out first.
bool isStructuralKey(const std::string& key) {
    for (const char* known : {"template", "with", "components", "children", "overrides", "include", "author"})
        if (key == known) return true;
    return objectKeys().contains(key);
}

void TreeReader::addObjects(const Json& list, Ref<SceneObject> parent, const Source& source) {
    ValueReader reader = source.readerAt(parent);
    reader.require(list.is_array(), "a list of objects", list);
    for (const Json& json : list) {
        reader.require(json.is_object(), "an object in braces", json);
        if (!json.contains("each")) {
            addObject(json, parent, source);
            continue;
        }
        // For example, "post ${n}" with "each" {"n": [1, 3]} makes "post 1", "post 2" and "post
        // 3". Only this object's "each" is taken out; one on a child stays and is expanded when
        // that child is reached.
        Json repeated = json;
        repeated.erase("each");
        for (const Json& parameters : repetitions(json["each"], reader))
            addObject(expanded.emplace_back(withParameters(repeated, parameters)), parent, source);
    }
}

void TreeReader::addObject(const Json& json, Ref<SceneObject> parent, const Source& source) {
    const ScopedValue deeper(depth, depth + 1);
    if (depth > deepestTree) source.readerAt(nullptr).fail("its objects are nested too deeply");
    if (++objectCount > mostObjects) source.readerAt(nullptr).fail("it makes too many objects");
    // The empty name lets `apply` and `addTemplate` see that nothing has named the object yet.
    apply(json, *createObject("", parent), source);
}

// Mistakes in the arguments are reported through `user`, where the template is asked for; mistakes
// in the template through `source`, its own file.
void TreeReader::addTemplate(SceneObject& object, const std::string& name, const Json& arguments,
                             const ValueReader& user) {
    if (openTemplates.contains(name)) user.fail(fmt::format("the template \"{}\" contains itself", name));
    if (!templateExists(name)) user.fail(fmt::format("there is no template \"{}\"", name));
    const Source source{templateFile(name), &object};
    const Json& written = contentJson(source.file);
    source.readerAt(nullptr).require(written.is_object(), "an object in braces", written);

    Json parameters = written.value("parameters", Json::object());
    source.readerAt(nullptr).require(parameters.is_object(), "parameters in braces", parameters);
    user.require(arguments.is_object(), "parameters in braces", arguments);
    for (const auto& [key, value] : arguments.items()) {
        if (!parameters.contains(key) && !inheritsParameter(written, key))
            user.fail(fmt::format("\"{}\" has no parameter \"{}\"", name, key));
        // Replaces the default. A null argument makes `withParameters` leave out any member whose
        // whole value is that parameter.
        parameters[key] = value;
    }
    const Json& json = withArguments(written, parameters);

    openTemplates.add(name);
    apply(json, object, source);
    openTemplates.remove(name);
    // A "name" beside the "template" key still wins, as `apply` sets it after this returns.
    if (object.name().empty()) object.setName(lastStep(name));
}

const Json& TreeReader::withArguments(const Json& written, const Json& parameters) {
    // With nothing to put in, a template is read as it is written: most copies in a scene are of such templates.
    if (parameters.empty() && !written.contains("parameters")) return written;
    Json& json = expanded.emplace_back(withParameters(written, parameters));
    // `apply` would refuse it as an unknown key.
    json.erase("parameters");
    // Hands inherited parameters on to the base through "with". If the base declares "width" as 2
    // and this template declares it as 4, the base receives 4, unless this template's own "with"
    // already sets "width".
    for (const auto& [key, value] : parameters.items()) {
        if (!inheritsParameter(written, key)) continue;
        Json& passed = json.emplace("with", Json::object()).first.value();
        // What the template itself does with a parameter of its own holds; an inherited one goes straight through.
        const bool own = written.contains("parameters") && written["parameters"].contains(key);
        if (passed.is_object() && !(own && passed.contains(key))) passed[key] = value;
    }
    return json;
}

// The order matters: the template first, so that the keys here change what it made, and the
// overrides after components and children, so that their paths can reach them.
void TreeReader::apply(const Json& json, SceneObject& object, const Source& source) {
    ValueReader reader = source.readerAt(&object);
    reader.require(json.is_object(), "an object in braces", json);
    if (json.contains("with") && !json.contains("template")) reader.fail("\"with\" needs a \"template\" beside it");
    if (json.contains("template"))
        addTemplate(object, reader.text(json["template"]), json.value("with", Json::object()), reader);

    for (const auto& [key, value] : json.items()) {
        const ScopedValue inKey(reader.place, key);
        if (!applyProperty(object, key, value, reader) && !isStructuralKey(key)) reader.fail("there is no such key");
    }
    for (const auto& [key, handler] : objectKeys()) {
        if (!json.contains(key)) continue;
        const std::string value = reader.text(json[key]);
        // Properties are already set, so this only names an object without a "name": the value
        // "props/barrel" gives "barrel".
        if (object.name().empty()) object.setName(lastStep(value));
        reader.orFail([&] { handler(object, value); });
    }
    if (json.contains("components")) addComponents(json["components"], object, source);
    if (json.contains("children")) addObjects(json["children"], &object, source);
    if (json.contains("overrides")) addOverrides(json["overrides"], object, source);
    if (json.contains("include"))
        for (const std::string& name : reader.as<List<std::string>>(json["include"]))
            addFragment(name, object, source);
    // Only queued: the calls need the fields that `finish` fills first.
    if (json.contains("author")) authoring.push_back({reader, &json["author"]});
}

void TreeReader::addComponents(const Json& json, SceneObject& object, const Source& source) {
    ValueReader reader = source.readerAt(&object);
    reader.require(json.is_object(), "components in braces", json);
    for (const auto& [name, values] : json.items()) {
        auto [type, component] = reader.componentNamed(object, name);
        // Null removes a component, such as one that a template brought. Values already queued for
        // it are passed over in `finish`.
        if (values.is_null()) {
            destroyNow(component);
            continue;
        }
        // A component that is already there is reused, so a user can change single fields of a
        // template's component.
        if (!component) component = reader.orFail([&] { return object.add(type); });
        fields.push_back({reader, &values, component});
        fields.back().reader.place = name;
    }
}

void TreeReader::addOverrides(const Json& json, SceneObject& object, const Source& source) {
    const ValueReader reader = source.readerAt(&object);
    reader.require(json.is_object(), "paths in braces", json);
    // Paths are looked up now, among the objects made so far, and a path that matches several
    // changes each of them.
    for (const auto& [path, changes] : json.items())
        for (Ref<SceneObject> inner : reader.objectsAt(path))
            apply(changes, *inner, source);
}

// Applies the fragment's keys to the includer's object instead of making a new one. Fragments have
// no list of open names, so a circle of includes is stopped by the depth limit.
void TreeReader::addFragment(const std::string& name, SceneObject& object, const Source& source) {
    const Source fragment{"fragments/" + name + ".json", source.top};
    const ValueReader reader = source.readerAt(&object);
    const ScopedValue deeper(depth, depth + 1);
    if (depth > deepestTree) reader.fail(fmt::format("the fragment \"{}\" includes itself", name));
    apply(*reader.orFail([&] { return &contentJson(fragment.file); }), object, fragment);
}

// Call once, after the last `add...`. All fields are filled before the first authoring call runs.
void TreeReader::finish() {
    for (auto& [reader, json, component] : fields)
        if (component) reader.readFields(*json, component->listing(), component.get());

    for (auto& [reader, calls, none] : authoring) {
        reader.place = "author";
        reader.require(calls->is_array(), "a list of calls", *calls);
        for (const Json& json : *calls) {
            // Read just before it is made, so a call can refer to what the ones before it built.
            const EventEntry call = reader.readCall(json, nullptr);
            const Argument argument{call.method->parameter, call.fixedArgument.get()};
            reader.orFail([&] { callMethod(*call.target.entity(), *call.method, argument); });
        }
    }
}

} // namespace

// False when the key is taken; the first handler stays.
bool addObjectKey(const char* key, ObjectKeyHandler handler) { return objectKeys().emplace(key, handler).second; }

void readScene(const std::string& name) {
    const Source source{"scenes/" + name + ".json"};
    const Json& json = contentJson(source.file);
    const bool wellFormed = json.is_object() && json.size() == 1 && json.contains("objects");
    source.readerAt(nullptr).require(wellFormed, "{\"objects\": [...]}", json);

    const ScopedValue reading(appWide<Lifecycle>().home, Lifecycle::Home::sceneBeingRead);
    TreeReader reader;
    reader.addObjects(json["objects"], nullptr, source);
    reader.finish();
}

// Only hits are remembered; a missing name is searched for again each time.
bool templateExists(const std::string& name) {
    auto& found = appWide<LoadedTemplates>().found;
    if (found.contains(name)) return true;
    if (!findContent(templateFile(name))) return false;
    found.insert(name);
    return true;
}

Ref<SceneObject> loadTemplate(const std::string& name) {
    // A map keeps this reference valid while loading this template adds others.
    Ref<SceneObject>& known = appWide<LoadedTemplates>().byName[name];
    if (known) return known;

    // Also holds when a scene being read asks for the template; the former value returns
    // afterwards.
    const ScopedValue reading(appWide<Lifecycle>().home, Lifecycle::Home::nowhere);
    // Known before its fields are read, so that templates can refer to each other.
    known = createObject("");
    try {
        TreeReader reader;
        reader.addTemplate(*known, name, Json::object(), ValueReader(templateFile(name)));
        reader.finish();
    } catch (...) {
        // Drops the half-built object, so that a later request does not receive it.
        destroyNow(known);
        throw;
    }
    return known;
}

} // namespace platform
