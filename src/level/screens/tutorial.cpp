#include "game.h"

#include "platform/storage/preferences.h"

namespace game {

/// The hints of the very first level. "tut" stores how far they have come.
class tutorial : public Component {
public:
    Ref<SceneObject> move_tut_panel;
    Ref<SceneObject> shoot_tut_panel;

    /// For the first hint's button: that stage is stored when the hint appears.
    void move_tut() {}
    void shoot_tut() { Preferences::setInt("tut", shooting); }
    void complete_tut() {
        Preferences::setInt("tut", complete);
        shoot_tut_panel->setActive(false);
        object->setActive(false);
    }

    void onStart() override {
        if (Preferences::getInt("tut") != neverShown) return;
        move_tut_panel->setActive(true);
        Preferences::setInt("tut", moving);
    }

private:
    static constexpr int neverShown = 0, moving = 1, shooting = 4, complete = 5;
};
COMPONENT(tutorial, FIELDS(move_tut_panel, shoot_tut_panel), METHODS(move_tut, shoot_tut, complete_tut));

} // namespace game
