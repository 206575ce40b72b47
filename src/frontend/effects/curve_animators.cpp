// Slides, fades and pop-ups for panels. They also run while time is frozen, by a fixed step a frame.

#include "common/references.h"
#include "common/showing.h"
#include "level/units/effects.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/image.h"

namespace game {

/// Runs once each time its object is shown. Every frame moves the property from its present value toward its end by
/// the curve's weight, so the motion is brisker than the curve looks.
class CurveAnimator : public Component {
public:
    Curve curve;
    float speed = 1;                ///< Progress a second.
    float incrementStep = 0;        ///< The progress, 0..1.
    bool QuickSlideOnEnable = true; ///< Goes back to the start state when shown.
    bool first_time = true;
    List<Ref<SceneObject>> next_obj; ///< Hidden at first, and shown at the reveal point.
    bool once = false;               ///< They have been shown.

    void onEnable() override {
        if (!first_time) begin();
    }

    void onStart() override {
        begin();
        first_time = false;
    }

    void onFrame() override {
        if (incrementStep < 1) advance();
        if (incrementStep >= pace.revealPoint && !std::exchange(once, true))
            for (const Ref<SceneObject> next : next_obj)
                setActiveIfPresent(next, true);
        afterFrame();
    }

protected:
    struct Pace {
        float frozenScale = 0.1f; ///< Time counts as frozen at or below this.
        float frozenStep = 0.03f;
        bool curvedWhenFrozen = false;
        float revealPoint = infinity;
    };

    virtual void begin() {
        once = false;
        hideAll(next_obj);
        if (!QuickSlideOnEnable) return;
        takeStartState();
        incrementStep = 0;
    }

    virtual void takeStartState() = 0;
    virtual void apply(float weight) = 0;
    virtual float progressPerSecond() const { return speed; }
    virtual void afterFrame() {}

    Pace pace;

private:
    void advance() {
        if (Clock::scale() <= pace.frozenScale) {
            incrementStep += pace.frozenStep;
            apply(pace.curvedWhenFrozen ? curve.evaluate(incrementStep) : incrementStep);
        }
        apply(curve.evaluate(incrementStep));
        incrementStep += progressPerSecond() * Clock::frameTime();
    }
};

COMPONENT(CurveAnimator, FIELDS(curve, speed, QuickSlideOnEnable, next_obj), STATE(incrementStep, first_time, once));

class CurveSlide : public CurveAnimator {
public:
    Vec3 quickSlideDistance{-200, 0, 0}; ///< From the target to the start, in the object's own axes.
    Vec3 targetToReach;                  ///< In the parent's space, so that it holds for any size of window.

    CurveSlide() { pace.frozenStep = 0.025f; }

    void onCreate() override { targetToReach = object->localPosition(); }

protected:
    void takeStartState() override {
        object->setLocalPosition(object->localPosition() + object->localRotation() * quickSlideDistance);
    }

    void apply(float weight) override {
        object->setLocalPosition(lerp(object->localPosition(), targetToReach, weight));
    }
};

/// Slides to where it was created.
class curveMove : public CurveSlide {
public:
    curveMove() { pace.revealPoint = 0.4f; }
};

/// Slides to where it was when shown, and hides on arrival.
class curve_move_disable : public CurveSlide {
    void begin() override {
        targetToReach = object->localPosition();
        CurveSlide::begin();
    }

    void afterFrame() override {
        if (incrementStep >= 1 || object->localPosition() == targetToReach) object->setActive(false);
    }
};

COMPONENT(CurveSlide, BASE(CurveAnimator), FIELDS(quickSlideDistance), STATE(targetToReach));
COMPONENT(curveMove, BASE(CurveSlide));
COMPONENT(curve_move_disable, BASE(CurveSlide));

class CurveFade : public CurveAnimator {
public:
    Color initial_color;
    Color target_color;
    Ref<Graphic> this_image; ///< The object's own, unless set.

