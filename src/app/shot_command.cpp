#include "app/driver.h"
#include "platform/render/window.h"

#include <fstream>

namespace platform {

DRIVER_COMMAND("shot") {
    const std::string file = words.word();
    const std::string png = Window::capture()->encodePng();
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) throw std::runtime_error("cannot write " + file);
}

} // namespace platform
