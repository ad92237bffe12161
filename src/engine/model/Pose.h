/// Where the joints of one model are. It only notes which clips are playing, and works the joints out when asked.
#pragma once

#include "engine/animation/clips/Clip.h"
#include "engine/model/ModelFile.h"

#include <span>

namespace Engine {

class Pose {
public:
    explicit Pose(Asset<ModelFile> file) : m_File(std::move(file)) {}

    const ModelFile& File() const { return *m_File; }

    /// No moments give the pose at rest.
    void Set(std::span<const ClipMoment> moments);
    /// Differs from its last value whenever the pose was set in between.
    unsigned Revision() const { return m_Revision; }
    /// For each joint, the matrix from its space to the model's.
    std::span<const Mat4> Matrices();

private:
    void Sample(const ClipMoment* moment, std::vector<JointPose>& joints) const;

    Asset<ModelFile> m_File;
    std::vector<ClipMoment> m_Moments;
    std::vector<JointPose> m_Blend, m_Layer;
    std::vector<Mat4> m_Matrices;
    unsigned m_Revision = 1;
    unsigned m_WorkedOut = 0;
};

} // namespace Engine
