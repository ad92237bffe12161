/// The summary of a hero: name, portrait, level and experience.
#pragma once

#include "lobby/heroes/JobIcons.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class TranslatedTextView;

class HeroInfoView : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroInfoView>& type);

    /// Shows nothing new for a job without a record.
    void ShowInfo(JobType jobType);

protected:
    Ref<TranslatedTextView> _name;
    Ref<Engine::Text> _level, _expText;
    Ref<Engine::Image> _icon, _expBar;
    JobIcons _jobIcons;
};

/// Shows the active job when the scene starts.
class LobbyHeroInfoView : public HeroInfoView {
public:
    void OnStart() override;
};

/// Shows the active job's level.
class HeroLevelDisplayer : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroLevelDisplayer>& type);

    void Display();

private:
    Ref<Engine::Text> _level;
};

} // namespace Quoril
