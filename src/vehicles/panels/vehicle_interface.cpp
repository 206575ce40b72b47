#include "vehicles/panels/vehicle_interface.h"

#include "foundation/input/player_input_manager.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

RECORD(vehicleInterface::interfaceElement,
       FIELDS(Name, uiElement, eventToCall, eventSendValues, containsAmount, containsRange, range, currentAmountValue,
              containsBool, disableWhenVehicleOff, currentBoolValue, setValueOnText, valuetText, useCustomValueOnText,
              boolActiveCustomText, boolNoActiveCustomText, eventToCallAmount, eventToCallBool),
       STATE(originalBoolValue));
RECORD(vehicleInterface::interfacePanelInfo, FIELDS(Name, uiRectTransform, panelParent),
       STATE(originalPosition, originalRotation));

COMPONENT(vehicleInterface,
          FIELDS(interfaceCanBeEnabled, vehicle, interfaceCanvas, interfaceElementList, useInterfacePanelInfoList,
                 HUDManager, interfacePanelParent, movePanelSpeed, (rotatePanelSpeed, "degrees"),
                 interfacePanelInfoList),
          STATE(interfaceEnabled, startInitialized, playerInput, axisValues, currentInterfacePanelSelected,
                interfacePanelSelected, movingPanel, rotatingPanel),
          METHODS(enableOrDisableInterface, setInterfaceCanvasState, checkPressedUIElememt,
                  setMoveInterfacePanelPressed, setRotateInterfacePanelPressed, checkInterfacePanelInfoPressed,
                  resetInterfacePanelInfoPressed, addInterfaceElement, updateComponent));

} // namespace game
