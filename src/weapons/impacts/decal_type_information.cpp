#include "weapons/impacts/decal_manager.h"

namespace game {

COMPONENT(decalTypeInformation,
          FIELDS(impactDecalList, (impactDecalIndex, "", -2), impactDecalName, getImpactListEveryFrame,
                 parentScorchOnThisObject, showGizmo, gizmoLabelColor, impactDecalManager),
          METHODS(getImpactListInfo, updateComponent, drawGizmos));

void fillImpactNames(Ref<decalManager>& manager, List<std::string>& names) {
    if (!manager) manager = findComponent<decalManager>();
    if (!manager) return;
    names.clear();
    for (const auto& surface : manager->impactListInfo)
        names.add(surface.name);
    names.add({}); // The choice of none.
}

void decalTypeInformation::getImpactListInfo() { fillImpactNames(impactDecalManager, impactDecalList); }

void decalTypeInformation::drawGizmos() {
    if (!object->isInScene() && getImpactListEveryFrame) getImpactListInfo();
}

} // namespace game
