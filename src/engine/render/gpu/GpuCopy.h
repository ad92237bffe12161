/// What the graphics card holds of a resource.
#pragma once

#include <memory>

namespace Engine {

/// Lives as long as a context does. Resources can outlive it, and must then neither use nor delete its objects.
class GlContext {
public:
    GlContext() { s_Current = ++s_Made; }
    ~GlContext() { s_Current = 0; }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// Different for each context; 0 while there is none.
    static unsigned Current() { return s_Current; }

private:
    static inline unsigned s_Made = 0, s_Current = 0;
};

/// Made when the resource is first drawn and freed along with it. The drawing code defines the kinds.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;
};

/// A resource's place for its copy. A resource that is copied starts without one.
struct GpuSlot {
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}

    GpuSlot& operator=(const GpuSlot&) {
        copy.reset();
        return *this;
    }

    mutable std::unique_ptr<GpuCopy> copy;
    /// The context that made the copy.
    mutable unsigned context = 0;
};

} // namespace Engine
