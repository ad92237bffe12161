/// One link of chain lightning: a flickering ribbon that is stretched between two characters.
#pragma once

#include "actors/effects/BaseEff.h"

namespace Engine {
class MeshRenderer;
class Texture;
} // namespace Engine

namespace Quoril {

class BaseCharacter;

class ChainEff : public BaseEff {
public:
    static void Describe(Engine::Type<ChainEff>& type);

    void OnLoaded() override;
    void Init(int uid) override;
    void Enable(Vec3 pos) override;
    void UpdateObj(float delta) override;

    void SetChainInfo(BaseCharacter& src, BaseCharacter& dest);

private:
    /// Ends the link with its life time, or soon after one of its ends has died.
    void CheckDisable(float delta) override;
    void Flicker();
    void Stretch();

    /// The frames of the flicker, along whose u the bolt runs, and the time that each is shown.
    std::vector<Asset<Engine::Texture>> m_Textures;
    float m_AniDelay = 0;
    float m_MinWidth = 0;
    float m_MaxWidth = 0;

    Ref<Engine::MeshRenderer> m_Ribbon;
    Ref<BaseCharacter> m_SrcChar;
    Ref<BaseCharacter> m_DestChar;
    float m_CurWidth = 0;
    /// Since one of the ends died.
    float m_RemoveTimer = 0;
};

} // namespace Quoril
