/*
 * Builds GL programs from a shader's source on demand and makes them current. Use looks the
 * features up among the shader's programs in the present context; a new set is compiled with its
 * switches as defines, linked, and has its uniform locations looked up once for later draws.
 */
#include "engine/render/gpu/GpuShader.h"

#include "engine/base/Failure.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/drawing/DrawList.h"

namespace Engine {
namespace {

using Program = GpuShader::Program;

std::string Switches(ShaderFeatures features) {
    // The flags are written as 0 or 1, so the names are always defined and the GLSL can test their
    // values.
    return fmt::format("#define TEXTURED {:d}\n#define LIGHT_MAPPED {:d}\n#define POINT_LIGHTS {:d}\n"
                       "#define JOINTS {}\n#define MOST_JOINTS {}\n",
                       features.textured, features.lightMapped, features.pointLights, features.joints,
                       DrawList::MostJoints);
}

template <class ReadLog>
std::string LogOf(GLuint name, ReadLog read) {
    // Zeroed, so a log that is left unwritten reads as empty. Longer logs are cut at 2047
    // characters.
    std::array<char, 2048> log{};
    read(name, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

void Link(const Program& program, const Shader& shader, ShaderFeatures features) {
    std::string complaints;
    for (const auto& [kind, stageName] : {std::pair{GL_VERTEX_SHADER, "VERTEX"}, {GL_FRAGMENT_SHADER, "FRAGMENT"}}) {
        // GLSL wants the version line before all else, so the defines go between it and the
        // source.
        const std::string source =
            fmt::format("#version 300 es\n#define {}\n{}{}", stageName, Switches(features), shader.source);
        const char* text = source.c_str();
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, &text, nullptr);
        glCompileShader(stage);
        complaints += LogOf(stage, glGetShaderInfoLog);
        glAttachShader(program.name, stage);
        // An attached stage is just marked here; GL frees it along with the program.
        glDeleteShader(stage);
    }
    glLinkProgram(program.name);
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also fails the link, so this one check covers both, and the
    // stages' logs gathered above explain it.
    if (linked != GL_TRUE)
        throw Failure(fmt::format("The shader \"{}\" does not compile:\n{}{}", shader.name, complaints,
                                  LogOf(program.name, glGetProgramInfoLog)));
}

void FindUniforms(Program& program, const Shader& shader) {
    // A uniform that the program does not use gives -1, which the glUniform calls silently ignore.
    const auto find = [&program](const char* name) { return glGetUniformLocation(program.name, name); };
    program.rows = find("uRows");
    program.normalMatrix = find("uNormalMatrix");
    program.color = find("_Color");
    program.textureTransform = find("uTextureTransform");
    program.surface = find("uSurface");
    for (const Shader::Property& property : shader.properties)
        program.properties.push_back(find(property.name.c_str()));
    // glUniform1i acts on the current program, so this must come before the texture units are set.
    glUseProgram(program.name);
    glUniform1i(find("_MainTex"), GpuShader::TextureUnit);
    glUniform1i(find("uLightMap"), GpuShader::LightMapUnit);
    glUniformBlockBinding(program.name, glGetUniformBlockIndex(program.name, "View"), GpuShader::ViewBinding);
}

} // namespace

const Program& GpuShader::Use(const Shader& shader, ShaderFeatures features) {
    // The entry is built in place, as a Program cannot be copied, and a map's entries stay put
    // when others are added, so the returned reference holds.
    const auto [entry, isNew] = CopyIn<GpuShader>(shader.m_Gpu).m_Programs.try_emplace(features);
    Program& program = entry->second;
    if (isNew) {
        ++s_ProgramsMade;
        Link(program, shader, features);
        FindUniforms(program, shader);
    }
    glUseProgram(program.name);
    return program;
}

} // namespace Engine
