/// What the graphics card holds of a resource.
#pragma once

#include <memory>

namespace Engine {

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
