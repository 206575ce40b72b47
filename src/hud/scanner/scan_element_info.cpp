/*
 * Marks an object as read and keeps its entry in a file. Each change loads the whole list, alters
 * that copy and writes it back, while `added` stops the same component from appending twice.
 */
#include "hud/scanner/scan_element_info.h"

#include "platform/storage/record_file.h"

namespace game {

RECORD(scanElementInfo::elementInfo, FIELDS(name, info, read, id));
COMPONENT(scanElementInfo, FIELDS(dataObject, dataSceneObject, useEventFunction, eventFunction), STATE(added),
          METHODS(scanObject, saveElement, removeELement, readDataBase));

void scanElementInfo::scanObject() {
    dataObject.read = true;
    if (useEventFunction && (eventFunction.wiredCount() > 0 || !eventFunction.empty())) eventFunction();
}

std::string scanElementInfo::dataBasePath() { return Files::dataFolder() + "/dataBase.txt"; }

List<scanElementInfo::elementInfo> scanElementInfo::getList() {
    List<elementInfo> list;
    loadRecords(dataBasePath(), list);
    return list;
}

void scanElementInfo::saveList(const List<elementInfo>& list) { saveRecords(dataBasePath(), list); }

void scanElementInfo::saveElement() {
    if (added) return;
    List<elementInfo> list = getList();
    // With three entries in the file this one gets 4. If entry 1 of three has gone, two remain and
    // the next gets 3, a number already in use.
    dataObject.id = list.size() + 1;
    list.add(dataObject);
    saveList(list);
    added = true;
}

/// Numbers repeat once an entry has gone, so the name must match too.
void scanElementInfo::removeELement() {
    List<elementInfo> list = getList();
    const int index = list.indexWhere(
        [&](const elementInfo& entry) { return entry.id == dataObject.id && entry.name == dataObject.name; });
    if (index < 0) return;
    list.removeAt(index);
    // Lets the entry be saved again later, under a new number.
    added = false;
    dataObject.id = 0;
    saveList(list);
    readDataBase();
}

void scanElementInfo::readDataBase() const {
    for (const elementInfo& entry : getList())
        logInfo(std::to_string(entry.id) + " " + entry.info);
}

} // namespace game
