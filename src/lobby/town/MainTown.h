/// The town's scene controller: it starts the music and puts the active job's avatar on the square.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class FollowCamera;
} // namespace Engine

namespace Quoril {

class MTHero;

class MainTown : public Engine::Component {
public:
    static void Describe(Engine::Type<MainTown>& type);

    /// Raised before the avatar's own Init.
    Engine::Event<MTHero&> HeroInstantiated;

    /// Makes the avatar and its controller; neither for a job without a town model.
    void Init();
    /// "Warrior", "Archer" or "Wizard"; any other name changes nothing.
    void SelectJob(std::string_view jobName);
    JobType GetJobType() const { return m_JobType; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    const Engine::Template* TownModel() const;
    void MakeAvatar(Node& model);

    Ref<Node> _spawnPoint;
    Asset<Engine::Template> m_Warrior, m_Archer, m_Wizard;
    Ref<Engine::FollowCamera> _heroCamera;
    JobType m_JobType = JobType::WARRIOR;
};

} // namespace Quoril
