#pragma once

#include "game.h"
#include "platform/ui/widget.h"

namespace game {

/// One kind of map icon. Registrations name their kind by `typeName`, compared exactly.
struct mapIconType {
    std::string typeName;
    Ref<Widget> icon; ///< Template of the map icon; its raw image gives the legend its picture and colour.
    bool showIconPreview = false;
    bool enabled = false;
    bool useCompassIcon = false; ///< Objects of this kind also get an icon on the compass strip.
    Ref<SceneObject> compassIconTemplate;
    float verticalOffset = 0; ///< Of that compass icon on the strip, in canvas units.
};

} // namespace game
