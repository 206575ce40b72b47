#include "platform/core.h"
#include "platform/data/json.h"
#include "platform/data/scoped_value.h"

namespace platform {
namespace {

/// Shared records may lead in a circle.
constexpr int deepestRecord = 8;

template <class T>
const T& as(const void* value) {
    return *static_cast<const T*>(value);
}

/// 0.1 rather than 0.10000000149.
Json number(float value) { return std::isfinite(value) ? Json(std::stod(numberText(value))) : Json(); }

Json numbers(const void* value, std::size_t bytes) {
    Json list = Json::array();
    for (std::size_t i = 0; i < bytes / sizeof(float); ++i)
        list.push_back(number(static_cast<const float*>(value)[i]));
    return list;
}

Json pathOf(RefBase reference) {
    const auto* component = dynamic_cast<const Component*>(reference.entity());
    const auto* object = component ? component->object.get() : static_cast<const SceneObject*>(reference.entity());
    return object ? Json(object->path()) : Json();
}

class ValueWriter {
public:
    Json fields(const Listing* listing, const void* owner) {
        if (!listing || !owner || depth > deepestRecord) return nullptr;
        const ScopedValue deeper(depth, depth + 1);
        Json record = Json::object();
        for (const Field& field : listing->allFields())
            record[field.name] = write(*field.type, field.in(owner));
        return record;
    }

    Json write(const Type& type, const void* value) {
        switch (type.kind) {
        case Kind::boolean: return as<bool>(value);
        case Kind::integer: return as<int>(value);
        case Kind::longInteger: return as<std::int64_t>(value);
        case Kind::dateTime: return as<DateTime>(value).ticks;
        case Kind::number: return number(as<float>(value));
        case Kind::text: return as<std::string>(value);
        case Kind::vec2:
        case Kind::vec3:
        case Kind::vec4:
        case Kind::color:
        case Kind::rect: return numbers(value, type.size);
        case Kind::quat: return write(*typeOf<Vec3>, std::array{as<Quat>(value).eulerAngles()}.data());
        case Kind::enumeration: return type.listing() ? Json(enumName(*type.listing(), as<int>(value))) : Json();
        case Kind::record: return fields(type.listing(), value);
        case Kind::shared: return fields(type.listing(), as<SharedBase>(value).record.get());
        case Kind::reference: return pathOf(as<RefBase>(value));
        case Kind::asset: return as<AssetBase>(value) ? Json(as<AssetBase>(value).resource->name) : Json();
        default: return elements(type, value);
        }
    }

private:
    Json elements(const Type& type, const void* value) {
        Json list = Json::array();
        if (type.kind == Kind::curve) {
            for (const Curve::Key& key : as<Curve>(value).keys)
                list.push_back(numbers(&key, sizeof key));
        } else if (type.kind == Kind::layerMask) {
            for (int layer = 0; layer < layerCount; ++layer)
                if (as<LayerMask>(value).contains(layer) && !layerName(layer).empty()) list.push_back(layerName(layer));
        } else if (type.kind == Kind::eventList) {
            for (const EventEntry& entry : as<EventListBase>(value).entries)
                list.push_back(call(entry));
        } else {
            for (int i = 0; i < type.list->size(value); ++i)
                list.push_back(write(*type.element, type.list->at(const_cast<void*>(value), i)));
        }
        return list;
    }

    Json call(const EventEntry& entry) {
        Json words = Json::array({pathOf(entry.target), entry.method->name});
        if (entry.fixedArgument) words.push_back(write(*entry.method->parameter, entry.fixedArgument.get()));
        return words;
    }

    int depth = 0;
};

} // namespace

Json writeFields(const Listing& listing, const void* owner) { return ValueWriter().fields(&listing, owner); }

Json writeValue(const Type& type, const void* value) { return ValueWriter().write(type, value); }

} // namespace platform
