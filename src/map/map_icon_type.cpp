/*
 * Lists every field of an icon kind for the record system.
 */
#include "map/map_icon_type.h"

namespace game {

RECORD(mapIconType, FIELDS(typeName, icon, showIconPreview, enabled, useCompassIcon, compassIconTemplate, verticalOffset));

} // namespace game
