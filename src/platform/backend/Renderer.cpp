/*
 * Draws the frame's list of batches with three shaders, from one vertex and one index buffer.
 * drawFrame() collects the drawables, uploads the whole list, draws it batch by batch, twists the
 * finished picture if asked, and lastly frees the textures whose owners are gone. Both buffers
 * stay bound from the constructor on, so the other methods upload and set pointers without binding
 * them again. Blending expects colors already multiplied by their alpha.
 */
#include "platform/backend/Renderer.h"

#include <GLES2/gl2.h>

#include <numbers>
#include <utility>

#include "platform/engine/graphics/Display.h"
#include "platform/engine/graphics/Drawable.h"

namespace velmora {
namespace {

using PackedVertex = DrawList::PackedVertex;

constexpr const char* kPlainSource = R"(
void main() {
    gl_FragColor = texture2D(sheet, texel) * tint;
})";

// The color matrix works on plain colors, so alpha is divided out before it and multiplied back
// after; the floor of 0.001 avoids dividing by zero. The clip fades by the distance to the nearest
// edge: with a softness of 10, a point 5 units inside shows at half strength, and one outside not
// at all.
constexpr const char* kStyledSource = R"(
uniform mat4 colorRows;
uniform vec4 clipArea;
uniform vec2 clipSoftness;

void main() {
    vec4 color = texture2D(sheet, texel);
    color = clamp(vec4(color.rgb / max(color.a, 0.001), color.a) * colorRows, 0.0, 1.0);
    vec2 inside = min(world - clipArea.xy, clipArea.zw - world) / clipSoftness;
    gl_FragColor = vec4(color.rgb * color.a, color.a) * tint * clamp(min(inside.x, inside.y), 0.0, 1.0);
})";

// The turn is full at the center and shrinks evenly to none at the radius. With an angle of 90
// degrees, a point halfway out is turned by 45, and one beyond the radius is left as it was.
constexpr const char* kTwirlSource = R"(
uniform vec2 center, radius;
uniform float angle;

void main() {
    vec2 offset = texel - center;
    float turn = angle * max(1.0 - length(offset / radius), 0.0);
    offset = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * offset;
    gl_FragColor = vec4(texture2D(sheet, center + offset).rgb, 1.0);
})";

// The shaders divide by softness and radius, so neither may reach zero.
constexpr float kHairline = 1e-3f;
// For a batch that has a color matrix but no clip, since the styled shader computes a clip in any
// case.
constexpr Clip kNoClip{{Display::kDesignSize * -1, Display::kDesignSize}, {}};

/// It is left bound.
GLuint makeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter wants mipmaps, and without them the texture would not be complete.
    // Clamping is needed too, as OpenGL ES 2 otherwise guarantees no sizes but powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

template <class T>
void upload(GLenum buffer, std::span<const T> items) {
    glBufferData(buffer, GLsizeiptr(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void pointAtVertices(std::size_t first) {
    // OpenGL ES 2 cannot add a base vertex to the indices, so the pointers move instead: with a
    // first vertex of 100, index 2 reads vertex 102. This lets 16-bit indices serve a list of more
    // than 65536 vertices.
    const auto member = [first](std::size_t offset) { return bufferOffset(first * sizeof(PackedVertex) + offset); };
    constexpr GLsizei kStride = sizeof(PackedVertex);
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, false, kStride, member(offsetof(PackedVertex, position)));
    glVertexAttribPointer(Shader::kUv, 2, GL_FLOAT, false, kStride, member(offsetof(PackedVertex, uv)));
    glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, true, kStride, member(offsetof(PackedVertex, color)));
}

}  // namespace

