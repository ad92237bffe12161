/// The programs compiled from one shader: one for each set of features that a draw call has needed.
#pragma once

#include "engine/render/gpu/GlObject.h"

#include <map>
#include <vector>

namespace Engine {

class Shader;

/// Each is a switch in the GLSL, so that a program pays only for what it uses.
struct ShaderFeatures {
    bool textured = false;
    bool lightMapped = false;
    bool pointLights = false;
    /// How many joints move a vertex: 0, 1 or 4.
    int joints = 0;

    friend auto operator<=>(const ShaderFeatures&, const ShaderFeatures&) = default;
};

class GpuShader : public GpuCopy {
public:
    static constexpr GLuint ViewBinding = 0;
    static constexpr int TextureUnit = 0, LightMapUnit = 1;

    struct Program {
        GlProgram name;
        GLint rows, normalMatrix, color, textureTransform, surface;
        /// In the order of the shader's properties.
        std::vector<GLint> properties;
    };

    /// Makes the program current. One that does not compile is a Failure.
    static const Program& Use(const Shader& shader, ShaderFeatures features);
    /// How many programs have been made so far, in every context.
    static int ProgramsMade() { return s_ProgramsMade; }

private:
    std::map<ShaderFeatures, Program> m_Programs;
    static inline int s_ProgramsMade = 0;
};

} // namespace Engine
