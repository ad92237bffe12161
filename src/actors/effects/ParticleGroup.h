/// The particle systems below a node, which play together and are scaled from the sizes that content gave them.
#pragma once

#include "core/Common.h"

#include <vector>

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Quoril {

class ParticleGroup {
public:
    void Collect(Node& root);
    /// Scales the start sizes and start speeds.
    void SetScale(float scale) const;
    void Play() const;
    /// Ends the emission; what is in the air lives on.
    void Stop() const;
    void Clear() const;
    bool IsAlive() const;

private:
    struct Member {
        Ref<Engine::ParticleSystem> system;
        float baseStartSize;
        float baseStartSpeed;
    };

    template <class Visit>
    void ForEach(Visit visit) const;

    std::vector<Member> m_Members;
};

} // namespace Quoril
