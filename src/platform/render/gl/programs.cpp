/*
 * Builds shader programs on demand, one for each pair of stage and feature bits. A request first
 * looks in the map; on a miss, the chosen bits become macros in front of the stage's two sources,
 * which are compiled, linked and given their texture units. The resulting program is stored with
 * its uniform locations and made current. A shader that fails to build throws with the driver's
 * message.
 */
#include "platform/render/gl/programs.h"

#include <stdexcept>
#include <string>

namespace platform::gl {
namespace {

// The include is expanded in place as the initialiser, so the included file has to be a C++ string
// literal and not bare GLSL. The same goes for those below.
const char* const common =
#include "shaders/common.glsl"
    ;
const char* const surfaceVertex =
#include "shaders/surface_vertex.glsl"
    ;
const char* const surfaceFragment =
#include "shaders/surface_fragment.glsl"
    ;
const char* const screenVertex =
#include "shaders/screen_vertex.glsl"
    ;
const char* const skyFragment =
#include "shaders/sky_fragment.glsl"
    ;
const char* const blurFragment =
#include "shaders/blur_fragment.glsl"
    ;
const char* const shrinkFragment =
#include "shaders/shrink_fragment.glsl"
    ;
const char* const finishFragment =
#include "shaders/finish_fragment.glsl"
    ;
const char* const flatVertex =
#include "shaders/flat_vertex.glsl"
    ;
const char* const flatFragment =
#include "shaders/flat_fragment.glsl"
    ;

/// The vertex and fragment shader of each Stage.
const std::pair<const char*, const char*> sources[] = {
    {surfaceVertex, surfaceFragment}, {screenVertex, skyFragment},  {flatVertex, flatFragment},
    {screenVertex, shrinkFragment},   {screenVertex, blurFragment}, {screenVertex, finishFragment}};

// The macro names are a contract with the shader sources: one renamed on a single side quietly
// turns its feature off, as an undefined macro is no error in #ifdef.
constexpr std::pair<Feature, const char*> macros[] = {{skinned, "SKINNED"},
                                                      {textured, "TEXTURED"},
                                                      {emissionMapped, "EMISSION_MAP"},
                                                      {cutOut, "CUTOUT"},
                                                      {twoSided, "TWO_SIDED"},
                                                      {glossy, "GLOSSY"},
                                                      {shadowed, "SHADOWED"},
                                                      {lamplit, "LAMPS"},
                                                      {toon, "TOON"},
                                                      {unlit, "UNLIT"},
                                                      {dissolving, "DISSOLVE"},
                                                      {rimmed, "RIM"},
                                                      {hull, "HULL"},
                                                      {depthOnly, "DEPTH"},
                                                      {blended, "BLENDED"},
                                                      {additive, "ADDITIVE"},
                                                      {blurred, "BLURRED"},
                                                      {dotted, "DOTTED"},
                                                      {worldTiled, "WORLD_TILED"},
                                                      {glowOnly, "GLOW_ONLY"},
                                                      {smoothed, "SMOOTHED"},
                                                      {marksGlow, "MARKS_GLOW"},
                                                      {petrifying, "STONE"},
                                                      {dyed, "DYED"},
                                                      {hardShadows, "HARD_SHADOWS"}};

// Ties each sampler name in the shaders to the texture unit that it reads, for all programs alike,
// so a texture bound to a unit stays in place when the program changes.
constexpr std::pair<Unit, const char*> samplers[] = {{mainUnit, "mainMap"},
                                                     {emissionUnit, "emissionMap"},
                                                     {noiseUnit, "noiseMap"},
                                                     {shadowUnit, "shadowMap"},
                                                     {behindUnit, "behindMap"}};

// The version has to be the very first line, and the macros come before the common code so that it
// can depend on them too. Features of 10, which is textured | cutOut, give the version line, then
// TEXTURED and CUTOUT, then the common code.
std::string preamble(unsigned features) {
    std::string text = "#version 300 es\n";
    for (auto [feature, macro] : macros) {
        if (features & feature) text += std::string("#define ") + macro + "\n";
    }
    return text + common;
}

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // A longer message is cut to 1023 characters and its closing null.
        char reason[1024] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("A shader does not compile: ") + reason);
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

Program link(Stage stage, unsigned features) {
    // The stage's number is the row, so the order of sources must follow that of Stage: blur is 4
    // and gets screenVertex with blurFragment.
    const auto [vertex, fragment] = sources[static_cast<int>(stage)];
    const GLuint name = glCreateProgram();
    attach(name, GL_VERTEX_SHADER, preamble(features) + vertex);
    attach(name, GL_FRAGMENT_SHADER, preamble(features) + fragment);
    // No attribute location is bound before linking, so the numbers in Attribute hold only if the
    // shaders declare them with layout qualifiers.
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[1024] = "";
        glGetProgramInfoLog(name, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("A shader does not link: ") + reason);
    }

    const auto place = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
    // glUniform1i writes to the program in use, so this has to come before the loop.
    glUseProgram(name);
    // A program remembers these values, so once after linking is enough. Samplers that this
    // variant lacks have location -1, and GL ignores them.
    for (auto [unit, sampler] : samplers)
        glUniform1i(place(sampler), unit);
    // The order must match the fields of Program, as all but the first are plain GLints and a swap
    // would still compile.
    return {name,          place("bones"), place("tiling"), place("emission"), place("effect"), place("effectColor"),
            place("dyes"), place("toClip")};
}

} // namespace

// The reference stays good while others are added, because a map does not move its elements. The
// program is left in use, so the caller can set uniforms straight away.
const Program& Programs::use(Stage stage, unsigned features) {
    auto found = linked.find({stage, features});
    // If linking throws, nothing is stored, and the next request for this variant tries again.
    if (found == linked.end()) found = linked.emplace(std::pair(stage, features), link(stage, features)).first;
    glUseProgram(found->second.name);
    return found->second;
}

} // namespace platform::gl
