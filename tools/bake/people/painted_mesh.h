#pragma once

#include "core/model.h"
#include "people/loft.h"
#include "people/paint.h"

namespace bake::people {

struct PaintedPart {
    Loft loft;
    vec3 colour;
    std::vector<Paint> paints;
};

/// One skinned mesh with the square picture that colours it.
struct PaintedMesh {
    Primitive shape;
    Image picture;
};

/// Joins the parts into one mesh, unrolls each onto a patch of the picture and paints it there.
PaintedMesh makePaintedMesh(const std::vector<PaintedPart>& parts, int pictureSize);

} // namespace bake::people
