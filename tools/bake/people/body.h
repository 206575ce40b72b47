#pragma once

#include "people/painted_mesh.h"

namespace bake::people {

struct Body {
    PaintedMesh head; ///< Everything that only the head bone moves.
    PaintedMesh body;
};

/// Builds a person from a recipe that picks items of the wardrobe and gives them a build and a palette.
Body makeBody(const Json& recipe, const Json& wardrobe);

} // namespace bake::people
