// What this machine takes for three blended full-screen layers and a skinned, outlined mesh of 12,000 triangles, at
// 720 x 1280 with four samples. It is plain GL, so that no change to the engine moves the yardstick.

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "platform/desktop/SdlWindow.h"
#include "tests/bench/Bench.h"

namespace Bench {
namespace {

// Draws a fixed scene into an offscreen window and registers its median time as the row that other
// benchmarks take as their baseline. The programs, the texture and the mesh are made once, outside
// the timed part; each frame then clears, draws the layers and draws the figure over them. The
// uploads leave their objects bound and the drawing relies on that, so they must come first. Both
// drawing functions set the blend, depth and culling switches anew, because each changes what the
// other needs.
constexpr int Rings = 100, Sides = 60, Bones = 32, TextureSide = 1024;

// The corners come from the vertex number alone, without a buffer: 0 to 3 give (0,0), (1,0), (0,1)
// and (1,1), a strip over the whole screen.
constexpr const char* LayerVertices = R"(
    out vec2 uv;
    void main() {
        uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
        gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
    })";
// Alpha is scaled along with the colour, as the premultiplied blending needs. The picture's alpha
// of 224/255 becomes about 0.70, so each layer lets some 30% through.
constexpr const char* LayerPixels = R"(
    uniform sampler2D picture;
    in vec2 uv;
    out vec4 color;
    void main() { color = texture(picture, uv) * 0.8; })";
// The whole part of place.z picks a bone and the fraction blends in the next: 16.5 takes half of
// bone 16 and half of bone 17. Positions are already in clip space, and the last factor widens x
// to make up for the portrait screen.
constexpr const char* FigureVertices = R"(
    uniform mat4 bones[32];
    uniform float outline;
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec3 normal;
    layout(location = 2) in vec3 place;
    out vec3 facing;
    out vec2 uv;
    void main() {
        int bone = int(place.z);
        mat4 skin = bones[bone] * (1.0 - fract(place.z)) + bones[bone + 1] * fract(place.z);
        facing = mat3(skin) * normal;
        uv = place.xy;
        gl_Position = skin * vec4(position + normal * outline, 1) * vec4(1280.0 / 720.0, 1, 1, 1);
    })";
// The narrow smoothstep gives a hard edge between light and shade. The rim adds nothing where the
// normal points along z and 0.12 where it is square to it.
constexpr const char* FigurePixels = R"(
    uniform sampler2D picture;
    in vec3 facing;
    in vec2 uv;
    out vec4 color;
    void main() {
        vec3 normal = normalize(facing);
        float light = smoothstep(0.0, 0.1, dot(normal, vec3(-0.4, 0.5, -0.7)));
        float rim = pow(1.0 - abs(normal.z), 3.0) * 0.12;
        color = vec4(texture(picture, uv).rgb * mix(vec3(0.8, 0.7, 0.8), vec3(1), light) + rim, 1);
    })";

