#include "foundation/input/action_hints.h"

#include "common/references.h"
#include "foundation/input/key_labels.h"
#include "foundation/input/player_input_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

COMPONENT(ActionHints, FIELDS(playerInput, hints));
RECORD(ActionHints::Hint, FIELDS(action, text));

void ActionHints::onStart() { fillFromScene(playerInput); }

void ActionHints::onFrame() {
    std::string line;
    for (const Hint& hint : hints) {
        if (!line.empty()) line += "   ·   ";
        if (const std::string key = hintCaption(playerInput->getShownKey(hint.action)); !key.empty())
            line += "[" + key + "] ";
        line += Translation::of(hint.text);
    }
    object->get<Text>()->setText(line);
}

} // namespace game
