#include "platform/scene/scene_object.h"

#include "platform/data/listing.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object_path.h"
#include "platform/scene/scene.h"

#include <array>
#include <span>

namespace platform {
namespace {

Lifecycle& lifecycle() { return appWide<Lifecycle>(); }

void rekey(std::unordered_map<std::string, Lifecycle::Index>& index, SceneObject& object, std::string& key,
           std::string newKey) {
    index[key].erase(object.id());
    key = std::move(newKey);
    if (!object.isDestroyed()) index[key].emplace(object.id(), &object);
}

/// Visits depth first until `visit` returns true.
bool searchDown(const SceneObject& object, Search search, auto&& visit) {
    if (search == Search::activeOnly && !object.isActive()) return false;
    return visit(object) ||
           object.children().any([&](Ref<SceneObject> child) { return searchDown(*child, search, visit); });
}

/// A component that has a method for a message, found before any is called.
struct Answer {
    Ref<Component> component;
    const Method* method;
};

/// The components of an object that list a method of a message's name, found when a message of that name reached it and
/// kept until a component comes or goes. Most have none, as a guard's twenty or so have no method for his sight's
/// report of each step, which one of them answers: asking all of them for each message cost more than the answer.
/// The table is as large as the objects that hear a message in every step are many, and a message that finds its
/// place taken by another object's, or another name's, takes it over.
class Receivers {
public:
    /// In the order of the object's components.
    const std::vector<Ref<Component>>& of(const SceneObject& object, std::string_view name) {
        Kept& kept = places[placeOf(object.id(), name)];
        if (kept.object != object.id() || kept.name != name || kept.changes != object.componentChanges()) {
            kept.object = object.id();
            kept.name = name;
            kept.changes = object.componentChanges();
            find(kept, object);
        }
        return kept.components;
    }

private:
    static constexpr std::size_t placeCount = 128;

    struct Kept {
        int object = 0; ///< Its id; none has 0.
        std::string name;
        std::uint32_t changes = 0; ///< The object's count of changes to its components when they were found.
        std::vector<Ref<Component>> components;
    };

    /// From the id and the length and ends of the name, which tell apart most of those that an object hears.
    static std::size_t placeOf(int object, std::string_view name) {
        const auto letter = [](char c) { return std::size_t{static_cast<unsigned char>(c)}; };
        const std::size_t spelling =
            name.empty() ? 0 : name.size() * 7 + letter(name.front()) * 3 + letter(name.back());
        return (std::size_t(object) * 31 + spelling) % placeCount;
    }

    static void find(Kept& kept, const SceneObject& object) {
        const auto answers = [&](const Listing& listing) {
            return listing.mayHaveMethod(kept.name) && !listing.findMethods(kept.name).empty();
        };
        kept.components.clear();
        for (const Ref<Component>& component : object.components())
            if (component && answers(component->listing())) kept.components.push_back(component);
    }

    std::array<Kept, placeCount> places;
};

bool deliver(Ref<SceneObject> object, std::string_view name, Argument argument) {
    if (!object) return false;
    // Those that answer are found first and kept, since a receiver may add and remove components.
    std::vector<Answer> answers;
    for (const Ref<Component>& component : appWide<Receivers>().of(*object, name)) {
        if (!component) continue;
        if (const Method* method = component->listing().findMethod(name, argument))
            answers.push_back({component, method});
    }
    bool answered = false;
    for (const Answer& answer : answers) {
        if (!answer.component || !object->isActive()) continue;
        answered = true;
        guarded(answer.component.get(), answer.method->name,
                [&] { callMethod(*answer.component, *answer.method, argument); });
    }
    return answered;
}

bool deliverToAll(std::span<const Ref<SceneObject>> objects, SceneObject& addressee, std::string_view name,
                  Argument argument, Receiver receiver) {
    bool answered = false;
    for (Ref<SceneObject> object : objects)
        answered |= deliver(object, name, argument);
    if (!answered && receiver == Receiver::required)
        logWarning(fmt::format("WARNING: the message \"{}\" has no receiver on \"{}\"", name, addressee.path()));
    return answered;
}

/// What event lists can do to an object, beside its plain setters.
const Method sendMethod{"send", typeOf<std::string>, nullptr, [](Entity& target, Method::Pointer, const void* name) {
                            static_cast<SceneObject&>(target).send(*static_cast<const std::string*>(name));
                        }};
/// For a template's widget that calls its owner, which it cannot name, somewhere above it.
const Method sendUpMethod{"sendUp", typeOf<std::string>, nullptr,
                          [](Entity& target, Method::Pointer, const void* name) {
                              static_cast<SceneObject&>(target).sendUp(*static_cast<const std::string*>(name));
                          }};
const Method destroyMethod{"destroy", nullptr, nullptr,
                           [](Entity& target, Method::Pointer, const void*) { destroy(RefBase(&target)); }};

} // namespace

RECORD(SceneObject,
       METHODS(setActive, setName, setTag, setParent, setSiblingIndex, setPosition, setEulerAngles, setLocalPosition,
               setLocalEulerAngles, setLocalScale),
       detail::addMethods(listing, {sendMethod, sendUpMethod, destroyMethod}));

void SceneObject::setName(std::string name) { rekey(lifecycle().byName, *this, name_, std::move(name)); }

void SceneObject::setTag(std::string tag) { rekey(lifecycle().byTag, *this, tag_, std::move(tag)); }

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= layerCount) throwFault(fmt::format("there is no layer {}", layer));
    if (std::exchange(layer_, layer) == layer) return;
    for (Ref<Component> component : components_)
        if (component->isLive()) component->onLayerChanged();
}

