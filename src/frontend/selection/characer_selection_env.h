#pragma once

#include "common/showing.h"
#include "game.h"

namespace game {

/// The stand on which characters are previewed. Its object is tagged "characters".
class characer_selection_env : public Component {
public:
    List<Ref<SceneObject>> characters; ///< By character number.

    static Ref<characer_selection_env> find() { return findWithTag("characters")->get<characer_selection_env>(); }

    void make_charater_on(int id) { showOnly(characters, id); }
    void make_allcharater_off() { hideAll(characters); }
};

} // namespace game
