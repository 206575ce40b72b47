#pragma once

#include "game.h"
#include "platform/ui/widget.h"

namespace game {

/// The HUD's elements and their parts by name, for components that hold no reference to them.
class showGameInfoHud : public Component {
public:
    enum class elementType { Text, Slider, Panel };

    struct rectTransformInfo {
        std::string name;
        Ref<Widget> rectTransform;
        elementType hudElementyType{}; ///< A note for the designer.
    };

    struct hudElementInfo {
        std::string name;
        Ref<SceneObject> hudParent;
        List<rectTransformInfo> rectTransformList;
    };

    List<hudElementInfo> hudElements;

    /// The first such part, of any element of that name; else empty.
    Ref<SceneObject> getHudElement(const std::string& parentName, const std::string& elementName) const;
    /// In the registry's order.
    List<Ref<SceneObject>> getHudElements(const std::string& parentName, const List<std::string>& elementNames) const;
    Ref<SceneObject> getHudElementParent(const std::string& parentName) const;
};

} // namespace game
