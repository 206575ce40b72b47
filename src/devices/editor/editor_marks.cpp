#include "devices/editor/editor_marks.h"

#include "platform/render/debug_draw.h"

namespace game {

RECORD(HelpAttribute, FIELDS(text));

COMPONENT(draw_gizmos, FIELDS(color, (radius, "m", 0)));

/// Debug lines draw only while gizmos are shown, as in the editor.
void draw_gizmos::onFrame() { DebugDraw::sphere(object->position(), radius, color); }

} // namespace game
