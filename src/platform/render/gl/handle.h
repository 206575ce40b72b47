#pragma once

#include <GLES3/gl3.h>

namespace platform::gl {

/// Owns one GL object.
template <auto generate, auto release>
class Handle {
public:
    Handle() { generate(1, &name); }
    ~Handle() { release(1, &name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Image = Handle<glGenTextures, glDeleteTextures>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The texture unit on which every shader expects each picture. Images are set up on the spare one.
enum Unit { mainUnit, emissionUnit, noiseUnit, shadowUnit, behindUnit, spareUnit };

inline void bind(Unit unit, GLuint image) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, image);
}

/// Sets how the bound image is filtered when shrunk, and what lies beyond its edges.
inline void setSampling(GLint shrinking, GLint wrapping) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

inline void setEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

} // namespace platform::gl
