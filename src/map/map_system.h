#pragma once

#include "game.h"

namespace game {

/// A player's map and compass. There is no map yet; it only shows and hides their windows.
class mapSystem : public Component {
public:
    bool mapEnabled = false;
    bool compassEnabled = false;
    bool miniMapWindowEnabledInGame = true;
    Ref<SceneObject> mapWindow;
    Ref<SceneObject> compassWindow;

    void enableOrDisableMiniMap(bool state);
    void enableOrDisableCompass(bool state);
    void searchBuildingList() { notBuilt("mapSystem::searchBuildingList"); }
    void setNewObjectToFollow(Ref<SceneObject>) { notBuilt("mapSystem::setNewObjectToFollow"); }
};

} // namespace game
