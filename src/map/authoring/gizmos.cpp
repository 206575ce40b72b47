/*
 * Draws debug lines, spheres and boxes for the map model: first the buildings' floors and
 * triggers, then the parts with their outline, triggers, labels and block preview. The creator's
 * pass hands over to the part's pass through forEachPart, and the part reads shared switches and
 * colours back from mapManager. The part's pass also writes state: `center` and, when the block
 * preview is drawn, current3dOffset. A part whose drawing is switched off, or whose ring check
 * fails, leaves before either is written and keeps its earlier values.
 */
#include "map/map_creator.h"
#include "map/tiles/map_tile_builder.h"
#include "platform/render/debug_draw.h"

namespace game {

// Drawing the layout while it is made. A part's drawing also works out its `center`, which play reads.

namespace {

// `from` is the floor or building that the lines start at. Null entries are skipped; the sphere
// depends on `show` alone, while the line and the box have flags of their own.
void drawTriggers(const List<Ref<SceneObject>>& triggers, Vec3 from, bool show, Color lineColor, Color sphereColor,
                  Color cubeColor, bool showLine, bool showCube) {
    if (!show) return;
    for (const Ref<SceneObject>& trigger : triggers) {
        if (!trigger) continue;
        if (showLine) DebugDraw::line(from, trigger->position(), lineColor);
        DebugDraw::sphere(trigger->position(), 0.8f, sphereColor);
        if (showCube) DebugDraw::box(Bounds::around(trigger->position(), trigger->worldScale()), cubeColor);
    }
}

} // namespace

void mapCreator::drawGizmos() {
    // This switch covers the buildings and floors only. The parts are walked below even when it is
    // off, since they test their own switches.
    if (showGizmo) {
        for (const Shared<buildingInfo>& building : buildingList) {
            const List<Shared<floorInfo>>& floors = building->buildingFloorsList;
            for (int f = 0; f < floors.size(); ++f) {
                // A floor without an object is skipped along with its triggers, and the floor
                // before it draws no link to it, so the chain shows a gap there.
                if (!floors[f]->floor) continue;
                const Vec3 here = floors[f]->floor->position();
                DebugDraw::sphere(here, 0.8f, Color::green);
                // The index is tested first so that the top floor does not read past the list:
                // with three floors, f = 2 makes 3 < 3 false.
                if (f + 1 < floors.size() && floors[f + 1]->floor)
                    DebugDraw::line(here, floors[f + 1]->floor->position(), Color::white);
                drawTriggers(floors[f]->triggerToChangeFloorList, here, showFloorTriggers, floorTriggersLineColor,
                             floorTriggersColor, floorTriggersCubesColor, showFloorTriggersLine,
                             showFloorTriggersCubes);
            }
            if (building->buildingMapParent)
                drawTriggers(building->triggerToChangeBuildingList, building->buildingMapParent->position(),
                             showBuildingTriggers, buildingTriggersLineColor, buildingTriggersColor,
                             buildingTriggersCubesColor, showBuildingTriggersLine, showBuildingTriggersCubes);
        }
    }
    forEachPart([](mapTileBuilder& part) { part.drawGizmos(); });
}

void mapTileBuilder::drawGizmos() {
    if (!showGizmo || !mapManager->showMapPartsGizmo) return;
    // The code below dereferences the vertices without a null test and divides by their number, so
    // it relies on this check.
    if (!ringIsWhole("centre")) return;
    const Color lines = mapManager->useSameLineColor ? mapManager->mapLinesColor : mapLinesColor;
    const int count = verticesPosition.size();
    Vec3 sum;
    for (int i = 0; i < count; ++i) {
        const Vec3 here = verticesPosition[i]->position();
        // The modulo closes the ring: with four vertices, i = 3 links to (3 + 1) % 4 = 0, the
        // first one.
        DebugDraw::line(here, verticesPosition[(i + 1) % count]->position(), lines);
        sum += here;
    }
    // This is the average of the vertices, not the centroid of the area, so vertices crowded on
    // one side pull it over. With x at 0, 0, 4 and 4 it is 2; a fifth vertex at 4 moves it to 2.4.
    center = sum / static_cast<float>(count);

    if (showEnabledTrigger && mapManager->showMapPartEnabledTrigger)
        for (const Ref<SceneObject>& trigger : eventTriggerList) {
            DebugDraw::box(Bounds::around(trigger->position(), trigger->worldScale()),
                           mapManager->enabledTriggerGizmoColor);
            DebugDraw::line(trigger->position(), center, Color::yellow);
        }
    if (mapManager->showMapPartsTextGizmo)
        for (const Ref<SceneObject>& label : textMeshList) {
            DebugDraw::sphere(label->position(), 0.1f, Color::red);
            DebugDraw::line(label->position(), center, Color::blue);
        }
    if (generate3dMapPartMesh && (generate3dMeshesShowGizmo || mapManager->generate3dMeshesShowGizmo)) {
        current3dOffset = Vec3::up * mapPart3dHeight;
        const Vec3 base = center + mapPart3dOffset;
        DebugDraw::line(base, base + current3dOffset, Color::white);
        DebugDraw::sphere(base, 0.2f, Color::yellow);
        DebugDraw::sphere(base + current3dOffset, 0.2f, Color::yellow);
        // Each step draws one raised edge and one upright; the lower edge is already there from
        // the outline loop.
        for (int i = 0; i < count; ++i) {
            const Vec3 here = verticesPosition[i]->position();
            DebugDraw::line(here + current3dOffset, verticesPosition[(i + 1) % count]->position() + current3dOffset,
                            lines);
            DebugDraw::line(here, here + current3dOffset, lines);
        }
    }
    DebugDraw::box(Bounds::around(center, cubeGizmoScale), mapPartMaterialColor);
}

} // namespace game
