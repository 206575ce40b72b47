#include "game.h"

#include "level/props/building_texture_handler.h"

namespace game {

/// Lights the beacon of the first fight building whose roof is still open, and no other.
class NextRoofMarker : public Component {
public:
    List<Ref<BuildingTextureHandler>> buildings; ///< In running order.
    List<Ref<SceneObject>> beacons;              ///< One for each.

    void onFrame() override {
        const int next = buildings.indexWhere([](auto building) { return building->MyLevelTrigger->isActiveSelf(); });
        for (int i = 0; i < beacons.size(); ++i)
            beacons[i]->setActive(i == next);
    }
};
COMPONENT(NextRoofMarker, FIELDS(buildings, beacons));

} // namespace game
