/// The show of an upgrade: two sparks leap from the slots to the weapon, tremble, and burst into the result.
#pragma once

#include "core/Common.h"
#include "core/defines/SoundDefine.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Quoril {

class TranslatedParamsTextView;

class MergeResultPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<MergeResultPopup>& type);

    /// `onShowed` is called once the pop-up has gone again.
    void Show(std::function<void()> onShowed = {});
    void Show(float damageAddition, std::function<void()> onShowed = {});

private:
    float _transitDuration = 0.4f;
    float _showDuration = 2;
    std::string _damageParamName = "DAMAGE";
    Vec3 _endSize{1};
    Ref<TranslatedParamsTextView> _paramsTextView;
};

class UpgradeVisualizer : public Engine::Component {
public:
    static void Describe(Engine::Type<UpgradeVisualizer>& type);

    void Visualize(bool isSuccess, float damageAddition);

private:
    void ShowResult(bool isSuccess, float damageAddition);

    Ref<Node> _leftPoint, _rightPoint, _endPoint;
    Ref<Engine::ParticleSystem> _trailParticle1, _trailParticle2, _successBlowParticle, _failBlowParticle;
    float _trailDuration = 1;
    /// How long the sparks tremble.
    float _delay = 1;
    float _jumpPower = 1;
    Ref<MergeResultPopup> _successPopup, _failPopup;
    int _soundIndex = Sound::BlacksmithCharge;
};

} // namespace Quoril
