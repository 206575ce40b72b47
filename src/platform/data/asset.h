#pragma once

#include "platform/data/type.h"
#include "platform/scene/log.h"

#include <memory>
#include <string>

namespace platform {

/// The base of whatever an `Asset` refers to: meshes, textures, materials, clips, controllers, sounds.
struct Resource {
    std::string name; ///< As content names it; empty for one made in play.

    virtual ~Resource() = default;
};

struct AssetBase {
    std::shared_ptr<Resource> resource;

    explicit operator bool() const { return resource != nullptr; }
    bool operator==(const AssetBase&) const = default;
    bool operator==(std::nullptr_t) const { return !*this; }
};

/// Loads once per app and name. Throws ContentError.
std::shared_ptr<Resource> loadResource(const Listing* listing, const std::string& name);

/// A resource, compared by identity and shared by clones. Content gives its name, or its fields in braces when the
/// type lists any. Using an empty one is a fault.
template <class T>
struct Asset : AssetBase {
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> made) : AssetBase{std::move(made)} {}

    /// Throws ContentError when there is none of that name.
    static Asset load(const std::string& name) {
        Asset asset;
        asset.resource = loadResource(listingOf<T>, name);
        return asset;
    }
    template <class... Args>
    static Asset make(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    T* get() const { return static_cast<T*>(resource.get()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!resource) throwFault("an empty asset was used");
        return *get();
    }
};

} // namespace platform
