/*
 * Turns the noted clip moments into joint matrices on demand. Set stores the moments and raises
 * the revision; Matrices compares that with the revision it last worked out, samples and blends
 * the moments in order, and then chains each joint to its parent.
 */
#include "engine/model/Pose.h"

namespace Engine {
namespace {

JointPose Blended(const JointPose& from, const JointPose& to, float share) {
    return {Lerp(from.position, to.position, share), Slerp(from.rotation, to.rotation, share),
            Lerp(from.scale, to.scale, share)};
}

} // namespace

void Pose::Set(std::span<const ClipMoment> moments) {
    m_Moments.assign(moments.begin(), moments.end());
    ++m_Revision;
}

std::span<const Mat4> Pose::Matrices() {
    if (std::exchange(m_WorkedOut, m_Revision) == m_Revision)
        return m_Matrices;

    Sample(m_Moments.empty() ? nullptr : &m_Moments.front(), m_Blend);
    // Weights are not normalised, and the first moment's is not read. A second moment of weight
    // 0.25 moves the result a quarter of the way toward itself; weight 1 replaces it.
    for (std::size_t layer = 1; layer < m_Moments.size(); ++layer) {
        Sample(&m_Moments[layer], m_Layer);
        for (std::size_t i = 0; i < m_Blend.size(); ++i)
            m_Blend[i] = Blended(m_Blend[i], m_Layer[i], m_Moments[layer].weight);
    }

    m_Matrices.resize(m_Blend.size());
    // Parents stand earlier in the list, so their matrices already belong to this pose.
    for (std::size_t i = 0; i < m_Blend.size(); ++i) {
        const std::optional<std::size_t> parent = m_File->joints[i].parent;
        m_Matrices[i] = parent ? m_Matrices[*parent] * m_Blend[i].Matrix() : m_Blend[i].Matrix();
    }
    return m_Matrices;
}

void Pose::Sample(const ClipMoment* moment, std::vector<JointPose>& joints) const {
    joints.resize(m_File->joints.size());
    // Starting at rest covers whatever the clip has no track for; a later layer therefore pulls
    // those joints toward rest.
    for (std::size_t i = 0; i < joints.size(); ++i)
        joints[i] = m_File->joints[i].rest;
    if (!moment)
        return;
    for (const JointTrack& track : moment->clip->jointTracks) {
        // The clip may still be one of the file that the model showed before.
        if (track.joint >= joints.size())
            continue;
        JointPose& joint = joints[track.joint];
        if (track.part == JointTrack::Part::Rotation)
            joint.rotation = track.curve.RotationAt(moment->time);
        else
            (track.part == JointTrack::Part::Scale ? joint.scale : joint.position) = track.curve.At(moment->time);
    }
}

} // namespace Engine
