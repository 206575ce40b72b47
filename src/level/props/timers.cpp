#include "game.h"

#include "platform/animation/clip_player.h"

namespace game {

class SelfDestruct : public Component {
public:
    float selfdestruct_in = 4; ///< Seconds; 0 for never.

    void onStart() override {
        if (selfdestruct_in != 0) destroy(object, selfdestruct_in);
    }
};
COMPONENT(SelfDestruct, FIELDS(selfdestruct_in));

class destroy_after : public Component {
public:
    int destroy_time = 2; ///< Seconds.

    void onStart() override { destroy(object, destroy_time); }
};
COMPONENT(destroy_after, FIELDS(destroy_time));

/// Hides its object a while after each showing.
class diable_after : public Component {
public:
    float disable_after = 1.5f; ///< Seconds.

    void disable() { object->setActive(false); }

    void onEnable() override { callAfter(disable_after, &diable_after::disable); }
};
COMPONENT(diable_after, FIELDS(disable_after), METHODS(disable));

/// Plays a clip whenever it is shown, and hides its object at the end of it.
class on_enable_anim : public Component {
public:
    std::string anim_name = "fired_anim_1";

    void onEnable() override { startSequence(playThenHide()); }

private:
    Sequence playThenHide() {
        const auto anim = object->get<ClipPlayer>();
        anim->crossFade(anim_name);
        co_await seconds(anim->length(anim_name));
        object->setActive(false);
    }
};
COMPONENT(on_enable_anim, FIELDS(anim_name));

/// Plays a clip when asked to.
class fade : public Component {
public:
    std::string anim_name;

    void fade_in() { object->get<ClipPlayer>()->crossFade(anim_name); }
};
COMPONENT(fade, FIELDS(anim_name), METHODS(fade_in));

} // namespace game
