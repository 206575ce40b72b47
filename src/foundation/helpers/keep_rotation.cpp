#include "game.h"

namespace game {

/// Keeps an icon or marker from turning with its parent.
class keep_rotation : public Component {
public:
    void onLateFrame() override { object->setRotation(Quat::identity); }
};

COMPONENT(keep_rotation);

} // namespace game
