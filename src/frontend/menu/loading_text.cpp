/*
 * Loads a scene in the background while two bars and a percentage follow it. start_loading runs a
 * sequence that checks the load once a frame, holds it briefly when ready and then lets the new
 * scene take over. A panel that is used again must be enabled anew first, because onEnable clears
 * the flag that ends the loop.
 */
#include "common/showing.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

/// The loading panel of the menu and of the level.
class loading_text : public Component {
public:
    List<Ref<SceneObject>> objs; ///< Hidden when the panel opens.
    Ref<Text> percentage_loaded; ///< Optional.
    Ref<Image> loading_bar;
    Ref<Image> loading_bar_bg;
    bool loaded = false;
    int counter = 0; ///< Frames for which a finished load has been held.

    void start_loading(const std::string& scene) { restart(loading, load(scene)); }
    void start_loading_loaded() { start_loading(Scenes::currentName()); }
    void onlick_next_pressed() {}

    void onEnable() override {
        loaded = false;
        hideAll(objs);
    }

private:
    static constexpr float readyProgress = 0.9f;
    static constexpr int heldFrames = 15;

    Sequence load(std::string scene) {
        co_await nextFrame();
        const Shared<SceneLoad> pending = Scenes::loadInBackground(scene);
        // Activation is withheld so that the new scene cannot replace the panel before the bars
        // are full.
        pending->allowActivation = false;
        while (!pending->done && !loaded) {
            if (pending->progress != readyProgress) {
                // The bars get the raw progress, the text a rescaled one: progress 0.45 fills 0.45
                // of each bar and reads 50%.
                show(pending->progress, floorToInt(100 * clamp01(pending->progress / readyProgress)));
            } else if (counter < heldFrames) {
                ++counter;
                show(0.98f, 99);
            } else {
                loaded = true;
                // Only the bars reach the end; the text stays at 99%.
                fillBars(1);
                pending->allowActivation = true;
            }
            co_await nextFrame();
        }
    }

    void show(float fill, int percent) {
        fillBars(fill);
        if (percentage_loaded) percentage_loaded->text = fmt::format("{}%", percent);
    }

    void fillBars(float fill) {
        loading_bar->setFillAmount(fill);
        loading_bar_bg->setFillAmount(fill);
    }

    SequenceHandle loading;
};

COMPONENT(loading_text, FIELDS(objs, percentage_loaded, loading_bar, loading_bar_bg), STATE(loaded, counter),
          METHODS(start_loading, start_loading_loaded, onlick_next_pressed));

} // namespace game
