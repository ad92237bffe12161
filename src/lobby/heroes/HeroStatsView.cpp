/*
 * Fills a card with a job's name, picture and starting stats, and passes animation requests on to
 * an animator. Init sets the content and the two Animate methods set the motion; neither calls the
 * other, so the caller combines them.
 */
#include "lobby/heroes/HeroStatsView.h"

#include "core/text/TranslatedTextView.h"
#include "data/sets/HeroSets.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

namespace {

// The key of the row in the basic stats table that Init reads, whatever level the player's hero
// has.
constexpr int FirstLevel = 1;

struct ShownStats {
    int hp, attack, defense;
};

// One row holds the stats of all three jobs side by side, so the job selects columns. Any value
// other than ARCHER or WIZARD, NONE included, gets the WR columns.
ShownStats StatsOf(const Ch_basicstat_tblStruct& row, JobType job) {
    switch (job) {
    case JobType::ARCHER: return {row.AC_HP, row.AC_ATT, row.AC_DEF};
    case JobType::WIZARD: return {row.WZ_HP, row.WZ_ATT, row.WZ_DEF};
    default: return {row.WR_HP, row.WR_ATT, row.WR_DEF};
    }
}

} // namespace

void HeroStatsView::Describe(Engine::Type<HeroStatsView>& type) {
    type.Field("_icon", &HeroStatsView::_icon);
    type.Field("_name", &HeroStatsView::_name);
    type.Field("_hpValue", &HeroStatsView::_hpValue);
    type.Field("_attackValue", &HeroStatsView::_attackValue);
    type.Field("_defenseValue", &HeroStatsView::_defenseValue);
    type.Field("_jobIcons", &HeroStatsView::_jobIcons);
    type.Field("_animator", &HeroStatsView::_animator);
    type.Field("_resetTrigger", &HeroStatsView::_resetTrigger);
    type.Field("_appearTrigger", &HeroStatsView::_appearTrigger);
    type.Method("AnimateAppear", &HeroStatsView::AnimateAppear);
    type.Method("AnimateReset", &HeroStatsView::AnimateReset);
}

void HeroStatsView::Init(JobType currentJob) {
    _name->Show(Engine::EnumName(currentJob));
    _icon->SetSprite(_jobIcons.Of(currentJob));
    // Without a row for the level, the name and icon still change, but the three numbers stay as
    // they were.
    if (const auto* row = Ch_basicstat_tblStructDataSet::Instance().GetKey(FirstLevel)) {
        const ShownStats stats = StatsOf(*row, currentJob);
        _hpValue->SetNumber(stats.hp);
        _attackValue->SetNumber(stats.attack);
        _defenseValue->SetNumber(stats.defense);
    }
}

void HeroStatsView::AnimateAppear() { _animator->SetTrigger(_appearTrigger); }

void HeroStatsView::AnimateReset() { _animator->SetTrigger(_resetTrigger); }

} // namespace Quoril