void SceneObject::setActive(bool value) { lifecycle().setActive(*this, value); }

std::string SceneObject::path() const {
    int namesakesBefore = 0;
    if (parent_ || inScene) {
        for (Ref<SceneObject> sibling : lifecycle().siblingsOf(*this)) {
            if (sibling.get() == this) break;
            namesakesBefore += sibling->name_ == name_;
        }
    }
    const std::string own = namesakesBefore ? fmt::format("{}[{}]", name_, namesakesBefore) : name_;
    return parent_ ? parent_->path() + "/" + own : own;
}

Ref<SceneObject> SceneObject::root() { return parent_ ? parent_->root() : this; }

bool SceneObject::isInside(Ref<SceneObject> ancestor) const {
    return ancestor.get() == this || (parent_ && parent_->isInside(ancestor));
}

void SceneObject::setParentLocal(Ref<SceneObject> newParent) {
    if (newParent != parent_) lifecycle().attach(*this, newParent);
}

int SceneObject::siblingIndex() const {
    return lifecycle().siblingsOf(*this).indexWhere([&](Ref<SceneObject> sibling) { return sibling.get() == this; });
}

void SceneObject::setSiblingIndex(int index) {
    auto& siblings = lifecycle().siblingsOf(*this);
    if (!siblings.remove(this)) return;
    siblings.insert(clampInt(index, 0, siblings.size()), this);
    if (parent_) parent_->renumberChildren(0);
    lifecycle().announceHierarchyChange(*this);
}

Ref<SceneObject> SceneObject::find(std::string_view relativePath) { return firstOnPath(this, relativePath); }

Ref<Component> SceneObject::add(const Listing* type) {
    const Ref<Component> component = lifecycle().makeComponent(*this, type);
    lifecycle().settle(*component);
    return component;
}

Ref<Component> SceneObject::get(const Listing* type) const {
    return components_.find([&](Ref<Component> component) { return component->listing().isA(type); });
}

List<Ref<Component>> SceneObject::getAll(const Listing* type) const {
    auto found = components_;
    found.removeWhere([&](Ref<Component> component) { return !component->listing().isA(type); });
    return found;
}

Ref<Component> SceneObject::getInParents(const Listing* type) const {
    const Ref<Component> own = get(type);
    return own || !parent_ ? own : parent_->getInParents(type);
}

Ref<Component> SceneObject::getInChildren(const Listing* type, Search search) const {
    Ref<Component> found;
    searchDown(*this, search, [&](const SceneObject& object) { return bool(found = object.get(type)); });
    return found;
}

List<Ref<Component>> SceneObject::getAllInChildren(const Listing* type, Search search) const {
    List<Ref<Component>> found;
    searchDown(*this, search, [&](const SceneObject& object) {
        for (Ref<Component> component : object.components_)
            if (component->listing().isA(type)) found.add(component);
        return false;
    });
    return found;
}

List<Ref<SceneObject>> SceneObject::subtree(Search search) {
    List<Ref<SceneObject>> found;
    searchDown(*this, search, [&](const SceneObject& object) {
        found.add(Ref<SceneObject>::assume(RefBase(&object)));
        return false;
    });
    return found;
}

bool SceneObject::send(std::string_view method, MessageArgument argument, Receiver receiver) {
    const Ref<SceneObject> self(this); // without a list of one, which a message in every step would allocate
    return deliverToAll({&self, 1}, *this, method, argument, receiver);
}

bool SceneObject::sendUp(std::string_view method, MessageArgument argument, Receiver receiver) {
    List<Ref<SceneObject>> line;
    for (Ref<SceneObject> object = this; object; object = object->parent_)
        line.add(object);
    return deliverToAll(line.items, *this, method, argument, receiver);
}

bool SceneObject::sendDown(std::string_view method, MessageArgument argument, Receiver receiver) {
    return deliverToAll(subtree().items, *this, method, argument, receiver);
}

} // namespace platform
