/// A finished model: one mesh, and perhaps a skeleton with clips.
#pragma once

#include "bake/language/Value.h"
#include "bake/model/Skeleton.h"

#include <optional>

namespace Bake {

struct ClipEvent {
    float time = 0;
    std::string call;
    std::optional<Value> argument;
};

struct Clip {
    using Frame = std::vector<JointTransform>;

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Frame> frames; ///< Evenly spread from the start to the end, both included.
    std::vector<ClipEvent> events;

    const Frame& FrameAt(float time) const;
};

/// A pool of light that a prop casts into a map's light map.
struct PointLight {
    glm::vec3 position;
    glm::vec3 color;
    float range = 0;
};

/// A template that a map shows wherever the prop stands: a torch's sparks.
struct Attachment {
    std::string source;
    glm::vec3 position;
};

struct Model {
    std::string name;
    Mesh mesh;
    Skeleton skeleton;
    std::vector<Clip> clips;
    std::vector<PointLight> lights;
    std::vector<Attachment> attachments;
    bool translucent = false;
    /// The file leaves its normals out, and its reader makes every triangle flat.
    bool faceted = false;

    /// Throws for an unknown name.
    const Clip& FindClip(const std::string& clip) const;
    Mesh Posed(const Clip& clip, float time) const { return skeleton.Deform(mesh, clip.FrameAt(time)); }
};

} // namespace Bake
