#pragma once

#include "game.h"

namespace game {

/// What the scan visor reads on an object, and its entry in the scanned-entry list, a file in the player's data
/// folder that only grows by what scenes wire here. The file is written whole through a temporary; one that cannot be
/// read whole is set aside with a warning and counts as empty.
class scanElementInfo : public Component {
public:
    /// One entry, as the file keeps it.
    struct elementInfo {
        std::string name;
        std::string info;
        bool read = false; ///< Scanned to the end.
        int id = 0;        ///< The number of entries in the file when it was added, plus one.
    };

    // Settings.
    elementInfo dataObject;
    Ref<SceneObject> dataSceneObject; ///< Whose health or vehicle the weak-spot scanner examines.
    bool useEventFunction = false;
    EventList eventFunction; ///< When the object is read.

    // Kept by the code.
    bool added = false; ///< Its entry is in the file.

    /// Marks it read and runs its event.
    void scanObject();
    bool isScanned() const { return dataObject.read; }

    // The entry list, wired by scenes.

    /// Appends this entry once, numbered after those in the file.
    void saveElement();
    /// Takes this entry out of the file: the one of the same number and name.
    void removeELement();
    /// The file's entries; none when it is missing or damaged.
    static List<elementInfo> getList();
    static void saveList(const List<elementInfo>& list);
    /// Logs each entry's number and text.
    void readDataBase() const;
    /// The file's path.
    static std::string dataBasePath();
};

} // namespace game
