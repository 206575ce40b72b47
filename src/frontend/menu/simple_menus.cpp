#include "frontend/panels.h"

namespace game {

/// A title page that leads straight to the levels.
class main_menu_canvas : public Component {
public:
    Ref<SceneObject> main_menu_panel;
    Ref<SceneObject> level_selection_panel;
    Ref<SceneObject> character_selection_panel;
    Ref<SceneObject> settings_panel;

    void continue_main_menu_title_pressed() { switchPanels(main_menu_panel, level_selection_panel); }
    // Buttons may be bound to these; they have no effect.
    void level_selected(int) {}
    void character_selected() {}
};

COMPONENT(main_menu_canvas, FIELDS(main_menu_panel, level_selection_panel, character_selection_panel, settings_panel),
          METHODS(continue_main_menu_title_pressed, level_selected, character_selected));

class homeMenu : public Component {
public:
    void confirmExit() { quitApp(); }
    void loadScene(int sceneNumber) { Scenes::load(sceneNumber); }
};

COMPONENT(homeMenu, METHODS(confirmExit, loadScene));

} // namespace game
