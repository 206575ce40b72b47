/*
 * Fills a 3D text from a text widget once at start, then only switches its visibility as players
 * enter and leave the trigger. Later changes to the widget's text are not picked up here.
 */
#include "devices/props/set_text.h"

#include "platform/physics/collider.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace game {

COMPONENT(setText, FIELDS(editingText, showGizmo), STATE(mainMeshRenderer, textMesh, text),
          METHODS(getmainMeshRendererComponent));

void setText::onStart() {
    getmainMeshRendererComponent();
    if (!textMesh) textMesh = object->get<WorldText>();
    if (!text) text = object->get<Text>();
    refreshText();
    // A sign with a trigger is read only close up.
    mainMeshRenderer->setEnabled(!object->get<Collider>());
}

void setText::getmainMeshRendererComponent() {
    if (!mainMeshRenderer) mainMeshRenderer = object->get<WorldText>();
}

void setText::refreshText() {
    // Works on a copy, so the widget keeps its bars: "Push|to open" stands as two lines.
    std::string lines = text->text;
    std::ranges::replace(lines, '|', '\n');
    textMesh->setText(lines);
}

void setText::onTriggerEnter(Ref<Collider> other) {
    if (other->object->hasTag("Player")) mainMeshRenderer->setEnabled(true);
}

void setText::onTriggerExit(Ref<Collider> other) {
    if (other->object->hasTag("Player")) mainMeshRenderer->setEnabled(false);
}

} // namespace game
