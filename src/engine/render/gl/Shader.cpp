/*
 * Builds shader programs from the embedded sources, one for each pair of family and feature bits,
 * and sets their uniforms. In the window's context, `Use` looks a program up in a map and builds
 * it when it is first asked for, preferring a compiled form that another thread has left in the
 * shared, locked table over compiling the sources. `MakeForAnotherContext` fills that table from a
 * thread with a context of its own. The two sides share nothing else, as the map of `Use` has no
 * lock.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

// The place in the list is the bit in `Shader::Feature`, so both must change together: `CutOut` is
// 1 << 5, and entry 5 is CUT_OUT.
constexpr const char* FeatureMacros[] = {"TEXTURE0", "TEXTURE1",     "TEXTURE2",  "TEXTURE3", "PLAIN_QUADS",
                                         "CUT_OUT",  "SKIN_MASK",    "OUTLINE",   "TOON",     "GLOSS",
                                         "GLOSSY",   "DOUBLE_SIDED", "SOFT_EDGE", "ADDITIVE", "SOLID"};
// In the order of `Shader::Uniform`, since `Build` stores the location of name i at index i.
constexpr const char* UniformNames[] = {"uToView",    "uProjection", "uNormalToView", "uColor",         "uSkinColor",
                                        "uTiling",    "uDepthBias",  "uOutline",      "uHalfPixelSize", "uShade",
                                        "uSkinShade", "uLight",      "uRim",          "uGloss"};
static_assert(std::size(UniformNames) == static_cast<size_t>(Shader::Uniform::Count));

// Puts the version line first, as GLSL demands, then one define for each feature bit: 33, which is
// bits 0 and 5, gives TEXTURE0 and CUT_OUT. The `#line` makes the compiler count from the top of
// the shader file and not from the defines. A name that is not in the table throws.
std::string SourceOf(const std::string& file, uint32_t features) {
    static const std::map<std::string, const char*> sources = {
#include "engine/render/gl/ShaderSources.inc"  // Written by the build from assets/shaders.
    };
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (size_t bit = 0; bit < std::size(FeatureMacros); ++bit) {
        if (features & (1u << bit)) text += fmt::format("#define {}\n", FeatureMacros[bit]);
    }
    return text + "#line 1\n" + sources.at(file);
}

/// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    // Compile errors are not tested here; a shader that failed makes the link fail, and `Link`
    // then throws with this log.
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // The shader is only marked here; it lives on for as long as it is attached to the program.
    glDeleteShader(shader);
    return log;
}

/// A linked program as the driver hands it out, to make the same program in another context.
struct Compiled {
    // The driver's own token for the layout of the bytes; it has to go back to the driver together
    // with them.
    GLenum format = 0;
    std::vector<uint8_t> bytes;
};

/// Shared by the threads that make programs.
struct CompiledPrograms {
    std::mutex mutex;
    std::map<std::pair<Shader::Family, uint32_t>, Compiled> programs;
};

CompiledPrograms& Handed() {
    static CompiledPrograms handed;
    return handed;
}

}  // namespace

const Shader& Shader::Use(Family family, uint32_t features) {
    static std::map<std::pair<Family, uint32_t>, Shader> shaders;
    // An entry in a std::map stays where it is when others are added, so the returned reference
    // remains good.
    Shader& shader = shaders[{family, features}];
    if (shader._program.Create()) shader.Build(family, features);
    glUseProgram(shader._program.Name());
    return shader;
}

void Shader::Build(Family family, uint32_t features) {
    const GLuint program = _program.Name();
    try {
        if (!LinkFromCompiled(program, family, features)) Link(program, family, features);
    } catch (...) {
        // The entry stays in the map of `Use` after a failure, so it must not keep a program that
        // was never linked.
        _program.Release();
        throw;
    }
    glUseProgram(program);
    // A uniform that this variant does not use gets -1, which GL ignores when it is set, so
    // callers may set any uniform on any variant.
    for (size_t i = 0; i < _locations.size(); ++i) _locations[i] = glGetUniformLocation(program, UniformNames[i]);
    SetUnits(program);
}

void Shader::Link(unsigned program, Family family, uint32_t features) {
    const std::string name = family == Family::Quad ? "quad" : "mesh";
    std::string log = Attach(program, GL_VERTEX_SHADER, SourceOf(name + ".vert", features));
    log += Attach(program, GL_FRAGMENT_SHADER, SourceOf(name + ".frag", features));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("The {} shader does not compile: {}", name, log));
}

bool Shader::LinkFromCompiled(unsigned program, Family family, uint32_t features) {
    CompiledPrograms& handed = Handed();
    // Held until the driver has read the bytes, as another thread may be adding to the table.
    const std::lock_guard lock(handed.mutex);
    const auto compiled = handed.programs.find({family, features});
    if (compiled == handed.programs.end()) return false;
    const Compiled& form = compiled->second;
    glProgramBinary(program, form.format, form.bytes.data(), static_cast<GLsizei>(form.bytes.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

void Shader::SetUnits(unsigned program) {
    // `glUniform1i` writes to the current program. A compiled form does not bring uniform values
    // along, so this is needed after either way of linking.
    glUseProgram(program);
    for (int unit = 0; unit < 4; ++unit) {
        glUniform1i(glGetUniformLocation(program, fmt::format("uTexture{}", unit).c_str()), unit);
    }
}

// Compiles, reads the form back, loads that and reads it back once more, then hands the result
// over and makes the returned program from it. The caller owns the program. The thread's own
// context must be current.
unsigned Shader::MakeForAnotherContext(Family family, uint32_t features) {
    // A driver that keeps what it compiled makes a program read back from there apart from one compiled afresh, so
    // both contexts make theirs from one compiled form.
    const GLuint compiled = glCreateProgram();
    try {
        Link(compiled, family, features);
    } catch (...) {
        glDeleteProgram(compiled);
        throw;
    }
    GLint formats = 0, length = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    glGetProgramiv(compiled, GL_PROGRAM_BINARY_LENGTH, &length);
    // Without a binary format nothing can be handed over: the program just compiled is the result,
    // and `Use` will compile its own.
    if (formats == 0 || length <= 0) {
        SetUnits(compiled);
        return compiled;
    }
    Compiled form;
    form.bytes.resize(static_cast<size_t>(length));
    glGetProgramBinary(compiled, length, nullptr, &form.format, form.bytes.data());
    glDeleteProgram(compiled);
    // What is read back from a compiled form is handed out alike on every start, where what was compiled afresh, on
    // a first start, and what the driver found in its cache, on a later one, are not; so a later start finds the
    // variants of the first.
    const GLuint again = glCreateProgram();
    glProgramBinary(again, form.format, form.bytes.data(), static_cast<GLsizei>(form.bytes.size()));
    glGetProgramiv(again, GL_PROGRAM_BINARY_LENGTH, &length);
    // The length is 0 when the driver refused the form; the first reading is then kept.
    if (length > 0) {
        form.bytes.resize(static_cast<size_t>(length));
        glGetProgramBinary(again, length, nullptr, &form.format, form.bytes.data());
    }
    glDeleteProgram(again);
    {
        CompiledPrograms& handed = Handed();
        const std::lock_guard lock(handed.mutex);
        // `emplace` leaves an earlier form for the same key in place, and the program below is
        // made from whichever is in the table.
        handed.programs.emplace(std::pair(family, features), std::move(form));
    }
    const GLuint program = glCreateProgram();
    if (!LinkFromCompiled(program, family, features)) Link(program, family, features);
    SetUnits(program);
    return program;
}

// All the `Set` overloads write to the program that is current, so they belong after the `Use`
// that returned this shader and before the next one.
void Shader::Set(Uniform uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(Uniform uniform, Vec2 value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Shader::Set(Uniform uniform, Vec3 value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Shader::Set(Uniform uniform, Vec4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Shader::Set(Uniform uniform, const glm::mat3& value) const {
    // GL_FALSE, as glm already stores its matrices by column, the way GL reads them.
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(Uniform uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace Engine
