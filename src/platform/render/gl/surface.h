#pragma once

#include "platform/render/gl/handle.h"

namespace platform::gl {

/// An image that can be drawn into and then sampled.
struct Sheet {
    Sheet(int width, int height, GLenum format = GL_RGBA8);

    const int width, height;
    Image image;
    Framebuffer framebuffer;
};

/// Colour and depth to draw a scene into, with smooth edges when it has several samples for each pixel.
class Surface {
public:
    Surface(int width, int height, int samples);

    /// Makes this the place that is drawn into.
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

    /// What has been drawn so far, bottom row first. Leaves another framebuffer bound.
    const Sheet& resolve() const;

    const int width, height, samples;
    Framebuffer framebuffer;

private:
    Renderbuffer color, depth;
    Sheet resolved;
};

/// Stretches a whole sheet over a framebuffer; a negative height turns it upside down.
void copy(const Sheet& from, GLuint framebuffer, int width, int height);

} // namespace platform::gl
