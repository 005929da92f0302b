/*
 * Builds a GL program from a fixed vertex stage and a fragment source given by the caller. The
 * constructor compiles both stages, fixes the attribute slots, links, and leaves the program in
 * use with its view size set. Uniforms set later also go to the program in use, so call `use`
 * before setting them.
 */
#include "platform/backend/Shader.h"

#include <GLES2/gl2.h>

#include <array>
#include <string>

#include "platform/base/Errors.h"
#include "platform/engine/graphics/Display.h"

namespace velmora {
namespace {

// Dividing by `halfView` puts the world origin in the centre: with a half view of 8 by 4.5, the
// point (4, 4.5) lands at (0.5, 1).
constexpr const char* kVertexSource = R"(
uniform vec2 halfView;
attribute vec2 position, uv;
attribute vec4 color;
varying vec2 world, texel;
varying vec4 tint;

void main() {
    world = position;
    texel = uv;
    tint = color;
    gl_Position = vec4(position / halfView, 0.0, 1.0);
})";

constexpr const char* kFragmentInputs = R"(
precision highp float;
uniform sampler2D sheet;
varying vec2 world, texel;
varying vec4 tint;
)";

// Compile status is not read here: a stage that fails to compile makes the link fail, and the
// constructor reports that.
void attachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // Only marks the stage for deletion; GL keeps it while it is attached to the program.
    glDeleteShader(stage);
}

}  // namespace

Shader::Shader(std::string_view fragmentSource) : program_(glCreateProgram()) {
    attachStage(program_, GL_VERTEX_SHADER, kVertexSource);
    attachStage(program_, GL_FRAGMENT_SHADER, kFragmentInputs + std::string(fragmentSource));
    // Attribute slots take effect at the next link, so these calls must come before it.
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kUv, "uv");
    glBindAttribLocation(program_, kColor, "color");
    glLinkProgram(program_);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 200> reason{};
        glGetProgramInfoLog(program_, GLsizei(reason.size()), nullptr, reason.data());
        throw StateError(std::string("The graphics driver refused a shader: ") + reason.data());
    }
    use();
    glUniform2f(uniform("halfView"), Display::kView.max.x, Display::kView.max.y);
}

void Shader::use() const {
    glUseProgram(program_);
}

int Shader::uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

}  // namespace velmora
