/// The card of the hero selection with a job's name and its stats at level 1.
#pragma once

#include "lobby/heroes/JobIcons.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class TranslatedTextView;

class HeroStatsView : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroStatsView>& type);

    void Init(JobType currentJob);
    void AnimateAppear();
    void AnimateReset();

private:
    Ref<Engine::Image> _icon;
    Ref<TranslatedTextView> _name;
    Ref<Engine::Text> _hpValue, _attackValue, _defenseValue;
    JobIcons _jobIcons;
    Ref<Engine::Animator> _animator;
    std::string _resetTrigger = "Reset";
    std::string _appearTrigger = "Appear";
};

} // namespace Quoril
