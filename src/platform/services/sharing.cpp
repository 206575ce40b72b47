/*
 * Maps a configured name to a function that shares a text; the one known name copies it to the
 * clipboard, and the heading and subject go only to the log.
 */
#include "platform/services/sharing.h"

#include "platform/input/input.h"
#include "platform/scene/log.h"

namespace platform {
namespace {

void shareByClipboard(const std::string& heading, const std::string& subject, const std::string& text) {
    Input::setClipboard(text);
    logInfo(fmt::format("Copied to the clipboard for sharing: {}, {}", heading, subject));
}

} // namespace

SharePlugin findSharePlugin(const std::string& name) { return name == "clipboard" ? shareByClipboard : nullptr; }

} // namespace platform
