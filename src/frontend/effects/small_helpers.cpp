/*
 * Holds independent components for small jobs: a timed press blocker, a label with a randomly
 * picked text, an object kept across scene changes and a frame rate display. They share no state
 * and do not call each other.
 */
#include "frontend/settings/language_changer_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

/// Counts down in real time, swallowing presses, and then hides.
class timer_counter : public Component {
public:
    float total_time = 5; ///< Seconds left.
    float end_time = 0;
    float max_time = 0;
    Ref<Image> filling_image;
    Ref<Text> counter_text;

    void onEnable() override {
        max_time = total_time;
        // The time left is worked out from this deadline in each frame, so a frozen game clock
        // does not stop the countdown.
        end_time = Clock::realNow() + total_time;
        filling_image = object->get<Image>();
        object->getOrAdd<Button>();
    }

    void onFrame() override {
        // Tested before the update, so the frame that reaches zero is still drawn and the object
        // hides on the next one.
        if (total_time <= 0) return object->setActive(false);
        total_time = end_time - Clock::realNow();
        filling_image->setFillAmount(total_time / max_time);
        // Whole minutes are dropped: 75 seconds left shows 15.
        counter_text->text = std::to_string(std::lround(std::fmod(total_time, 60.0f)));
    }

    // onEnable takes the full length from total_time, so it must be put back here, or the next
    // showing would start from what was left.
    void onDisable() override { total_time = max_time; }
};

COMPONENT(timer_counter, FIELDS((max_time, "s", 0), filling_image, counter_text),
          STATE((total_time, "s"), (end_time, "s")));

class show_random_texts : public Component {
public:
    List<std::string> texts;
    Ref<Text> my_text;
    int random_number = 0;

    void onStart() override {
        my_text = object->get<Text>();
        if (!my_text || texts.empty()) return;
        random_number = Random().index(0, texts.size());
        my_text->text = translated(texts[random_number]);
    }
};

COMPONENT(show_random_texts, FIELDS(texts), STATE(my_text, random_number));

/// The first one created outlives its scene; later ones remove themselves.
class infinite_object : public Component {
public:
    void onCreate() override {
        // The flag belongs to the app, not to the object, so a copy created later finds it already
        // set.
        if (std::exchange(appWide<ClassWide>().objCreated, true))
            destroy(object);
        else
            Scenes::keep(object);
    }

private:
    struct ClassWide {
        bool objCreated = false;
    };
};

COMPONENT(infinite_object);

/// Shows the frame rate on its object's text, in debug builds.
class HUDFPS : public Component {
public:
    float updateInterval = 1; ///< Seconds.
    float accum = 0;
    int frames = 0;
    float timeleft = 0;

    void onStart() override {
        if (!debugBuild) object->get<Text>()->setEnabled(false);
        timeleft = updateInterval;
    }

    void onFrame() override {
        if (Clock::scale() <= 0 || Clock::frameTime() <= 0) return;
        timeleft -= Clock::frameTime();
        // At scale 0.5 and a frame time of 0.01 this adds 50. Frozen frames were skipped above,
        // which also keeps the divisor from being zero.
        accum += Clock::scale() / Clock::frameTime();
        ++frames;
        if (timeleft > 0) return;
        if (debugBuild) show(accum / frames);
        timeleft = updateInterval;
        accum = 0;
        frames = 0;
    }

private:
    void show(float fps) {
        Text& label = *object->get<Text>();
        label.text = fmt::format("{:.2f} FPS", fps);
        label.color = fps < 30 ? Color::yellow : Color::green;
    }
};

COMPONENT(HUDFPS, FIELDS((updateInterval, "s", 0)), STATE(accum, frames, timeleft));

} // namespace game
