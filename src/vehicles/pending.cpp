// Operations of the vehicle core, the seats and the panels that are not written yet.

#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "vehicles/panels/vehicle_interface.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

// Defines one method whose body reports its own name and returns a default value. The # operator
// turns both names into strings that join with "::", so the first entry below reports
// "vehicleHUDInfo::setControlList". For a void method, return Result() becomes return void(),
// which C++ allows. The parameters stay unnamed because the body does not use them.
#define PENDING(Class, Result, name, ...)                                                                              \
    Result Class::name(__VA_ARGS__) {                                                                                  \
        notBuilt(#Class "::" #name);                                                                                   \
        return Result();                                                                                               \
    }



// Each entry gives the class, the result type, the method name and then the parameter types, which
// must match the declaration in the header or the definition will not compile. With no types after
// the name, as for closeControlsMenu, the parameter list is empty. The macro puts nothing after
// the closing bracket, so a const method cannot be listed this way.
PENDING(vehicleHUDInfo, void, setControlList, Ref<inputActionManager>)
PENDING(vehicleHUDInfo, void, openOrCloseControlsMenu, bool)
PENDING(vehicleHUDInfo, void, closeControlsMenu)
PENDING(vehicleHUDInfo, void, setCurrentVehicleHUD, Ref<SceneObject>)
PENDING(vehicleHUDInfo, void, destroyCurrentVehicle)
PENDING(vehicleHUDInfo, void, damageCurrentVehicle, float)
PENDING(vehicleHUDInfo, void, takeEnergyCurrentVehicle, float)
PENDING(vehicleHUDInfo, void, takeFuelCurrentVehicle, float)
PENDING(vehicleHUDInfo, void, giveHealthCurrentVehicle, float)
PENDING(vehicleHUDInfo, void, giveEnergyCurrentVehicle, float)
PENDING(vehicleHUDInfo, void, giveFuelCurrentVehicle, float)
PENDING(vehicleHUDInfo, void, setInfiniteHealthCurrentVehicleState, bool)
PENDING(vehicleHUDInfo, void, setInfiniteEnergyCurrentVehicleState, bool)
PENDING(vehicleHUDInfo, void, setInfiniteFuelCurrentVehicleState, bool)
PENDING(vehicleHUDInfo, void, setInfiniteStatCurrentVehicleState, bool)
PENDING(vehicleHUDInfo, void, onStart)

PENDING(vehicleInterface, void, enableOrDisableInterface, bool)
PENDING(vehicleInterface, void, setInterfaceCanvasState, bool)
PENDING(vehicleInterface, void, checkPressedUIElememt, Ref<SceneObject>)
PENDING(vehicleInterface, void, setMoveInterfacePanelPressed, Ref<Transform>)
PENDING(vehicleInterface, void, setRotateInterfacePanelPressed, Ref<Transform>)
PENDING(vehicleInterface, void, checkInterfacePanelInfoPressed, Ref<Transform>)
PENDING(vehicleInterface, void, resetInterfacePanelInfoPressed, Ref<Transform>)
PENDING(vehicleInterface, void, addInterfaceElement)
PENDING(vehicleInterface, void, onStart)
PENDING(vehicleInterface, void, onFrame)

} // namespace game
