#pragma once

#include "game.h"

namespace game {

/// The base of a component of which the app has one, found or made on first use.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        Ref<T>& mInstance = appWide<Holder>().mInstance;
        if (!mInstance) mInstance = findOrMake();
        return mInstance;
    }

private:
    struct Holder {
        Ref<T> mInstance;
    };

    /// A single one that a scene holds is adopted, and goes with that scene.
    static Ref<T> findOrMake() {
        const std::string& name = listingOf<T>->name;
        const auto present = findAllComponents<T>();
        if (present.size() == 1) {
            present[0]->object->setName(name);
            return present[0];
        }
        for (Ref<T> duplicate : present)
            destroy(duplicate->object);
        const Ref<SceneObject> carrier = createObject(name);
        Scenes::keep(carrier);
        return carrier->add<T>();
    }
};

} // namespace game
