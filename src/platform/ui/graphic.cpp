/*
 * Lists three widget parts, with the fields and methods each makes known, at one shared order of
 * -80.
 */
#include "platform/ui/graphic.h"

namespace platform {

COMPONENT(Graphic, BASE(WidgetPart), ORDER(-80), FIELDS(color, takesHits), METHODS(setColor, setAlpha, setTakesHits));
COMPONENT(Mask, BASE(WidgetPart), ORDER(-80), FIELDS((radius, "canvas units", 0)));
COMPONENT(WidgetGroup, BASE(WidgetPart), ORDER(-80), FIELDS((alpha, "", 0, 1), takesHits, walkable), METHODS(setAlpha));

} // namespace platform
