// The driver's commands that move time on, look into the scene and set it up.

#include "app/driver.h"
#include "platform/core.h"
#include "platform/data/value_reader.h"

namespace platform {
namespace {

Json vectorJson(Vec3 v) { return writeValue(*typeOf<Vec3>, &v); }

Json describe(const SceneObject& object, Json fields) {
    return {{"path", object.path()},
            {"tag", object.tag()},
            {"position", vectorJson(object.position())},
            {"forward", vectorJson(object.forward())},
            {"up", vectorJson(object.up())},
            {"fields", std::move(fields)}};
}

/// What a listing says of a field beyond its value.
Json notesOn(const Field& field) {
    Json notes = {{"name", field.name}, {"state", field.isState}};
    if (*field.unit) notes["unit"] = field.unit;
    // The unbounded values mark a missing limit and are left out, so a field limited only from
    // below at 0 gets least and no most.
    if (field.least > -Field::unbounded) notes["least"] = field.least;
    if (field.most < Field::unbounded) notes["most"] = field.most;
    if (field.member) notes["member"] = field.member;
    return notes;
}

/// FNV-1a over the local pose of every active object.
std::string hashOfPoses() {
    // Order counts: each byte is folded into what came before, so the same poses walked in another
    // order give another hash.
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](const auto& value) {
        // Works on the exact bits, so 0.0 and -0.0, though equal as floats, give different hashes.
        for (unsigned char byte : std::bit_cast<std::array<unsigned char, sizeof value>>(value))
            hash = (hash ^ byte) * 0x100000001b3;
    };
    for (Ref<SceneObject> root : rootObjects()) {
        for (Ref<SceneObject> object : root->subtree()) {
            mix(object->localPosition());
            mix(object->localRotation());
            mix(object->localScale());
        }
    }
    // Sent as text of 16 digits, leading zeros included, since a JSON reader that holds numbers as
    // doubles would round a 64-bit integer.
    return fmt::format("{:016x}", hash);
}

} // namespace

DRIVER_COMMAND("step", 1) {
    const int frames = words.integer();
    if (frames < 0) throw std::invalid_argument("time does not run backwards");
    driver.step(frames);
}

DRIVER_COMMAND("quit", 0) { quitApp(); }

// Takes either tag:name or the name of a component type. By tag, objects are listed with empty
// fields; by type, each component found gives an entry of its own with its fields, so an object
// can appear more than once.
DRIVER_COMMAND("find", 1) {
    constexpr std::string_view byTag = "tag:";
    const std::string wanted = words.word();
    Json& objects = answer["objects"] = Json::array();
    if (wanted.starts_with(byTag)) {
        for (Ref<SceneObject> object : findAllWithTag(wanted.substr(byTag.size())))
            objects.push_back(describe(*object, Json::object()));
        return;
    }
    const Listing* type = findListing(wanted);
    if (!type) throw std::invalid_argument(fmt::format("there is no type \"{}\"", wanted));
    for (Ref<Component> component : findAllComponents(type))
        objects.push_back(describe(*component->object, writeFields(*type, component.get())));
}

DRIVER_COMMAND("describe", 1) {
    const std::string wanted = words.word();
    const Listing* type = findListing(wanted);
    if (!type) throw std::invalid_argument(fmt::format("there is no type \"{}\"", wanted));
    Json& fields = answer["fields"] = Json::array();
    for (const Field& field : type->allFields())
        fields.push_back(notesOn(field));
}

DRIVER_COMMAND("stats", 0) {
    const auto& costs = appWide<FrameCosts>();
    answer.update({{"scene", Scenes::currentName()},
                   {"frame", Clock::frame()},
                   {"timeScale", Clock::scale()},
                   {"objects", driver.world.objectCount()},
                   {"faults", driver.world.troubles().faults},
                   {"warnings", driver.world.troubles().warnings},
                   {"hash", hashOfPoses()},
                   {"frameMs", driver.lastStep.meanMs},
                   {"physicsMs", driver.lastStep.physicsMs},
                   {"worstFrameMs", driver.lastStep.worstMs},
                   {"drawCalls", costs.drawCalls},
                   {"triangles", costs.triangles}});
}

// Takes an object, a type and a field, then the rest of the line as JSON, so that a value may
// contain spaces.
DRIVER_COMMAND("set", Driver::anyWords) {
    const Ref<SceneObject> object = words.object();
    const std::string type = words.word();
    const std::string field = words.word();
    ValueReader reader("set", object);
    reader.writesState = true;
    const Ref<Component> component = object->get(reader.componentNamed(*object, type).first);
    if (!component) reader.fail("it has no " + type);
    reader.readFields({{field, parseJson(words.rest(), "set")}}, component->listing(), component.get());
    // The field was written straight into the component; handing the flag back through its setter
    // lets a change of it take effect.
    component->setEnabled(component->isEnabled());
    // Tested again because setEnabled can run code that destroys the component.
    if (component && component->isLive()) component->onFieldsChanged();
}

DRIVER_COMMAND("call", Driver::anyWords) {
    const Ref<SceneObject> object = words.object();
    const std::string type = words.word();
    // Builds an event entry as an array, so that readCall does the parsing: the words
    // lockedCameraSystem setGizmosState true become [".", "lockedCameraSystem.setGizmosState",
    // true]. Without an argument the array ends after the method.
    Json written = Json::array({".", type + "." + words.word()});
    if (!words.empty()) written.push_back(parseJson(words.rest(), "call"));
    const EventEntry call = ValueReader("call", object).readCall(written, nullptr);
    // The argument is passed as a bare pointer into call, which has to live until the method
    // returns.
    callMethod(*call.target.entity(), *call.method, {call.method->parameter, call.fixedArgument.get()});
}

} // namespace platform
