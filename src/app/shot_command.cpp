/*
 * Lets the driver save what the window shows as a PNG, throwing if the write fails, and switch the
 * debug lines.
 */
#include "app/driver.h"
#include "platform/render/debug_draw.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"

namespace platform {

DRIVER_COMMAND("shot", 1) {
    const std::string file = words.word();
    if (!Files::write(file, Window::capture()->encodePng())) throw std::runtime_error("cannot write " + file);
}

DRIVER_COMMAND("lines", 1) { DebugDraw::setShown(words.choice({"off", "on"}) == 1); }

} // namespace platform
