// Operations that are declared but not yet written.

#include "map/map_system.h"

namespace game {

// Each function in this list does nothing but pass its own qualified name to notBuilt. The names
// are plain strings, so renaming a method means changing its string as well.
void mapSystem::searchBuildingList() { notBuilt("mapSystem::searchBuildingList"); }
void mapSystem::checkNextFloor() { notBuilt("mapSystem::checkNextFloor"); }
void mapSystem::checkPrevoiusFloor() { notBuilt("mapSystem::checkPrevoiusFloor"); }
void mapSystem::checkNextBuilding() { notBuilt("mapSystem::checkNextBuilding"); }
void mapSystem::checkPrevoiusBuilding() { notBuilt("mapSystem::checkPrevoiusBuilding"); }
void mapSystem::updateCurrentBuilding(int) { notBuilt("mapSystem::updateCurrentBuilding"); }
void mapSystem::updateCurrentFloorNumber() { notBuilt("mapSystem::updateCurrentFloorNumber"); }
// -1 is no position in a list of floors, so the number can't be mistaken for a floor that was
// found.
int mapSystem::getClosestFloorToPlayer() { notBuilt("mapSystem::getClosestFloorToPlayer"); return -1; }
// The same answer as for an empty object; changeMapObjectIconFloorByPosition then leaves the
// record's floor number alone.
int mapSystem::getClosestFloorToMapObject(Ref<Transform>) { notBuilt("mapSystem::getClosestFloorToMapObject"); return -1; }
void mapSystem::updateCurrentFloorEnabledState() { notBuilt("mapSystem::updateCurrentFloorEnabledState"); }
void mapSystem::updateCurrentBuildingEnabledState() { notBuilt("mapSystem::updateCurrentBuildingEnabledState"); }
// The argument is the wanted state, not a toggle. The two callers below build the toggle by
// passing the opposite of mapOpened.
void mapSystem::openOrCloseMap(bool) { notBuilt("mapSystem::openOrCloseMap"); }
void mapSystem::inputOpenOrCloseMapMenu() { notBuilt("mapSystem::inputOpenOrCloseMapMenu"); }
void mapSystem::openOrCLoseMapFromTouch() { notBuilt("mapSystem::openOrCLoseMapFromTouch"); }
void mapSystem::inputNextFloor() { notBuilt("mapSystem::inputNextFloor"); }
void mapSystem::inputPreviousFloor() { notBuilt("mapSystem::inputPreviousFloor"); }
void mapSystem::enableOrDisableMapRotation(Ref<Slider>) { notBuilt("mapSystem::enableOrDisableMapRotation"); }
void mapSystem::setNewObjectToFollow(Ref<SceneObject>) { notBuilt("mapSystem::setNewObjectToFollow"); }
// followWhileClosed moves the camera toward whatever this returns, and setMapOrientation puts the
// camera there at once.
Vec3 mapSystem::getCameraPosition() const { notBuilt("mapSystem::getCameraPosition"); return {}; }
// The integer stands for a value of mapCameraMovement.
void mapSystem::setMapOrientation(int, Ref<Transform>) { notBuilt("mapSystem::setMapOrientation"); }
void mapSystem::addNewMapCreator() { notBuilt("mapSystem::addNewMapCreator"); }
void mapSystem::addPlayerMapSystemToMapCreator() { notBuilt("mapSystem::addPlayerMapSystemToMapCreator"); }
void mapSystem::updateEditorMapInfo() { notBuilt("mapSystem::updateEditorMapInfo"); }
void mapSystem::getEditorBuildingList() { notBuilt("mapSystem::getEditorBuildingList"); }
void mapSystem::getEditorFloorList() { notBuilt("mapSystem::getEditorFloorList"); }
void mapSystem::getEditorMapPartList() { notBuilt("mapSystem::getEditorMapPartList"); }
void mapSystem::assignMapWindowBorder() { notBuilt("mapSystem::assignMapWindowBorder"); }
// The parameters are unnamed because they aren't used. In order, the leading flags are visible in
// all buildings, visible on all floors and calculate the floor at the start. Neighbours of the
// same type can be swapped in a call without the compiler objecting.
void mapSystem::addMapObject(bool, bool, bool, Ref<SceneObject>, const std::string&, int, int, float, float, float, float, float, int, bool, bool, bool, Ref<SceneObject>) { notBuilt("mapSystem::addMapObject"); }
// The flag marks a path element, whose removal leaves the marker on screen untouched.
void mapSystem::removeMapObject(Ref<SceneObject>, bool) { notBuilt("mapSystem::removeMapObject"); }
void mapSystem::enableOrDisableSingleMapIconByID(int, bool) { notBuilt("mapSystem::enableOrDisableSingleMapIconByID"); }
// The integers are building, part and floor, in that order, with the part before the floor.
void mapSystem::enableOrDisableSingleMapIconByMapPartIndex(int, int, int, bool) { notBuilt("mapSystem::enableOrDisableSingleMapIconByMapPartIndex"); }
void mapSystem::changeMapObjectIconFloor(Ref<SceneObject>, int) { notBuilt("mapSystem::changeMapObjectIconFloor"); }
void mapSystem::changeMapObjectIconFloorByPosition(Ref<SceneObject>) { notBuilt("mapSystem::changeMapObjectIconFloorByPosition"); }
// Here the order is building, then floor, and both are positions in the lists, not floor numbers.
void mapSystem::setnewBuilingAndFloorIndexToMapObject(Shared<mapSystem::mapObjectInfo>, int, int) { notBuilt("mapSystem::setnewBuilingAndFloorIndexToMapObject"); }
// -1 means an unknown type, on which addMapObject warns and gives no icon.
int mapSystem::getIconTypeIndexByName(const std::string&) const { notBuilt("mapSystem::getIconTypeIndexByName"); return -1; }
void mapSystem::checkEventOnChangeFloorForMapObjectInformation() { notBuilt("mapSystem::checkEventOnChangeFloorForMapObjectInformation"); }
// addMapObject calls this only once the record has its icon, and ignores the result.
Ref<SceneObject> mapSystem::addMapTextIcon(Shared<mapSystem::mapObjectInfo>) { notBuilt("mapSystem::addMapTextIcon"); return {}; }
void mapSystem::getMapObjectInfo(int) { notBuilt("mapSystem::getMapObjectInfo"); }
// Called while the map opens, before control passes from the player to the map.
void mapSystem::removeMapObjectInfo() { notBuilt("mapSystem::removeMapObjectInfo"); }
void mapSystem::checkCurrentIconPressed(bool, Ref<Transform>) { notBuilt("mapSystem::checkCurrentIconPressed"); }
// Belongs before any destruction of a map icon, since the marker for the pressed icon may be
// attached to it and would be destroyed too.
void mapSystem::checkCurrentMapIconPressedParent() { notBuilt("mapSystem::checkCurrentMapIconPressedParent"); }
void mapSystem::setMapSceneObjectState(Ref<SceneObject>, bool) { notBuilt("mapSystem::setMapSceneObjectState"); }
void mapSystem::disableButtons() { notBuilt("mapSystem::disableButtons"); }
void mapSystem::enableOrDisableTextInIcons(Ref<Slider>) { notBuilt("mapSystem::enableOrDisableTextInIcons"); }
// Closing the map calls this with false, provided the index is enabled.
void mapSystem::showOrHideMapIndexWindow(bool) { notBuilt("mapSystem::showOrHideMapIndexWindow"); }
void mapSystem::changeMapIndexWindowState() { notBuilt("mapSystem::changeMapIndexWindowState"); }
void mapSystem::enableOrDisableAllMapIconType(Ref<Slider>) { notBuilt("mapSystem::enableOrDisableAllMapIconType"); }
void mapSystem::enableOrDisableMapIconType(Ref<Slider>) { notBuilt("mapSystem::enableOrDisableMapIconType"); }
void mapSystem::enableOrDisableMapIconTypeByName(bool, const std::string&) { notBuilt("mapSystem::enableOrDisableMapIconTypeByName"); }
// giveCompassIcon passes the object, its cloned icon, the vertical offset and true, and keeps the
// result in the record. The icon is later destroyed through that result.
Shared<mapSystem::compassIconInfo> mapSystem::addCompassIcon(Ref<SceneObject>, Ref<SceneObject>, float, bool) { notBuilt("mapSystem::addCompassIcon"); return {}; }
void mapSystem::checkCompassIcon(int) { notBuilt("mapSystem::checkCompassIcon"); }
void mapSystem::setCompassInitialState() { notBuilt("mapSystem::setCompassInitialState"); }
void mapSystem::updateCompassIcons() { notBuilt("mapSystem::updateCompassIcons"); }
void mapSystem::placeMark() { notBuilt("mapSystem::placeMark"); }
void mapSystem::removeMark() { notBuilt("mapSystem::removeMark"); }
void mapSystem::inputZoomIn() { notBuilt("mapSystem::inputZoomIn"); }
void mapSystem::inputZoomOut() { notBuilt("mapSystem::inputZoomOut"); }
void mapSystem::setZoomByScrollBar(Ref<ScrollBar>) { notBuilt("mapSystem::setZoomByScrollBar"); }
// Opening the map passes zoomWhenOpen and closing it passes zoomWhenClose.
void mapSystem::setCameraSize(float) { notBuilt("mapSystem::setCameraSize"); }
void mapSystem::assignMapCameraOrthographicValue(float) { notBuilt("mapSystem::assignMapCameraOrthographicValue"); }
void mapSystem::assignMapCameraFovValue(float) { notBuilt("mapSystem::assignMapCameraFovValue"); }
void mapSystem::recenterCameraPosition() { notBuilt("mapSystem::recenterCameraPosition"); }
void mapSystem::set2dOr3ddMapView(bool) { notBuilt("mapSystem::set2dOr3ddMapView"); }
// openOrCloseMap calls this in both directions, before the window starts to move and before the
// zoom is set.
void mapSystem::setQuick2dMap() { notBuilt("mapSystem::setQuick2dMap"); }
void mapSystem::BlendToMatrix(Mat4, float) { notBuilt("mapSystem::BlendToMatrix"); }
void mapSystem::resetCameraPivotRotation(Vec3, Vec3, bool) { notBuilt("mapSystem::resetCameraPivotRotation"); }
void mapSystem::resetMapCamera3dValues() { notBuilt("mapSystem::resetMapCamera3dValues"); }
// When the building changes outside the 2D view, this is called with false before the index moves
// and with true once the new building is in place.
void mapSystem::enableOrDisableAllFloorsFoundMapIcon(bool) { notBuilt("mapSystem::enableOrDisableAllFloorsFoundMapIcon"); }
// The braces return a value-initialized matrix, not a blend of the two arguments.
Mat4 mapSystem::MatrixLerp(const Mat4&, const Mat4&, float) { notBuilt("mapSystem::MatrixLerp"); return {}; }
void mapSystem::activateQuickTravel() { notBuilt("mapSystem::activateQuickTravel"); }

} // namespace game
