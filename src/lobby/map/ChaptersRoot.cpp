/*
 * Counts each chapter's stages, ranks and stars from the stage table and the active hero's
 * records, and puts the result on the islands. SetChapters walks the islands in chapter order and
 * carries the previous chapter's counts along, since they decide the next lock. OnCreate runs it
 * once, so later progress needs another call.
 */
#include "lobby/map/ChaptersRoot.h"

#include "core/profile/PlayerDataManager.h"
#include "core/util/Numbers.h"
#include "data/sets/StageSets.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"
#include "lobby/map/SelectChapterBtn.h"

namespace Quoril {

namespace {

constexpr int StarsPerStage = 3;

struct ChapterProgress {
    int stages = 0;
    int ranked = 0;
    int stars = 0;
};

ChapterProgress ProgressIn(int chapter) {
    ChapterProgress progress;
    for (const LevelsStruct& row : LevelsStructDataSet::Instance().Values())
        progress.stages += row.Chapter == chapter && row.Dif == Index(StageDifT::Easy);
    // Without a hero, ranks and stars stay 0 while the stages still count.
    if (const HeroInfo* hero = PlayerDataManager::GetHeroInfo(PlayerDataManager::m_ActiveJobT)) {
        for (const StageClearInfo& record : hero->m_StageClearInfoList) {
            if (record.ChapterId != chapter)
                continue;
            progress.ranked += record.m_NRankT != StageRankT::NoClear;
            progress.stars += PlayerDataManager::GetStarsCount(record.m_NRankT);
        }
    }
    return progress;
}

} // namespace

void ChapterIslandUI::Describe(Engine::Type<ChapterIslandUI>& type) {
    type.Field("_lockedImage", &ChapterIslandUI::_lockedImage);
    type.Field("_starsRoot", &ChapterIslandUI::_starsRoot);
    type.Field("_starsCount", &ChapterIslandUI::_starsCount);
    type.Field("_selectButton", &ChapterIslandUI::_selectButton);
}

void ChapterIslandUI::SetInfo(bool locked, int starsCount, int totalStars) {
    _selectButton->SetLocked(locked);
    // A locked island keeps the look it has; nothing here turns an open one back.
    if (locked)
        return;
    _lockedImage->SetActive(false);
    _starsRoot->SetActive(true);
    _starsCount->Format("{}/{}", Grouped(starsCount), Grouped(totalStars));
}

void ChaptersRoot::Describe(Engine::Type<ChaptersRoot>& type) { type.Field("_chapters", &ChaptersRoot::_chapters); }

void ChaptersRoot::SetChapters() {
    ChapterProgress before;
    for (int chapter = 1; const Ref<ChapterIslandUI>& island : _chapters) {
        const ChapterProgress progress = ProgressIn(chapter++);
        // Chapter 1 compares 0 with 0 and is open. If it has 10 stages and 9 ranks, chapter 2 is
        // locked until the tenth. The 10 stages make a total of 30 stars.
        island->SetInfo(before.ranked < before.stages, progress.stars, StarsPerStage * progress.stages);
        before = progress;
    }
}

} // namespace Quoril
