#pragma once

#include "game.h"

namespace platform {
class Text;
class WorldText;
} // namespace platform

namespace game {

/// A sign in the world: its text widget's words, with "|" for a line break, stand as 3D text. With a trigger it is
/// read only close up: it shows while a "Player" collider is inside.
class setText : public Component {
public:
    bool editingText = false; ///< In the editor: show the text while editing it.
    bool showGizmo = false;

    /// The 3D text draws itself, so the renderer that is shown and hidden is that text.
    Ref<WorldText> mainMeshRenderer;
    Ref<WorldText> textMesh;
    Ref<Text> text; ///< The sign's source text.

    void getmainMeshRendererComponent();

    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void refreshText();
};

} // namespace game
