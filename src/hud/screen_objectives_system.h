#pragma once

#include "game.h"

namespace game {

/// The scene's hub of screen markers. So far it only knows that markers of removed objects must go.
class screenObjectivesSystem : public Component {
public:
    void removeSceneObjectFromList(Ref<SceneObject> objectToRemove);
};

} // namespace game
