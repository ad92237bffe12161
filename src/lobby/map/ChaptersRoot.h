/// The map's overview: a plaque for each island, which shows its lock or the stars that the active hero has won there.
#pragma once

#include "core/Common.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class SelectChapterBtn;

/// Content gives it the locked look.
class ChapterIslandUI : public Engine::Component {
public:
    static void Describe(Engine::Type<ChapterIslandUI>& type);

    void SetInfo(bool locked, int starsCount, int totalStars);

private:
    Ref<Node> _lockedImage;
    Ref<Node> _starsRoot;
    Ref<Engine::Text> _starsCount;
    Ref<SelectChapterBtn> _selectButton;
};

class ChaptersRoot : public Engine::Component {
public:
    static void Describe(Engine::Type<ChaptersRoot>& type);

    /// A chapter is locked while some stage of the one before has no rank.
    void SetChapters();

    void OnCreate() override { SetChapters(); }

private:
    /// From chapter 1 on.
    std::vector<Ref<ChapterIslandUI>> _chapters;
};

} // namespace Quoril
