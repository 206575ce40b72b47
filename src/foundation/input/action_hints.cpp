#include "foundation/input/input_manager.h"
#include "foundation/input/key_labels.h"
#include "foundation/input/player_input_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

/// Writes a line of hints into the text beside it, each after the key or pad button that its action has now, in the
/// chosen language. Under touch controls the hints stand alone: the buttons on the screen show what they do.
class ActionHints : public Component {
public:
    struct Hint {
        std::string action; ///< Of the catalogue. Without one the text stands alone.
        std::string text;
    };

    Ref<playerInputManager> playerInput;
    List<Hint> hints;

    void onFrame() override;
};

COMPONENT(ActionHints, FIELDS(playerInput, hints));
RECORD(ActionHints::Hint, FIELDS(action, text));

void ActionHints::onFrame() {
    const bool byTouch = playerInput->isUsingTouchControls();
    std::string line;
    for (const Hint& hint : hints) {
        if (!line.empty()) line += "   ·   ";
        const Key bound = byTouch ? Key::None : playerInput->getInputManager()->getBoundKey(hint.action);
        if (const std::string key = hintCaption(bound); !key.empty()) line += "[" + key + "] ";
        line += Translation::of(hint.text);
    }
    object->get<Text>()->setText(line);
}

} // namespace game
