/// Owns one object of the OpenGL context.
#pragma once

#include "engine/render/gpu/GpuCopy.h"

#include <GLES3/gl3.h>

namespace Engine {

// The constructor calls Make at once, so a context must be current by then. Copying is barred
// because two owners would delete the same name.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Make(1, &m_Name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    ~GlObject() {
        // A later context may have given the same number to an object of its own, which this must
        // not delete.
        if (m_Context == GlContext::Current())
            Delete(1, &m_Name);
    }

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
    unsigned m_Context = GlContext::Current();
};

// These give glCreateProgram and glDeleteProgram the shape that GlObject expects; it always passes
// a count of 1.
inline void MakeProgram(GLsizei /*count*/, GLuint* name) { *name = glCreateProgram(); }
inline void DeleteProgram(GLsizei /*count*/, const GLuint* name) { glDeleteProgram(*name); }

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlProgram = GlObject<MakeProgram, DeleteProgram>;

/// The resource's copy in the present context, made if there is none.
template <class Copy>
Copy& CopyIn(const GpuSlot& slot) {
    // Replacing a stale copy destroys it, but its GlObjects see another context and leave GL
    // alone.
    if (!slot.copy || slot.context != GlContext::Current()) {
        slot.copy = std::make_unique<Copy>();
        slot.context = GlContext::Current();
    }
    return static_cast<Copy&>(*slot.copy);
}

} // namespace Engine
