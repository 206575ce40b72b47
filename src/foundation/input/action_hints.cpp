/*
 * Composes the whole line anew each frame from the current user's bindings and the translated
 * texts, so that nothing has to tell it of a rebind.
 */
#include "foundation/input/action_hints.h"

#include "common/references.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/input/key_labels.h"
#include "foundation/input/player_input_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

COMPONENT(ActionHints, FIELDS(playerInput, device, hints));
RECORD(ActionHints::Hint, FIELDS(action, text));

void ActionHints::onStart() { fillFromScene(playerInput); }

void ActionHints::onFrame() {
    const Ref<playerInputManager> user = device ? device->getCurrentPlayerInput() : nullptr;
    const Ref<playerInputManager> shown = user ? user : playerInput;
    std::string line;
    for (const Hint& hint : hints) {
        if (!line.empty()) line += "   ·   ";
        // An empty caption drops the brackets as well: with keys E and F the line reads "[E] Open
        // ·   [F] Close", without them "Open   ·   Close".
        if (const std::string key = hintCaption(shown->getShownKey(hint.action)); !key.empty())
            line += "[" + key + "] ";
        line += Translation::of(hint.text);
    }
    object->get<Text>()->setText(line);
}

} // namespace game
