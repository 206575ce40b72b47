#pragma once

namespace platform {

/// The theme's three voices. Each falls back to other faces for scripts that it lacks.
enum class Font { body, bold, display };

} // namespace platform
