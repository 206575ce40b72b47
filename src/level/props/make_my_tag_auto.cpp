#include "foundation/motor/player_controller.h"
#include "level/flow/switch.h"
#include "movement/hook/grappling_hook.h"
#include "platform/physics/contact.h"

namespace game {

/// On a wall that the runner can crawl on: tags it, and tells the runner while the two touch.
class make_my_tag_auto : public Component {
public:
    std::string tag_is;
    bool Once = false; ///< The runner has been told of this contact.

    void onStart() override { object->setTag(tag_is); }
    void onContactStay(const Contact& contact) override;
    void onContactExit(const Contact& contact) override;
};

COMPONENT(make_my_tag_auto, FIELDS(tag_is), STATE(Once));

namespace {

Ref<switch_> runnerOf(const Contact& contact) {
    return contact.object->hasTag("Player") ? contact.object->get<switch_>() : nullptr;
}

} // namespace

void make_my_tag_auto::onContactStay(const Contact& contact) {
    const Ref<switch_> runner = runnerOf(contact);
    if (runner && !std::exchange(Once, true)) runner->StickedWithWall = true;
}

void make_my_tag_auto::onContactExit(const Contact& contact) {
    const Ref<switch_> runner = runnerOf(contact);
    if (!runner) return;
    Once = false;
    runner->StickedWithWall = false;
    const Ref<playerController> motor = runner->object->get<playerController>();
    motor->moveSpeedMultiplier = motor->animSpeedMultiplier = 1.5f;
    // A swap in the middle of a throw would lose the clip's event, and the rope with it.
    const Ref<GrapplingHook> hook = runner->object->get<GrapplingHook>();
    if (!hook || hook->CanChangeAnimator) runner->object->get<Animator>()->setController(runner->SimpleAnimator);
}

} // namespace game
