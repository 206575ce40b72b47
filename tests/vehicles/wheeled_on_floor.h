#pragma once

#include "support/game_test.h"
#include "vehicles/skids/skids_manager.h"

namespace platform {

/// One of the garage's wheeled vehicles, as its template has it, alone on a bare floor with the scene's skid marks.
class WheeledOnFloor : public GameTest {
protected:
    /// Opens the template under the name `name` and gives the controller on its body.
    template <class Controller>
    Ref<Controller> openOnFloor(const std::string& templateName, const std::string& name) {
        openObjects(fmt::format(R"([
          {{"template": "yard/box", "name": "Floor", "position": [0, -0.5, 0], "scale": [200, 1, 200]}},
          {{"name": "Skid Marks", "components": {{"skidsManager": {{"originalMesh": "Marks"}}}},
           "children": [{{"name": "Marks"}}]}},
          {{"template": "{}", "name": "{}"}}
        ])",
                                templateName, name));
        return at(name + "/Body")->get<Controller>();
    }

    int skidMarks() const { return at("Skid Marks")->get<game::skidsManager>()->numMarks; }
};

} // namespace platform
