/*
 * Answers questions about layers and tags from the lists in project.json. A layer's number is its
 * position in the list, so reordering the names there changes what a stored number or mask means.
 */
#include "platform/scene/project.h"

#include "platform/data/listing.h"
#include "platform/scene/layers.h"

namespace platform {

RECORD(Project, FIELDS(scenes, tags, layers));

const Project& project() {
    struct Loaded {
        Project value = loadRecord<Project>("project.json");
    };
    return appWide<Loaded>().value;
}

int layerNamed(std::string_view name) {
    return project().layers.indexWhere([&](const std::string& layer) { return layer == name; });
}

std::string layerName(int layer) { return project().layers.hasIndex(layer) ? project().layers[layer] : ""; }

bool isKnownTag(std::string_view tag) {
    return project().tags.any([&](const std::string& known) { return known == tag; });
}

// Layers 2 and 5 give 4 | 32 = 36. An unknown name has the number -1, for which only returns no
// bits, so it adds nothing.
LayerMask LayerMask::named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names)
        mask = mask | only(layerNamed(name));
    return mask;
}

} // namespace platform
