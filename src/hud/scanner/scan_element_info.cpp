#include "hud/scanner/scan_element_info.h"

#include "platform/storage/record_file.h"

namespace game {

RECORD(scanElementInfo::elementInfo, FIELDS(name, info, read, id));
COMPONENT(scanElementInfo, FIELDS(dataObject, dataSceneObject, useEventFunction, eventFunction), STATE(added),
          METHODS(scanObject, saveElement, removeELement, readDataBase));

void scanElementInfo::scanObject() { notBuilt("scanElementInfo::scanObject"); }
void scanElementInfo::saveElement() { notBuilt("scanElementInfo::saveElement"); }
void scanElementInfo::removeELement() { notBuilt("scanElementInfo::removeELement"); }
List<scanElementInfo::elementInfo> scanElementInfo::getList() {
    notBuilt("scanElementInfo::getList");
    return {};
}
void scanElementInfo::saveList(const List<elementInfo>&) { notBuilt("scanElementInfo::saveList"); }
void scanElementInfo::readDataBase() const { notBuilt("scanElementInfo::readDataBase"); }
std::string scanElementInfo::dataBasePath() { return Files::dataFolder() + "/dataBase.txt"; }

} // namespace game