    void onCreate() override { fillFrom(object, this_image); }

protected:
    void fadeBetween(float fromAlpha, float toAlpha) {
        initial_color = this_image->color.withAlpha(fromAlpha);
        target_color = this_image->color.withAlpha(toAlpha);
        this_image->color = initial_color;
    }

    void apply(float weight) override { this_image->color = lerp(this_image->color, target_color, weight); }
};

/// Fades a raw image in. Later showings aim far past opaque, and so are nearly instant.
class curve_fadeout : public CurveFade {
    void takeStartState() override { first_time ? fadeBetween(0.5f, 1) : fadeBetween(0, 255); }
};

/// Fades an image between two opacities.
class curve_fadeout_image : public CurveFade {
public:
    float initial_offset = 0.5f;
    float final_offset = 1;
    bool should_disable = false;

    curve_fadeout_image() { pace = {.frozenScale = 0.9f, .revealPoint = 1}; }

private:
    void takeStartState() override { fadeBetween(initial_offset, final_offset); }

    void afterFrame() override {
        if (should_disable && incrementStep >= 1) object->setActive(false);
    }
};

COMPONENT(CurveFade, BASE(CurveAnimator), FIELDS(initial_color, target_color, this_image));
COMPONENT(curve_fadeout, BASE(CurveFade));
COMPONENT(curve_fadeout_image, BASE(CurveFade), FIELDS(initial_offset, final_offset, should_disable));

class CurvePopUp : public CurveAnimator {
public:
    float initial_scale_factor = 0;
    float final_scale_factor = 1;
    bool is_sound_depended = false; ///< Takes as long as `hit_sound`, and strikes with an effect on the way.
    Asset<SoundClip> hit_sound;
    Ref<SoundSource> sound_player;
    float sound_time = 0;
    Ref<SceneObject> sound_end_effect;
    float instantiate_z_pos = -22;

    CurvePopUp() { pace.curvedWhenFrozen = true; }

protected:
    virtual void strike() = 0;

private:
    bool followsSound() const { return is_sound_depended && sound_time > 0; }

    void begin() override {
        CurveAnimator::begin();
        struck = false;
        if (!is_sound_depended) return;
        sound_time = hit_sound ? hit_sound->length() : 0;
        sound_player = object->get<SoundSource>();
        if (followsSound()) sound_player->playOnce(hit_sound);
    }

    void takeStartState() override { object->setLocalScale(Vec3::one * initial_scale_factor); }

    void apply(float weight) override {
        object->setLocalScale(lerp(object->localScale(), Vec3::one * final_scale_factor, weight));
    }

    float progressPerSecond() const override { return followsSound() ? 1 / sound_time : speed; }

    void afterFrame() override {
        constexpr float strikePoint = 0.3f;
        if (followsSound() && incrementStep >= strikePoint && !std::exchange(struck, true)) strike();
    }

    bool struck = false;
};

/// After its strike it goes on as a plain pop-up.
class popup_scaling : public CurvePopUp {
public:
    popup_scaling() { pace.revealPoint = 1; }

private:
    void strike() override {
        sound_player->playOnce(hit_sound);
        showEffect(sound_end_effect, {object->position().x, object->position().y, instantiate_z_pos});
        is_sound_depended = false;
    }
};

/// Its strike takes the place of the reveal.
class popup_scaling_disable : public CurvePopUp {
public:
    float instantiate_x_pos = -22;
    float instantiate_y_pos = -22;

    popup_scaling_disable() { pace.revealPoint = 0.5f; }

private:
    void strike() override {
        once = true;
        showEffect(sound_end_effect, {instantiate_x_pos, instantiate_y_pos, instantiate_z_pos});
    }
};

COMPONENT(CurvePopUp, BASE(CurveAnimator),
          FIELDS(initial_scale_factor, final_scale_factor, is_sound_depended, hit_sound, sound_end_effect,
                 instantiate_z_pos),
          STATE(sound_player, (sound_time, "s")));
COMPONENT(popup_scaling, BASE(CurvePopUp));
COMPONENT(popup_scaling_disable, BASE(CurvePopUp), FIELDS(instantiate_x_pos, instantiate_y_pos));

} // namespace game
