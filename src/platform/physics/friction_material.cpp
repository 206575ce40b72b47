/*
 * Lists the friction material's fields and works out one friction value for two touching surfaces.
 */
#include "platform/physics/friction_material.h"

#include "platform/data/listing.h"

namespace platform {

ASSET(FrictionMaterial, FOLDER("friction"), FIELDS((friction, "", 0), combine));
ENUM(FrictionMaterial::Combine, average, minimum, maximum);

float frictionBetween(const FrictionMaterial* one, const FrictionMaterial* other) {
    static const FrictionMaterial plain;
    const FrictionMaterial& a = one ? *one : plain;
    const FrictionMaterial& b = other ? *other : plain;
    // The enum's order is its precedence, so reordering it changes results: average at 0.6 against
    // minimum at 0.2 gives 0.2, not 0.4.
    switch (std::max(a.combine, b.combine)) {
    case FrictionMaterial::Combine::minimum: return std::min(a.friction, b.friction);
    case FrictionMaterial::Combine::maximum: return std::max(a.friction, b.friction);
    default: return (a.friction + b.friction) / 2;
    }
}

} // namespace platform
