/// The recipe commands that make a model move: poses, clips, keys and events.
#pragma once

#include "bake/language/Interpreter.h"
#include "bake/model/Model.h"
#include "bake/model/Timeline.h"

namespace Bake {

class Choreographer {
public:
    Choreographer(Interpreter& interpreter, Model& model);

    // ModelBuilder refuses new joints once this is true, since a pose has one entry for each joint
    // known when it was made.
    bool HasBegun() const { return !m_Poses.empty() || !m_Model.clips.empty(); }

private:
    void AddClip(Call& call);
    void AddKey(Call& call);
    void AddWave(Call& call);
    void AddEvent(Call& call);
    void SetLag(Call& call);
    void Sample(Clip& clip, Timeline& timeline) const;
    Pose PoseNamed(const std::string& name) const;
    Pose ReadPose(Call& call, Pose pose) const;
    void SetChannel(Pose& pose, const std::string& target, const Value& value) const;
    Pose RestPose() const { return Pose(m_Model.skeleton.Joints().size()); }
    Timeline& OpenTimeline();

    Interpreter& m_Interpreter;
    Model& m_Model;
    std::map<std::string, Pose> m_Poses;
    // Default lags by joint index, copied into a clip's timeline when it opens.
    std::map<int, float> m_Lags;
    // Holds a value while a clip's block runs and is sampled, which is how commands tell whether
    // they stand inside one.
    std::optional<Timeline> m_Timeline;
};

} // namespace Bake
