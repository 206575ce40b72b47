// Apart from the rest because it alone is compiled with the paths of this checkout.

#include "platform/scene/app.h"

namespace platform {

std::string AppSettings::defaultContentDir() { return CONTENT_DIR; }

std::string AppSettings::defaultBakedDir() { return BAKED_DIR; }

} // namespace platform
