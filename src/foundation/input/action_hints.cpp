#include "foundation/input/player_input_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

/// Writes a line of hints into the text beside it, each after the key or pad button that its action has now, in the
/// chosen language.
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
    std::string line;
    for (const Hint& hint : hints) {
        if (!line.empty()) line += "   ·   ";
        if (!hint.action.empty()) line += "[" + playerInput->getButtonKey(hint.action) + "] ";
        line += Translation::of(hint.text);
    }
    object->get<Text>()->setText(line);
}

} // namespace game
