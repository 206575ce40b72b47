#include "game.h"

namespace game {

/// Moves the arena's dressing round each time that it is shown, so that every fight seems to be on another roof.
class ChangingSets : public Component {
public:
    List<Ref<SceneObject>> sets;
    List<Vec3> places; ///< The sets that are left over are hidden.
    int next = 0;      ///< The set that will take the first place.

    void onEnable() override {
        for (int i = 0; i < sets.size(); ++i) {
            const Ref<SceneObject> set = sets[(next + i) % sets.size()];
            set->setActive(places.hasIndex(i));
            if (places.hasIndex(i)) set->setLocalPosition(places[i]);
        }
        ++next;
    }
};
COMPONENT(ChangingSets, FIELDS(sets, places, next));

} // namespace game
