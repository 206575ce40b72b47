#pragma once

#include "game.h"

namespace game {

/// The scene's places where allies hide when they are told to.
class AIHidePositionsManager : public Component {
public:
    List<Ref<Transform>> hidePositionList;
    bool showGizmo = false;
    float gizmoRadius = 0; ///< m

    /// Authoring: a new position, one metre ahead of the last one, or at the manager for the first.
    void addNewWayPoint();

    void onFrame() override;

private:
    void drawGizmos() const;
};

} // namespace game
