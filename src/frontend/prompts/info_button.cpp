#include "game.h"
#include "platform/animation/animator.h"

namespace game {

/// On the info button: each press slides the privacy button out or back.
class i_button_listner_script : public Component {
public:
    Ref<SceneObject> privacy_policy_button;
    bool alter = true; ///< The next press slides it out.

    void i_button_listner() {
        const Ref<Animator> animator = privacy_policy_button->get<Animator>();
        animator->setBool("move_out", alter);
        animator->setBool("move_back", !alter);
        alter = !alter;
    }

    /// Hiding the panel resets the animator, and so puts the button away.
    void onDisable() override { alter = true; }
};

COMPONENT(i_button_listner_script, FIELDS(privacy_policy_button), STATE(alter), METHODS(i_button_listner));

} // namespace game
