#include "inventory/manager/inventory_manager.h"

#include "inventory/catalogue/inventory_object.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

CONCERN(inventoryManager,
        FIELDS(inventoryPanel, currentObjectName, currentObjectInfo, objectImage, equipButton, unequipButton,
               useButtonImage, equipButtonImage, unequipButtonImage, dropButtonImage, combineButtonImage,
               examineButtonImage, discardButtonImage, dropAllUnitsObjectButtonImage, buttonUsable, buttonNotUsable,
               inventorySlotsScrollbar, inventoryObjectInforScrollbar, examineObjectPanel, examineObjectName,
               examineObjectDescription, takeObjectInExaminePanelButton, inventoryCamera, lookObjectsPosition,
               (rotationSpeed, "degrees", 0), (zoomSpeed, "degrees/s", 0), (maxZoomValue, "degrees", 0, 179),
               (minZoomValue, "degrees", 0, 179), (extraCameraFovOnExamineObjects, "degrees"),
               (distanceToPlaceObjectInCamera, "m"), (placeObjectInCameraSpeed, "m/s", 0),
               (numberOfRotationsObjectInCamera, "", 0), (placeObjectInCameraRotationSpeed, "s", 0), useBlurUIPanel,
               examineObjectBeforeStoreEnabled, emptyInventoryTemplate),
        STATE(inventoryOpened, examiningObject, currentInventoryObject, currentInventoryObjectManager, objectInCamera,
              enableRotation, zoomingIn, zoomingOut, axisValues, originalFov, currentMaxZoomValue,
              currentMinZoomValue, currentPickupObject));

} // namespace game
