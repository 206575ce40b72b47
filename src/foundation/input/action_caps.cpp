#include "common/references.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/player_input_manager.h"
#include "platform/ui/shortcut.h"

namespace game {

/// Keeps the key caps of the `Shortcut` beside it on the bindings of the player's actions that do what the widget
/// does, so that they follow a rebind. Whether the caps also press the widget stays the `Shortcut`'s to say.
class ActionCaps : public Component {
public:
    /// Without one, the scene's first player's.
    Ref<playerInputManager> playerInput;
    /// For a widget that a device shows: while a player uses it, his bindings in place of `playerInput`'s.
    Ref<electronicDevice> device;
    std::string keyAction; ///< Whose key the cap shows; without one, the `Shortcut`'s own key stays.
    /// Whose pad button the cap shows while a pad is in use; the same without one. None for a player who has the
    /// keyboard alone.
    std::string padAction;

    void onStart() override { fillFromScene(playerInput); }
    void onFrame() override;
};

COMPONENT(ActionCaps, FIELDS(playerInput, device, keyAction, padAction));

// Every frame, as a rebind may come from the menu, from a loaded bindings file or from code.
void ActionCaps::onFrame() {
    const Ref<playerInputManager> user = device ? device->getCurrentPlayerInput() : nullptr;
    const Ref<playerInputManager> shown = user ? user : playerInput;
    const Ref<inputManager> catalogue = shown->getInputManager();
    const Ref<Shortcut> shortcut = object->get<Shortcut>();
    if (!keyAction.empty()) shortcut->key = catalogue->getBinding(keyAction).key;
    if (padAction.empty()) return;
    shortcut->pad = shown->useOnlyKeyboard ? Key::None : catalogue->getBinding(padAction).pad;
}

} // namespace game
