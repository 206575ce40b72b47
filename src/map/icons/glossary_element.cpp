/*
 * Registers the legend row's component, with glossaryInfo as its state.
 */
#include "map/icons/glossary_element.h"

namespace game {

COMPONENT(glossaryElement, STATE(glossaryInfo));

} // namespace game
