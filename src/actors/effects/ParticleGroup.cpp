/*
 * Holds the particle systems below a node along with their starting size and speed, and passes
 * each command to all of them in turn.
 */
#include "actors/effects/ParticleGroup.h"

#include "engine/render/effects/ParticleSystem.h"

namespace Quoril {
namespace {

// Every system below the root is a member itself.
constexpr auto Alone = Engine::ParticleSystem::Reach::Self;

} // namespace

// The sizes and speeds found now become the base for every later SetScale, so collect while they
// still have the values that content gave them.
void ParticleGroup::Collect(Node& root) {
    m_Members.clear();
    for (Engine::ParticleSystem* system : root.GetAllBelow<Engine::ParticleSystem>())
        m_Members.push_back({system, system->StartSize(), system->StartSpeed()});
}

template <class Visit>
void ParticleGroup::ForEach(Visit visit) const {
    // A member whose system no longer exists is skipped.
    for (const Member& member : m_Members)
        if (member.system)
            visit(member);
}

void ParticleGroup::SetScale(float scale) const {
    ForEach([scale](const Member& member) {
        // Scales from the stored base, so calls do not add up: a size of 2 scaled by 1.5 becomes
        // 3, and a scale of 1 brings back 2.
        member.system->SetStartSize(member.baseStartSize * scale);
        member.system->SetStartSpeed(member.baseStartSpeed * scale);
    });
}

void ParticleGroup::Play() const {
    ForEach([](const Member& member) { member.system->Play(Alone); });
}

void ParticleGroup::Stop() const {
    ForEach([](const Member& member) { member.system->Stop(Alone); });
}

void ParticleGroup::Clear() const {
    ForEach([](const Member& member) { member.system->Clear(Alone); });
}

bool ParticleGroup::IsAlive() const {
    return std::ranges::any_of(m_Members,
                               [](const Member& member) { return member.system && member.system->IsAlive(Alone); });
}

} // namespace Quoril