Renderer::Renderer() : plain_(kPlainSource), styled_(kStyledSource), twirl_(kTwirlSource), frameCopy_(makeTexture()) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (Shader::Attribute attribute : {Shader::kPosition, Shader::kUv, Shader::kColor})
        glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void Renderer::drawFrame() {
    Drawable::drawAll(list_);
    const Display& display = Display::instance();
    const Rect view = display.viewport();
    glViewport(int(view.min.x), int(view.min.y), int(view.width()), int(view.height()));
    // Clearing is not limited to the viewport, so this blackens the bars around it as well.
    glClear(GL_COLOR_BUFFER_BIT);

    upload(GL_ARRAY_BUFFER, list_.vertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, list_.indices());
    for (const DrawList::Batch& batch : list_.batches())
        drawBatch(batch);
    // It must follow the batches: it copies what they drew, and its quad replaces their vertices
    // in the buffer.
    if (display.twirl) applyTwirl(*display.twirl);
    freeDeadTextures();
}

Pixels Renderer::readFrame() const {
    Pixels frame(Display::instance().width(), Display::instance().height());
    glReadPixels(0, 0, frame.width(), frame.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    // OpenGL gives the bottom row first. Of five rows, 0 and 4 then 1 and 3 change places, and the
    // middle one stays.
    for (int top = 0, bottom = frame.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&frame.at(0, top), &frame.at(0, top) + frame.width(), &frame.at(0, bottom));
    return frame;
}

void Renderer::drawBatch(const DrawList::Batch& batch) {
    if (batch.clip || batch.colorMatrix) {
        const auto [area, softness] = batch.clip.value_or(kNoClip);
        styled_.use();
        // OpenGL ES 2 cannot transpose here, so each row arrives as a column. The shader therefore
        // puts the color on the left of the product.
        glUniformMatrix4fv(styled_.uniform("colorRows"), 1, false,
                           batch.colorMatrix.value_or(ColorMatrix{}).rows.data());
        glUniform4f(styled_.uniform("clipArea"), area.min.x, area.min.y, area.max.x, area.max.y);
        glUniform2f(styled_.uniform("clipSoftness"), std::max(softness.x, kHairline), std::max(softness.y, kHairline));
    } else {
        plain_.use();
    }
    bindTexture(*batch.texture);
    pointAtVertices(batch.firstVertex);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_SHORT,
                   bufferOffset(batch.firstIndex * sizeof(std::uint16_t)));
}

void Renderer::bindTexture(Texture& texture) {
    // A texture seen for the first time gets the entry 0, which is never the name of a generated
    // texture.
    GLuint& name = textures_[texture.weak_from_this()];
    if (name == 0) {
        name = makeTexture();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glBindTexture(GL_TEXTURE_2D, name);
    // Taking the patches out means that each is uploaded once.
    for (const auto& [left, top, pixels] : std::exchange(texture.patches, {}))
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
}

void Renderer::freeDeadTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        // The keys are ordered by owner, which does not change when the texture dies, so expired
        // entries keep their place in the map until this removes them.
        if (entry.first.expired()) glDeleteTextures(1, &entry.second);
        return entry.first.expired();
    });
}

void Renderer::applyTwirl(const Twirl& twirl) {
    const Rect view = Display::instance().viewport();
    glBindTexture(GL_TEXTURE_2D, frameCopy_);
    // The copy has exactly the viewport's size, so texture coordinates from 0 to 1 span the
    // picture.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, int(view.min.x), int(view.min.y), int(view.width()), int(view.height()),
                     0);

    twirl_.use();
    glUniform2f(twirl_.uniform("center"), twirl.center.x, twirl.center.y);
    glUniform2f(twirl_.uniform("radius"), std::max(twirl.radius.x, kHairline), std::max(twirl.radius.y, kHairline));
    glUniform1f(twirl_.uniform("angle"), twirl.angle * std::numbers::pi_v<float> / 180);

    const auto corner = [](Vec2 uv) { return PackedVertex{Display::kView.min + Display::kDesignSize * uv, uv, {}}; };
    // The corners go round the rectangle, as a triangle fan needs.
    const std::array quad{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    upload<PackedVertex>(GL_ARRAY_BUFFER, quad);
    pointAtVertices(0);
    glDrawArrays(GL_TRIANGLE_FAN, 0, GLsizei(quad.size()));
}

}  // namespace velmora
