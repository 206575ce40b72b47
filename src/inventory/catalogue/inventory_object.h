#pragma once

#include "inventory/catalogue/inventory_info.h"

namespace platform {
class Button;
class RawImage;
class Text;
} // namespace platform

namespace game {

/// On a kind's object template and on a dropped object: the kind it stands for, and the examine view's zoom range.
/// Fields of view are degrees.
class inventoryObject : public Component {
public:
    Shared<inventoryInfo> inventoryObjectInfo; ///< A dropped object carries a copy of its slot's record.
    bool useZoomRange = true;
    float maxZoom = 30;     ///< The narrowest field of view the examine camera zooms in to.
    float minZoom = 100;    ///< The widest it zooms out to.
    float initialZoom = 46; ///< Where it starts.
};

/// The widget of one slot of the inventory menu.
class inventoryMenuIconElement : public Component {
public:
    Ref<Button> button;
    Ref<Text> iconName;
    Ref<Text> amount;
    Ref<RawImage> icon;
    Ref<SceneObject> pressedIcon; ///< The selection marker.
    Ref<SceneObject> combineIcon; ///< Marks a slot chosen for a combination.
    Ref<SceneObject> equipedIcon;
    Ref<SceneObject> activeSlotContent; ///< Shown while the slot holds units.
    Ref<SceneObject> emptySlotContent;  ///< Shown while it holds none.
};

} // namespace game
