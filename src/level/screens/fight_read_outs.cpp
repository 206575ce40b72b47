#include "game.h"

#include "level/enemies/enemy_actions/enemy_actions.h"
#include "level/input/input_manager.h"
#include "level/props/math_utilities.h"
#include "level/units/health_system.h"
#include "platform/ui/ui.h"

namespace game {

/// The fighter's health, or that of the enemy who was hit last.
class UIHUDHealthBar : public Component {
public:
    Ref<Text> nameField;
    Ref<Image> playerPortrait;
    Ref<Slider> HpSlider; ///< The fighter needs none where it fills a "health_bar" itself.
    bool isPlayer = false;

    void onEnable() override { HealthSystem::onHealthChange().subscribe(this, &UIHUDHealthBar::show); }
    void onDisable() override { HealthSystem::onHealthChange().unsubscribe(this); }

    void onStart() override {
        if (!isPlayer) return callAfter(Clock::frameTime(), &UIHUDHealthBar::HideOnDestroy);
        const auto fighter = findWithTag("Player")->get<HealthSystem>();
        if (playerPortrait) playerPortrait->picture = fighter->HUDPortrait;
        if (nameField) nameField->text = fighter->PlayerName;
    }

private:
    /// An enemy is already tagged "dead" when its last loss is reported.
    bool isAbout(Ref<SceneObject> unit) const {
        return isPlayer ? unit->hasTag("Player") : unit->hasTag("Enemy") || unit->hasTag("dead");
    }

    void show(float share, Ref<SceneObject> unit) {
        if (!isAbout(unit) || !HpSlider) return;
        if (!isPlayer && share >= 1) return; // A newcomer reports before it has a name.
        HpSlider->setValue(share);
        if (isPlayer) return;
        HpSlider->object->setActive(true);
        nameField->text = unit->get<EnemyActions>()->enemyName;
        if (share == 0) callAfter(2, &UIHUDHealthBar::hideUnlessTakenOver);
    }

    void hideUnlessTakenOver() {
        if (HpSlider->value() == 0) HideOnDestroy();
    }

    void HideOnDestroy() {
        HpSlider->object->setActive(false);
        nameField->text.clear();
    }
};
COMPONENT(UIHUDHealthBar, FIELDS(nameField, playerPortrait, HpSlider, isPlayer));

/// A keyboard player's help, which slides away after a while. Times are in seconds.
class UIHelpText : public Component {
public:
    float MenuDisplayTime = 7;
    float LerpTime = 2;
    bool DestroyOnFinish = true;

    void onStart() override { startSequence(slideAway()); }
    void onFrame() override {
        const auto input = findComponent<InputManager>();
        if (input && input->inputType != INPUTTYPE::KEYBOARD) object->setActive(false);
    }

private:
    Sequence slideAway() {
        co_await seconds(MenuDisplayTime);
        const auto widget = object->get<Widget>();
        const Vec2 start = widget->offset();
        co_await easeOver(LerpTime, [&](float t) {
            widget->setOffset(start + Vec2::up * MathUtilities::CoSinLerp(0, widget->rect().height, t));
        });
        if (DestroyOnFinish) destroy(object);
    }
};
COMPONENT(UIHelpText, FIELDS(MenuDisplayTime, LerpTime, DestroyOnFinish));

} // namespace game