GLuint Link(const char* vertices, const char* pixels) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, body] : {std::pair(GL_VERTEX_SHADER, vertices), std::pair(GL_FRAGMENT_SHADER, pixels)}) {
        const GLuint shader = glCreateShader(kind);
        // The version line must open the source, so it is put before each body here.
        const char* parts[] = {"#version 300 es\nprecision highp float;\n", body};
        glShaderSource(shader, 2, parts, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    // A shader that did not compile makes the link fail too, so this one check covers both.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the reference shaders do not link");
    return program;
}

// The buffer stays bound on return, which the attribute pointers and the indexed draw depend on.
template <class T>
void Upload(GLenum target, const std::vector<T>& items) {
    GLuint buffer;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

void UploadPicture() {
    std::vector<uint32_t> pixels(static_cast<size_t>(TextureSide) * TextureSide);
    // The top byte is alpha, and the mask keeps the two highest bits of each colour: i = 2 gives
    // 74, or 0x4A, and so a red of 0x40. No colour exceeds 0xC0, which stays below the alpha of
    // 0xE0.
    for (size_t i = 0; i < pixels.size(); i++) pixels[i] = 0xE0000000 | (uint32_t(i * 37) & 0xC0C0C0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TextureSide, TextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter reads mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

/// A waisted column that covers as much of the screen as the doll on the main page.
void UploadFigure() {
    std::vector<glm::vec3> attributes;
    std::vector<uint16_t> indices;
    for (int ring = 0; ring <= Rings; ring++) {
        // Both ends are included, so the seam has two vertices in one place with different texture
        // coordinates. That makes 101 x 61 = 6161 vertices, which 16-bit indices can hold.
        for (int side = 0; side <= Sides; side++) {
            const float up = float(ring) / Rings, around = float(side) / Sides, angle = glm::radians(around * 360);
            const glm::vec3 normal(std::cos(angle), 0, std::sin(angle));
            attributes.push_back(normal * (0.13f + 0.03f * std::sin(up * 14)) + glm::vec3(0, (up - 0.5f) * 4 / 3, 0));
            attributes.push_back(normal);
            // Bones - 2 makes the top ring 30, so that the shader's bone + 1 ends at 31, the last
            // one.
            attributes.emplace_back(around, up, up * (Bones - 2));
            if (ring == Rings || side == Sides) continue;
            // Two triangles for each quad: the first has the corners 0, 1, 61 and 1, 62, 61.
            for (const int corner : {0, 1, Sides + 1, 1, Sides + 2, Sides + 1})
                indices.push_back(uint16_t(ring * (Sides + 1) + side + corner));
        }
    }
    Upload(GL_ARRAY_BUFFER, attributes);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices);
    for (GLuint i = 0; i < 3; i++) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(glm::vec3),
                              // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer.
                              reinterpret_cast<void*>(i * sizeof(glm::vec3)));
    }
}

void DrawLayers(GLuint program) {
    glUseProgram(program);
    // The layers share one depth, so with the test on, the second would fail against the first.
    // Culling goes off because the figure's outline pass leaves front faces culled, which would
    // remove these quads.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int layer = 0; layer < 3; layer++) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void DrawFigure(GLuint program, float time) {
    glm::mat4 bones[Bones];
    for (int i = 0; i < Bones; i++)
        bones[i] = glm::rotate(glm::mat4(1), 0.1f * std::sin(time + float(i) / 5), {0, 0, 1});
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "bones"), Bones, GL_FALSE, &bones[0][0][0]);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The body comes first. The outline then draws only the back faces, pushed out by 0.003, and
    // the depth test leaves them visible just past the body's edge.
    for (const bool isOutline : {false, true}) {
        glCullFace(isOutline ? GL_FRONT : GL_BACK);
        glUniform1f(glGetUniformLocation(program, "outline"), isOutline ? 0.003f : 0);
        glDrawElements(GL_TRIANGLES, Rings * Sides * 6, GL_UNSIGNED_SHORT, nullptr);
    }
}

double MeasureFrame() {
    const Platform::SdlWindow window({.size = glm::ivec2(720, 1280), .offscreen = true});
    const GLuint layers = Link(LayerVertices, LayerPixels), figure = Link(FigureVertices, FigurePixels);
    UploadPicture();
    UploadFigure();
    float time = 0;
    const double milliseconds = MedianMilliseconds(60, [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        DrawLayers(layers);
        DrawFigure(figure, time += 0.05f);
        FinishDrawing();
    });
    // GL keeps an error until it is read, so one check after the timing is enough.
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the reference frame was not drawn");
    return milliseconds;
}

// This row has no baseline of its own. Where another row asks for 20 of it, a frame of 5 ms stands
// for 100 ms.
const bool added = AddInEachCondition({ReferenceFrame, MeasureFrame});

}  // namespace
}  // namespace Bench
