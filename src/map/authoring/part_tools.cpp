/*
 * Adds, removes and names the scene objects that make up a part: its vertices, reveal triggers and
 * labels, and sets the part's own name and colour. The lists mirror the scene, so a removal
 * destroys the object and drops its entry together. Vertices hang straight under the part, whereas
 * triggers and labels have a parent object that is destroyed once their list is empty.
 */
#include "foundation/events/event_trigger_system.h"
#include "map/map_creator.h"
#include "map/tiles/map_tile_builder.h"
#include "platform/physics/collider.h"

namespace game {

// Laying out one part: its vertices, reveal triggers, labels and name.

namespace {

std::string threeDigits(int number) { return fmt::format("{:03}", number); }

// Entries whose object is already gone are skipped, and the clearing drops them with the rest.
void destroyAll(List<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& each : objects)
        if (each) destroyNow(each);
    objects.clear();
}

// The parent comes by reference so that the owner's field is cleared too; addEventTriggerToActive
// then finds it missing and makes a new one.
void destroyParentOfNone(const List<Ref<SceneObject>>& objects, Ref<SceneObject>& parent) {
    if (!objects.empty() || !parent) return;
    destroyNow(parent);
    parent = nullptr;
}

} // namespace

void mapTileBuilder::addNewVertex(int insertIndex) {
    // The added 1 keeps a new vertex off the one it follows when the offset is zero: an offset of
    // (0, 0) gives a step of (1, 1, 0).
    const Vec3 step{newPositionOffset.x + 1, newPositionOffset.y + 1, 0};
    const Ref<Transform> vertex = newChild(threeDigits(verticesPosition.size() + 1), object);
    if (!verticesPosition.empty()) vertex->setLocalPosition(verticesPosition.last()->localPosition() + step);
    // A negative index means append: the vertex keeps the place reckoned from the last one, and
    // its name from the count, such as 003 for the third.
    if (insertIndex < 0) {
        verticesPosition.add(vertex);
        return;
    }
    // An insert reckons the position again from the chosen vertex, then keeps list order, sibling
    // order and names in step. Inserting after index 1 of four puts the new vertex at index 2 as
    // 003, and the former 003 becomes 004.
    const Ref<Transform> before = verticesPosition[insertIndex];
    vertex->setLocalPosition(before->localPosition() + step);
    verticesPosition.insert(insertIndex + 1, vertex);
    vertex->setSiblingIndex(before->siblingIndex() + 1);
    renameAllVertex();
}

void mapTileBuilder::renameAllVertex() {
    for (int i = 0; i < verticesPosition.size(); ++i)
        if (verticesPosition[i]) verticesPosition[i]->setName(threeDigits(i + 1));
}

void mapTileBuilder::removeVertex(int vertexIndex) {
    if (verticesPosition[vertexIndex]) destroyNow(verticesPosition[vertexIndex]);
    verticesPosition.removeAt(vertexIndex);
}

void mapTileBuilder::removeAllVertex() { destroyAll(verticesPosition); }

void mapTileBuilder::addEventTriggerToActive() {
    if (eventTriggerList.empty() || !eventTriggerParent) eventTriggerParent = newChild("Triggers Parent", object);
    mapPartEnabled = false;

    // An object tagged "Player" walking in reveals the part. With no editor view to cast from, a new box always
    // starts at the part's origin.
    const Ref<SceneObject> trigger =
        newChild(fmt::format("Map Part Enabled Trigger {}", eventTriggerList.size() + 1), eventTriggerParent);
    trigger->add<BoxCollider>()->setTrigger(true);
    trigger->add<eventTriggerSystem>()->setSimpleFunctionByTag("enableMapPart", object, "Player");
    trigger->setRotation(Quat::identity);
    // A zero scale counts as not set, and the box keeps the scale it was made with.
    if (mapManager->mapPartEnabledTriggerScale != Vec3::zero)
        trigger->setLocalScale(mapManager->mapPartEnabledTriggerScale);
    trigger->setLayer(layerNamed("Ignore Raycast"));
    eventTriggerList.add(trigger);
}

void mapTileBuilder::removeEventTrigger(int triggerIndex) {
    if (eventTriggerList[triggerIndex]) destroyNow(eventTriggerList[triggerIndex]);
    eventTriggerList.removeAt(triggerIndex);
    // This must follow the removal, because the parent is destroyed only when the list is found
    // empty.
    destroyParentOfNone(eventTriggerList, eventTriggerParent);
}

void mapTileBuilder::removeAllEventTriggers() {
    destroyAll(eventTriggerList);
    destroyParentOfNone(eventTriggerList, eventTriggerParent);
}

void mapTileBuilder::removeTextMesh(int labelIndex) {
    if (textMeshList[labelIndex]) destroyNow(textMeshList[labelIndex]);
    textMeshList.removeAt(labelIndex);
    destroyParentOfNone(textMeshList, textMeshParent);
}

void mapTileBuilder::removeAllTextMesh() {
    destroyAll(textMeshList);
    destroyParentOfNone(textMeshList, textMeshParent);
}

void mapTileBuilder::setInternalName(const std::string& name) {
    internalName = name;
    renameMapPart();
}

void mapTileBuilder::renameMapPart() {
    // An internal name of "003" with the part name "Hall" gives "003 (Hall)"; without a part name
    // it is just "003".
    object->setName(mapPartName.empty() ? internalName : internalName + " (" + mapPartName + ")");
}

void mapTileBuilder::setRandomMapPartColor() {
    const float red = Random().value();
    const float green = Random().value();
    const float blue = Random().value();
    mapPartMaterialColor = Color{red, green, blue, 1};
}

} // namespace game
