#pragma once

#include <GLES3/gl3.h>

struct SDL_Window;

namespace platform::gl {

/// The process's one GL context: a window's, or with none when the app is headless. It is made on first use, and stays
/// to the end because textures and meshes may be released at any time.
class Context {
public:
    /// Throws std::runtime_error.
    static const Context& get();

    SDL_Window* window = nullptr;
    bool software = false; ///< The processor does the drawing.
    int maxSamples = 0;
    bool anisotropic = false;

private:
    Context();
};

} // namespace platform::gl
