/*
 * Makes the framebuffers that pictures are drawn into, and moves colour between them. A scene goes
 * into a surface's renderbuffers, which cannot be sampled; resolving blits them into its sheet,
 * whose texture can be. Both constructors and both blits change the framebuffer binding, so
 * callers must bind their target again before drawing.
 */
#include "platform/render/gl/surface.h"

#include <algorithm>

namespace platform::gl {

Sheet::Sheet(int width, int height, GLenum format) : width(width), height(height) {
    bind(spareUnit, image);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    const bool isDepth = format == GL_DEPTH_COMPONENT16;
    // Sampling then yields the result of a depth comparison instead of the depth, as shadow
    // samplers need.
    if (isDepth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image,
                           0);
}

Surface::Surface(int width, int height, int samples)
    : width(width), height(height), samples(samples), resolved(width, height) {
    // Needed because building `resolved` has just bound its own framebuffer, which would otherwise
    // receive the attachments.
    bind();
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

const Sheet& Surface::resolve() const {
    // A blit is clipped by the scissor, so one left on would copy only part of the picture.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return resolved;
}

void copy(const Sheet& from, GLuint framebuffer, int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    const GLenum filter = width == from.width ? GL_NEAREST : GL_LINEAR;
    // A height of -720 makes the target run from y = 720 to 0, which flips the picture; 720 makes
    // it run from 0 to 720.
    glBlitFramebuffer(0, 0, from.width, from.height, 0, std::max(-height, 0), width, std::max(height, 0),
                      GL_COLOR_BUFFER_BIT, filter);
}

} // namespace platform::gl
