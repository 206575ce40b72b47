// The values that point at other objects: references and wired calls.

#include "platform/core.h"
#include "platform/data/scoped_value.h"
#include "platform/data/value_reader.h"
#include "platform/data/values.h"
#include "platform/scene/object_path.h"

namespace platform {
namespace {

bool looksLike(const Json& json, const Type& type) {
    switch (type.kind) {
    case Kind::boolean: return json.is_boolean();
    case Kind::integer: return json.is_number_integer();
    case Kind::number: return json.is_number();
    default: return !json.is_boolean() && !json.is_number();
    }
}

/// How well a method suits an entry with that fixed argument, in a list that passes that type; 0 for not at all.
int suitability(const Method& method, const Json* fixed, const Type* passed) {
    if (fixed) return method.parameter ? 1 + looksLike(*fixed, *method.parameter) : 0;
    if (!method.parameter) return 1;
    const RefBase anyTarget;
    return accepts(*method.parameter, {passed, &anyTarget}) ? 2 + (method.parameter == passed) : 0;
}

} // namespace

List<Ref<SceneObject>> ValueReader::objectsAt(const std::string& path) const {
    if (path.starts_with('@')) return {orFail([&] { return loadTemplate(path.substr(1)); })};
    auto found = allOnPath(path.starts_with('/') ? top : holder, path);
    // An object that was kept from the last scene must not stand in for its namesake in the file being read.
    if (holder && !holder->isInScene()) found.removeWhere([](Ref<SceneObject> one) { return one->isInScene(); });
    if (found.empty() || path.empty()) fail(fmt::format("there is no object at \"{}\"", path));
    if (path.find('*') == path.npos) found.resize(1);
    return found;
}

std::pair<const Listing*, Ref<Component>> ValueReader::componentNamed(SceneObject& object,
                                                                      const std::string& name) const {
    const auto mark = name.find('#');
    const Listing* type = findListing(name.substr(0, mark));
    if (!type || !type->isA(listingOf<Component>)) fail(fmt::format("there is no component type \"{}\"", name));
    auto candidates = object.getAll(type);
    if (type->makeComponent) candidates.removeWhere([&](Ref<Component> one) { return &one->listing() != type; });
    const int index = mark == name.npos ? 0 : std::atoi(&name[mark + 1]) - 1;
    return {type, candidates.hasIndex(index) ? candidates[index] : nullptr};
}

List<RefBase> ValueReader::references(const std::string& path, const Type& type) const {
    const Listing& wanted = listingFor(type);
    const bool wantsObject = &wanted == listingOf<SceneObject>;
    const auto colon = wantsObject ? path.npos : path.rfind(':');
    List<RefBase> found;
    for (Ref<SceneObject> object : objectsAt(path.substr(0, colon))) {
        const Ref<Component> component =
            colon == path.npos ? object->get(&wanted) : componentNamed(*object, path.substr(colon + 1)).second;
        if (wantsObject)
            found.add(object);
        else if (component && component->listing().isA(&wanted))
            found.add(component);
    }
    if (found.empty()) fail(fmt::format("there is no {} at \"{}\"", wanted.name, path));
    return found;
}

/// Takes a leading "Type." off `method`.
RefBase ValueReader::callTarget(SceneObject& object, std::string& method) const {
    if (const auto dot = method.find('.'); dot != method.npos) {
        const std::string type = method.substr(0, dot);
        method.erase(0, dot + 1);
        if (type == listingOf<SceneObject>->name) return RefBase(&object);
        const Ref<Component> component = componentNamed(object, type).second;
        if (!component) fail(fmt::format("\"{}\" has no {}", object.path(), type));
        return component;
    }
    if (!listingOf<SceneObject>->findMethods(method).empty()) return RefBase(&object);
    auto owners = object.components();
    owners.removeWhere([&](Ref<Component> one) { return one->listing().findMethods(method).empty(); });
    if (owners.empty()) fail(fmt::format("no component of \"{}\" lists a method \"{}\"", object.path(), method));
    if (owners.size() > 1) fail(fmt::format("several components of \"{}\" list \"{}\"", object.path(), method));
    return owners[0];
}

EventEntry ValueReader::readCall(const Json& json, const Type* passed) {
    require(json.is_array() && (json.size() == 2 || json.size() == 3), "[path, method, optional argument]", json);
    std::string name = text(json[1]);
    EventEntry entry{callTarget(*objectsAt(text(json[0]))[0], name)};
    const Listing& listing = listingOfEntity(*entry.target.entity());
    const auto overloads = listing.findMethods(name);
    if (overloads.empty()) fail(fmt::format("{} lists no method \"{}\"", listing.name, name));

    const Json* fixed = json.size() == 3 ? &json[2] : nullptr;
    const auto rank = [&](const Method* method) { return suitability(*method, fixed, passed); };
    entry.method = std::ranges::max(overloads, {}, rank);
    if (rank(entry.method) == 0) fail(fmt::format("\"{}\" {} argument", name, fixed ? "takes no" : "needs an"));
    if (fixed) {
        entry.fixedArgument = orFail([&] { return makeValue(*entry.method->parameter); });
        read(*fixed, *entry.method->parameter, entry.fixedArgument.get());
    }
    return entry;
}

void ValueReader::readEventList(const Json& json, const Type& type, EventListBase& list) {
    const bool appends = json.is_object() && json.size() == 1 && json.contains("+");
    const Json& calls = appends ? json["+"] : json;
    require(calls.is_array(), "a list of calls", json);
    if (!appends) list.entries.clear();
    for (const Json& call : calls) {
        const ScopedValue inEntry(place, fmt::format("{}[{}]", place, list.entries.size()));
        list.entries.add(readCall(call, type.element));
    }
}

} // namespace platform
