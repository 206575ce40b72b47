#include "platform/data/values.h"

#include "platform/core.h"

#include <array>
#include <cstdint>
#include <map>

namespace platform {
namespace {

/// Two namespaces may each have a class of one name; a game component then wins the look-up by name.
std::multimap<std::string, Listing, std::less<>>& allListings() {
    static std::multimap<std::string, Listing, std::less<>> listings;
    return listings;
}

/// Lives while a listed method runs. Calls that content has wired in a circle become a fault, not a stack overflow.
class NestedCall {
public:
    explicit NestedCall(const Method& method) {
        // Everything is refused until the outermost call returns, or a circle that forks would take for ever.
        calls.overflowed = calls.depth > 0 && (calls.overflowed || calls.depth >= deepest);
        if (calls.overflowed) throwFault(fmt::format("\"{}\" is called from calls that lead in a circle", method.name));
        ++calls.depth;
    }
    ~NestedCall() { --calls.depth; }

private:
    struct Calls {
        int depth = 0;
        bool overflowed = false;
    };
    static constexpr int deepest = 200;

    Calls& calls = appWide<Calls>();
};

} // namespace

#define PLATFORM_DEFINE_TYPE(T, plainKind) constinit const Type detail::Describe<T>::type{Kind::plainKind, sizeof(T)};
PLATFORM_PLAIN_TYPES(PLATFORM_DEFINE_TYPE)

Listing& detail::addListing(const char* name) { return allListings().emplace(name, Listing{.name = name})->second; }

void detail::addFields(Listing& listing, std::initializer_list<Field> fields) {
    listing.fields.insert(listing.fields.end(), fields);
}

void detail::addState(Listing& listing, std::initializer_list<Field> fields) {
    for (Field field : fields) {
        field.isState = true;
        listing.fields.push_back(field);
    }
}

void detail::addCodeOnly(Listing& listing, std::initializer_list<const char*> members) {
    listing.codeOnly.insert(listing.codeOnly.end(), members);
}

void detail::addMethods(Listing& listing, std::initializer_list<Method> methods) {
    listing.methods.insert(listing.methods.end(), methods);
}

const Listing* findListing(std::string_view name) {
    const Listing* found = nullptr;
    for (auto [entry, end] = allListings().equal_range(name); entry != end; ++entry)
        if (!found || entry->second.makeComponent) found = &entry->second;
    return found;
}

bool isAnsweredByAnyType(std::string_view message, Argument argument) {
    return std::ranges::any_of(allListings(), [&](const auto& entry) {
        return entry.second.makeComponent && entry.second.findMethod(message, argument);
    });
}

const Field* Listing::findField(std::string_view fieldName) const {
    for (const Field& field : fields)
        if (field.name == fieldName) return &field;
    return base() ? base()->findField(fieldName) : nullptr;
}

std::vector<Field> Listing::allFields() const {
    std::vector<Field> all = base() ? base()->allFields() : std::vector<Field>{};
    all.insert(all.end(), fields.begin(), fields.end());
    return all;
}

namespace {

using Overloads = std::pair<const std::string, std::vector<const Method*>>;

/// The overloads that a listing was last asked for, in a slot that its address picks. A relay sends the same message to
/// the same kinds of component step after step, and comparing the name is far quicker than hashing it. Two listings
/// that share a slot only take turns in it.
struct LastAsked {
    const Listing* listing = nullptr;
    const Overloads* overloads = nullptr;
};

LastAsked& lastAskedOf(const Listing* listing) {
    static std::array<LastAsked, 512> slots;
    return slots[(reinterpret_cast<std::uintptr_t>(listing) / alignof(Listing)) % slots.size()];
}

} // namespace

const std::vector<const Method*>& Listing::findMethods(std::string_view methodName) const {
    LastAsked& last = lastAskedOf(this);
    if (last.listing == this && last.overloads->first == methodName) return last.overloads->second;
    auto known = overloadsByName.find(methodName);
    if (known == overloadsByName.end()) {
        std::vector<const Method*> found;
        for (const Listing* listing = this; listing; listing = listing->base())
            for (const Method& method : listing->methods)
                if (method.name == methodName) found.push_back(&method);
        known = overloadsByName.emplace(methodName, std::move(found)).first;
    }
    last = {this, &*known}; // Elements of an unordered map stay where they are as it grows.
    return known->second;
}

void Listing::rememberMethodNames() const {
    for (const Listing* listing = this; listing; listing = listing->base())
        for (const Method& method : listing->methods)
            methodNames |= nameBit(method.name);
    methodNamesKnown = true;
}

const Method* Listing::findMethod(std::string_view methodName, Argument argument) const {
    const auto fit = [&](const Method* method) {
        if (!method->parameter) return 1;
        if (!accepts(*method->parameter, argument)) return 0;
        return method->parameter == argument.type ? 3 : 2;
    };
    const auto& overloads = findMethods(methodName);
    const auto best = std::ranges::max_element(overloads, {}, fit);
    return best != overloads.end() && fit(*best) > 0 ? *best : nullptr;
}

const Listing& listingOfEntity(const Entity& entity) {
    const auto* component = dynamic_cast<const Component*>(&entity);
    return component ? component->listing() : *listingOf<SceneObject>;
}

bool accepts(const Type& parameter, Argument argument) {
    if (!argument.type) return false;
    if (&parameter == argument.type) return true;
    if (parameter.kind == Kind::number) return argument.type->kind == Kind::integer;
    if (parameter.kind != Kind::reference || argument.type->kind != Kind::reference) return false;
    const Entity* target = static_cast<const RefBase*>(argument.value)->entity();
    return !target || listingOfEntity(*target).isA(parameter.listing());
}

void callMethod(Entity& target, const Method& method, Argument argument) {
    const NestedCall nested(method);
    if (!method.parameter) return method.invoke(target, method.pointer, nullptr);
    if (!accepts(*method.parameter, argument))
        throwFault(fmt::format("\"{}\" was called with an argument that it does not take", method.name));
    if (method.parameter->kind == argument.type->kind) return method.invoke(target, method.pointer, argument.value);
    method.invoke(target, method.pointer, boxArgument(*method.parameter, argument).get());
}

std::string enumName(const Listing& listing, int value) {
    const auto found = std::ranges::find(listing.enumerators, value, &Enumerator::value);
    return found == listing.enumerators.end() ? "" : found->name;
}

} // namespace platform
