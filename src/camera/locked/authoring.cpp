// Building and changing a set of locked cameras.

#include "camera/locked/camera_axis_components_info.h"
#include "camera/locked/locked_camera_system.h"
#include "foundation/events/event_trigger_system.h"
#include "platform/physics/collider.h"

namespace game {
namespace {

// The pose is set after parenting and is in world space, so callers can pass another node's
// position and rotation whatever the parent's own pose.
Ref<Transform> createAt(std::string name, Ref<Transform> parent, Vec3 position, Quat rotation) {
    const Ref<Transform> node = createObject(std::move(name), parent);
    node->setPose(position, rotation);
    return node;
}

/// Makes a trigger box hand `view` over through `set`.
void wireTrigger(Ref<eventTriggerSystem> trigger, Ref<SceneObject> set, const cameraAxis& view) {
    // Fills in the first event only, which the trigger must already have. The node sent is the
    // camera's cameraPosition, by which setCameraTransform recognises the view.
    trigger->eventList[0].objectToCall = set;
    trigger->eventList[0].objectToSend = view.cameraPosition;
}

// Without alsoEntry the list keeps its length and the other indices stay valid, but the entry then
// refers to a destroyed node and is left to the caller.
void removeNode(List<Ref<Transform>>& nodes, int index, bool alsoEntry) {
    destroyNow(nodes[index]);
    if (alsoEntry) nodes.removeAt(index);
}

void removeNodes(List<Ref<Transform>>& nodes) {
    // The list is emptied before the first node goes, so nothing that runs during the destruction
    // finds a dead node in it.
    for (Ref<Transform> node : std::exchange(nodes, {}))
        destroyNow(node);
}

} // namespace

void lockedCameraSystem::updateTriggers() {
    for (Shared<cameraAxis> view : allAxes())
        for (Ref<Transform> trigger : view->triggerTransform)
            if (trigger) trigger->get<eventTriggerSystem>()->dontUseDelay = true;
}

// Takes the setting as a pointer to member, so that one loop serves all the switches below. The
// list from allAxes is a new one, but it shares its records with the groups, so the writes reach
// the real cameras.
void lockedCameraSystem::setOnAllAxes(bool cameraAxis::*setting, bool state) {
    for (Shared<cameraAxis> view : allAxes())
        (*view).*setting = state;
}

void lockedCameraSystem::setAllCamerasAsPointAndClickOrFree(bool state) {
    setOnAllAxes(&cameraAxis::usePointAndClickSystem, state);
}

void lockedCameraSystem::setAllCamerasAsTankControlsOrRegular(bool state) {
    setOnAllAxes(&cameraAxis::useTankControls, state);
}

void lockedCameraSystem::setAllCamerasAsRelativeMovementsOrRegular(bool state) {
    setOnAllAxes(&cameraAxis::useRelativeMovementToLockedCamera, state);
}

void lockedCameraSystem::setAllCamerasAsChangeRootMotionEnabledOrDisabled(bool state) {
    setOnAllAxes(&cameraAxis::changeRootMotionActive, state);
}

void lockedCameraSystem::setAllCamerasAsUseRootMotionEnabledOrDisabled(bool state) {
    setOnAllAxes(&cameraAxis::useRootMotionActive, state);
}

void lockedCameraSystem::setAllCamerasAsUseClampAimDirectionEnabledOrDisabled(bool state) {
    setOnAllAxes(&cameraAxis::clampAimDirections, state);
}

void lockedCameraSystem::setGizmosState(bool state) {
    for (cameraElement& group : lockedCameraList)
        group.showGizmo = state;
}

void lockedCameraSystem::addNewCameraZone() {
    cameraElement group;
    group.name = "New Camera Zone";
    group.parentList = createObject(group.name, object);
    lockedCameraList.add(group);
}

// Works from the inside out: the cameras go while the group can still be reached by its index,
// then their parent node, then the entry. Without updateInspector the emptied entry stays and
// later groups keep their indices.
void lockedCameraSystem::removeCameraZone(int group, bool updateInspector) {
    removeAllCameraTransformElements(group);
    destroyNow(lockedCameraList[group].parentList);
    if (updateInspector) lockedCameraList.removeAt(group);
}

void lockedCameraSystem::removeAllCameraZones() {
    // Passing true is what ends the loop, since only then does the list get shorter; the next
    // group moves down to index 0.
    while (!lockedCameraList.empty())
        removeCameraZone(0, true);
}

void lockedCameraSystem::setCameraParentListName(const std::string& name, int group) {
    lockedCameraList[group].parentList->setName(name);
}

// Clones the template under the group's node, moves the template's node references into a new
// record and wires up its trigger. The list is copied before the addition, so its size is the old
// count: after two cameras the new one is Camera 3 and starts in the pose of the second.
void lockedCameraSystem::addNewCameraTransformElememnt(int group) {
    const List<Shared<cameraAxis>> axes = lockedCameraList[group].cameraTransformList;
    // Without a last camera to stand on, the new one goes to the position of the set itself,
    // unrotated.
    const Ref<Transform> last = axes.empty() || useRaycastToPlaceCameras ? nullptr : axes.last()->cameraParentTransform;
    const Ref<SceneObject> copy = clone(cameraTransformTemplate, (last ? last : object)->position(),
                                        last ? last->rotation() : Quat::identity, lockedCameraList[group].parentList);
    copy->setName(fmt::format("Locked Camera Position {}", axes.size() + 1));

    // This component only says which node of the clone is which. It is destroyed once its
    // references are in the record, so it has to be read in full first.
    const auto nodes = copy->getInChildren<cameraAxisComponentsInfo>();
    const auto view = Shared<cameraAxis>::make();
    view->name = fmt::format("Camera {}", axes.size() + 1);
    view->axis = nodes->cameraAxisInfo.axis;
    view->cameraPosition = nodes->cameraAxisInfo.cameraPosition;
    view->cameraTriggerParentTransform = nodes->cameraAxisInfo.cameraTriggerParentTransform;
    view->triggerTransform = nodes->cameraAxisInfo.triggerTransform;
    view->cameraParentTransform = nodes->cameraAxisInfo.cameraParentTransform;
    lockedCameraList[group].cameraTransformList.add(view);
    destroyNow(nodes);

    wireTrigger(copy->getInChildren<eventTriggerSystem>(), object, *view);
    copy->getInChildren<BoxCollider>()->object->setLocalScale(eventTriggerScale);
}

// Adds a camera at the end of the same group and carries over placement only: the positions of the
// main nodes, and the position and scale of each trigger. The settings stay those of a new record.
void lockedCameraSystem::duplicateLockedCamera(int group, int axis) {
    const Shared<cameraAxis> source = axisAt(group, axis);
    // The size before the addition is the index at which the new camera will land.
    const int index = lockedCameraList[group].cameraTransformList.size();
    addNewCameraTransformElememnt(group);
    const Shared<cameraAxis> copy = axisAt(group, index);

    // Parents come before their children, because moving a parent carries the children along; each
    // child is then put at its own world position.
    for (auto node : {&cameraAxis::cameraParentTransform, &cameraAxis::axis, &cameraAxis::cameraPosition,
                      &cameraAxis::cameraTriggerParentTransform})
        ((*copy).*node)->setPosition(((*source).*node)->position());
    for (int i = 0; i < source->triggerTransform.size(); ++i) {
        // The copy starts with the triggers of the template. With one there and three in the
        // source, rounds 1 and 2 each add one, so a single addition per round is enough.
        if (!copy->triggerTransform.hasIndex(i)) addCameraTrigger(group, index);
        copy->triggerTransform[i]->setPosition(source->triggerTransform[i]->position());
        copy->triggerTransform[i]->setLocalScale(source->triggerTransform[i]->localScale());
    }
}

void lockedCameraSystem::removeNewCameraTransformElememnt(int group, int axis, bool updateInspector) {
    destroyNow(axisAt(group, axis)->cameraParentTransform);
    if (updateInspector) lockedCameraList[group].cameraTransformList.removeAt(axis);
}

void lockedCameraSystem::removeAllCameraTransformElements(int group) {
    // Entries have to be removed along with the nodes here, or the list would never become empty.
    while (!lockedCameraList[group].cameraTransformList.empty())
        removeNewCameraTransformElememnt(group, 0, true);
}

// The new trigger starts exactly on the last one, with its rotation and scale, ready to be moved
// away. The first one starts at the set, unrotated and at scale one.
void lockedCameraSystem::addCameraTrigger(int group, int axis) {
    const Shared<cameraAxis> view = axisAt(group, axis);
    const Ref<Transform> last = view->triggerTransform.empty() ? nullptr : view->triggerTransform.last();
    const Ref<Transform> trigger = clone(cameraTriggerTemplate, (last ? last : object)->position(),
                                         last ? last->rotation() : Quat::identity, view->cameraTriggerParentTransform);
    trigger->setName("Camera Event Trigger");
    trigger->setLocalScale(last ? last->localScale() : Vec3::one);
    view->triggerTransform.add(trigger);
    wireTrigger(trigger->get<eventTriggerSystem>(), object, *view);
}

void lockedCameraSystem::removeCameraTrigger(int group, int axis, int trigger, bool updateInspector) {
    removeNode(axisAt(group, axis)->triggerTransform, trigger, updateInspector);
}

void lockedCameraSystem::removeAllCameraTriggers(int group, int axis) {
    removeNodes(axisAt(group, axis)->triggerTransform);
}

void lockedCameraSystem::addWaypoint(int group, int axis) {
    const Shared<cameraAxis> view = axisAt(group, axis);
    // The parent of the rail is made with the first waypoint, so cameras without a rail have no
    // such node.
    if (!view->waypointParentTransform)
        view->waypointParentTransform =
            createAt("Waypoint List Parent", view->cameraParentTransform, object->position(), object->rotation());

    // A reference, so that the addition reaches the record. The name is formed before the list
    // grows: an empty rail gets Waypoint 1.
    List<Ref<Transform>>& rail = view->waypointList;
    const Ref<Transform> last = rail.empty() || view->useRaycastToPlaceWaypoints ? nullptr : rail.last();
    rail.add(createAt(fmt::format("Waypoint {}", rail.size() + 1), view->waypointParentTransform,
                      (last ? last : object)->position(), last ? last->rotation() : Quat::identity));
}

void lockedCameraSystem::removeWaypoint(int group, int axis, int waypoint, bool updateInspector) {
    removeNode(axisAt(group, axis)->waypointList, waypoint, updateInspector);
}

void lockedCameraSystem::removeAllWaypoints(int group, int axis) { removeNodes(axisAt(group, axis)->waypointList); }

// Slips a pivot in between the camera's parent and its axis. A second call changes nothing, so the
// pivot that others already hang from is kept.
void lockedCameraSystem::addLockedCameraPivot(int group, int axis) {
    const Shared<cameraAxis> view = axisAt(group, axis);
    if (view->lockedCameraPivot) return;
    // The pivot takes over the pose of the axis, which is read before the axis is moved under it.
    view->lockedCameraPivot =
        createAt("Camera Pivot", view->cameraParentTransform, view->axis->position(), view->axis->rotation());
    view->axis->setParent(view->lockedCameraPivot);
}

// Does nothing until addLockedCameraPivot has been called, because the new nodes hang from that
// pivot: pivot, then 2.5d pivot, then look direction.
void lockedCameraSystem::addLockedCameraPivot2_5d(int group, int axis) {
    const Shared<cameraAxis> view = axisAt(group, axis);
    if (!view->lockedCameraPivot) return;
    view->pivot2_5d = createObject("2.5d Pivot", view->lockedCameraPivot);
    view->lookDirection2_5d = createObject("2.5d Look Direction", view->pivot2_5d);
}

// Needs the pivot first, as the 2.5d variant does, and builds its own pair of nodes beneath it.
void lockedCameraSystem::addLockedCameraPivotTopDown(int group, int axis) {
    const Shared<cameraAxis> view = axisAt(group, axis);
    if (!view->lockedCameraPivot) return;
    view->topDownPivot = createObject("Top Down Pivot", view->lockedCameraPivot);
    view->topDownLookDirection = createObject("Top Down Look Direction", view->topDownPivot);
}

} // namespace game
