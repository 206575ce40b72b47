#pragma once

#include "platform/data/json.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/scene/events.h"

namespace platform {

/// Fills listed values from JSON. Whatever does not fit throws a ContentError that names the file and the place.
class ValueReader {
public:
    /// Paths start at `holder`, or with a leading "/" at `top`; an empty `top` is the scene.
    explicit ValueReader(std::string file, Ref<SceneObject> holder = nullptr, Ref<SceneObject> top = nullptr)
        : file(std::move(file)), holder(holder), top(top) {}

    std::string place;        ///< Inside the holder: "timedGate.onOpened[2]".
    bool readsBase = false;   ///< Another file will add to the record, so it is not complete after this one.
    bool writesState = false; ///< Set-up by the driver may write state, which scene files may not.

    void read(const Json& json, const Type& type, void* value);
    void readFields(const Json& json, const Listing& listing, void* owner);
    /// `passed` is the type of the argument that the caller will give, if any.
    EventEntry readCall(const Json& json, const Type* passed);

    template <class T>
    T as(const Json& json) {
        T value{};
        read(json, *typeOf<T>, &value);
        return value;
    }
    std::string text(const Json& json) const;
    int layer(const std::string& name) const;
    /// At least one.
    List<Ref<SceneObject>> objectsAt(const std::string& path) const;
    /// "Type" or "Type#2": its listing, and the component itself when `object` has it.
    std::pair<const Listing*, Ref<Component>> componentNamed(SceneObject& object, const std::string& name) const;

    void require(bool holds, const char* expected, const Json& found) const;
    [[noreturn]] void fail(const std::string& reason) const;
    /// Runs `code`, and adds this place to an error from it.
    auto orFail(auto&& code) const {
        try {
            return code();
        } catch (const std::exception& error) {
            fail(error.what());
        }
    }

private:
    float number(const Json& json) const;
    std::int64_t integer(const Json& json, std::int64_t limit) const;
    std::array<float, 4> numbers(const Json& json, std::size_t count) const;
    Color color(const Json& json) const;
    Curve curve(const Json& json) const;
    LayerMask layerMask(const Json& json) const;
    int enumerator(const Json& json, const Listing& listing) const;

    const Listing& listingFor(const Type& type) const;
    void readField(const Json& json, const Field& field, void* owner);
    void checkRange(const Field& field, const Type& type, const void* value);
    void readRecord(const Json& json, const Listing& listing, void* record);
    void readShared(const Json& json, const Type& type, std::shared_ptr<void>& record);
    std::shared_ptr<Resource> readAsset(const Json& json, const Listing& listing);
    void readList(const Json& json, const Type& type, void* list);
    void appendToList(const Json& json, const Type& type, void* list);
    void readElement(const Json& json, const Type& type, void* list, int index);
    List<RefBase> references(const std::string& path, const Type& type) const;
    void readEventList(const Json& json, const Type& type, EventListBase& list);
    RefBase callTarget(SceneObject& object, std::string& method) const;

    std::string file;
    Ref<SceneObject> holder;
    Ref<SceneObject> top;
};

} // namespace platform
