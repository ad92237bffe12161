/*
 * Holds the numbers of the active skills of the Warrior, Archer and Wizard, one heap record per
 * level, and looks them up by skill id and level. Init runs the three Add functions once; each of
 * their statements makes a temporary Table that creates a skill's records and fills them through
 * chained Set calls. The records stay in one map, and FindActiveSkillInfo hands out plain pointers
 * into it. Lookups therefore need Init to have run first, and callers must not delete what they
 * get.
 */
#include "core/defines/SkillDefine.h"

#include "core/defines/GeneralDefine.h"
#include "core/defines/HeroDefine.h"

#include <map>
#include <memory>

namespace Quoril::SkillDefine {
namespace {

// Every list of numbers below must have exactly this many entries, so raising the level cap means
// extending each of them.
constexpr int LevelCount = GeneralDefine::m_ActiveSkillLvMax;
using Levels = std::array<std::unique_ptr<BaseActiveSkillInfo>, LevelCount>;

// Owns the records. Nothing erases or replaces them after Init, so a pointer from
// FindActiveSkillInfo stays valid until the program shuts down.
std::map<SkillID, Levels> m_SkillInfo;

/// Shadow Dance needs a first and a last strike, and an animation for each.
constexpr int StrikeCount = 6;
// The strike count goes into the hitCount of ShadowDanceInfo; raising it to 7 stops the build
// until a seventh animation name is added.
static_assert(StrikeCount >= 2 && StrikeCount <= HeroDefine::m_ShadowDanceAniName.size());

/// Makes the records of one skill and fills them field by field.
template <class Info>
class Table {
public:
    // The map lookup adds the skill with null pointers, which the loop then replaces. A second
    // Table for the same id would free the first one's records and start again from default
    // fields.
    explicit Table(SkillID id) : m_Levels(m_SkillInfo[id]) {
        for (int i = 0; i < LevelCount; ++i) {
            m_Levels[i] = std::make_unique<Info>();
            m_Levels[i]->lv = i + 1;
        }
    }

    // Owner is deduced apart from Info because a pointer to an inherited field has the type of the
    // class that declares it: &WhirlWindInfo::mpCost points into BaseActiveSkillInfo.
    template <class T, class Owner, int Count>
    Table& Set(T Owner::*field, const double (&byLevel)[Count]) {
        // Count is deduced from the braces, so a list of 11 numbers fails to compile instead of
        // being read past its end.
        static_assert(Count == LevelCount);
        // The downcast holds because the constructor made every record an Info. The numbers arrive
        // as double and are cast to the field's type, so a fraction given to an int field such as
        // arrowCount would be cut off.
        for (int i = 0; i < LevelCount; ++i)
            static_cast<Info&>(*m_Levels[i]).*field = static_cast<T>(byLevel[i]);
        return *this;
    }

    // Takes a lone number instead of a list. StrikeCount, for example, passes through double as
    // 6.0 and lands in the int hitCount as 6.
    template <class T, class Owner>
    Table& Set(T Owner::*field, double atEveryLevel) {
        for (const auto& level : m_Levels)
            static_cast<Info&>(*level).*field = static_cast<T>(atEveryLevel);
        return *this;
    }

private:
    // A std::map does not move its elements, so this reference stays good when other skills are
    // added.
    Levels& m_Levels;
};

void AddWarriorSkills() {
    Table<PowerSlashInfo>(PowerSlashId)
        .Set(&PowerSlashInfo::mpCost, {10, 12, 14, 16, 18, 20, 22, 24, 26, 30, 35, 40})
        .Set(&PowerSlashInfo::coolTime, {10, 10, 10, 9, 9, 9, 8, 8, 8, 7, 7, 7})
        .Set(&PowerSlashInfo::damageRate, {3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 5});
    Table<ShockWaveInfo>(SkillID::Shock_Wave)
        .Set(&ShockWaveInfo::mpCost, {20, 22, 24, 26, 28, 30, 32, 34, 36, 40, 45, 50})
        .Set(&ShockWaveInfo::coolTime, {10, 10, 10, 9, 9, 9, 8, 8, 8, 7, 7, 7})
        .Set(&ShockWaveInfo::damageRate, {3, 3, 3, 3, 10, 10, 10, 10, 10, 10, 10, 10})
        .Set(&ShockWaveInfo::debuffTime, 3)
        .Set(&ShockWaveInfo::damageAddRate, GeneralDefine::m_ForceDmgAttRate);
    // The position in a list is the level: at level 4 this skill costs 36, cools down for 17
    // seconds and lasts 4.
    Table<WhirlWindInfo>(SkillID::Whirl_Wind)
        .Set(&WhirlWindInfo::mpCost, {30, 32, 34, 36, 38, 40, 42, 44, 46, 50, 55, 60})
        .Set(&WhirlWindInfo::coolTime, {18, 18, 18, 17, 17, 17, 16, 16, 16, 15, 15, 15})
        .Set(&WhirlWindInfo::damageRate, 3)
        .Set(&WhirlWindInfo::time, {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6});
    Table<FatalCircleInfo>(SkillID::Fatal_Circle)
        .Set(&FatalCircleInfo::mpCost, {20, 22, 24, 26, 28, 30, 32, 34, 36, 40, 45, 50})
        .Set(&FatalCircleInfo::coolTime, {15, 15, 15, 14, 14, 14, 13, 13, 13, 12, 12, 12})
        .Set(&FatalCircleInfo::damageRate, {3, 3, 3, 3, 3, 10, 10, 10, 10, 10, 10, 10})
        .Set(&FatalCircleInfo::range, {3, 3, 3, 3.5, 3.5, 3.5, 4, 4, 4, 4.5, 4.5, 4.5})
        .Set(&FatalCircleInfo::stunTime, {2, 2.2, 2.4, 3, 3.2, 3.4, 4, 4.2, 4.4, 5, 5.5, 6});
    Table<CryOfWarriorInfo>(SkillID::Cry_Of_Warrior)
        .Set(&CryOfWarriorInfo::mpCost, {20, 22, 24, 26, 28, 30, 32, 34, 36, 40, 45, 50})
        .Set(&CryOfWarriorInfo::coolTime, {30, 30, 30, 29, 29, 29, 28, 28, 28, 27, 27, 27})
        .Set(&CryOfWarriorInfo::buffAddRate, {20, 20, 20, 30, 30, 30, 40, 40, 40, 50, 50, 50})
        .Set(&CryOfWarriorInfo::buffTime, {10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 22, 25});
    Table<FreezeSlashInfo>(SkillID::Freeze_Slash)
        .Set(&FreezeSlashInfo::mpCost, {10, 12, 14, 16, 18, 20, 22, 24, 26, 30, 35, 40})
        .Set(&FreezeSlashInfo::coolTime, {10, 10, 10, 9, 9, 9, 8, 8, 8, 7, 7, 7})
        .Set(&FreezeSlashInfo::damageRate, {1.5, 1.6, 1.7, 1.8, 1.9, 2, 2.1, 2.2, 2.3, 2.5, 2.6, 2.7})
        .Set(&FreezeSlashInfo::debuffTime, {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6});
    // Same record type as Whirl Wind, so the typed FindActiveSkillInfo cannot tell the two apart;
    // only the id does.
    Table<ElectricWindInfo>(SkillID::Electric_Wind)
        .Set(&ElectricWindInfo::mpCost, {30, 32, 34, 36, 38, 40, 42, 44, 46, 50, 55, 60})
        .Set(&ElectricWindInfo::coolTime, {18, 18, 18, 17, 17, 17, 16, 16, 16, 15, 15, 15})
        .Set(&ElectricWindInfo::damageRate, {0.2, 0.21, 0.22, 0.25, 0.26, 0.27, 0.3, 0.31, 0.32, 0.35, 0.36, 0.37})
        .Set(&ElectricWindInfo::time, {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6});
    // This record has two damage rates and derives straight from BaseActiveSkillInfo, so asking
    // for it as a DamageSkillInfo gives null.
    Table<ShadowDanceInfo>(SkillID::Shadow_Dance)
        .Set(&ShadowDanceInfo::mpCost, {10, 10, 34, 36, 38, 40, 42, 44, 46, 50, 55, 60})
        .Set(&ShadowDanceInfo::coolTime, {30, 30, 30, 29, 29, 29, 28, 28, 28, 27, 27, 27})
        .Set(&ShadowDanceInfo::damageRateNormal, {0.5, 0.5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})
        .Set(&ShadowDanceInfo::damageRateFinish, {2, 2.2, 2.4, 2.6, 2.8, 3, 3.2, 3.4, 3.6, 4, 4.2, 4.4})
        .Set(&ShadowDanceInfo::hitCount, StrikeCount);
}

void AddArcherSkills() {
    Table<MultiShotInfo>(SkillID::Multi_Shot)
        .Set(&MultiShotInfo::mpCost, {10, 12, 14, 16, 18, 20, 22, 24, 26, 30, 35, 40})
        .Set(&MultiShotInfo::coolTime, {15, 15, 15, 14, 14, 14, 13, 13, 12, 11, 11, 11})
        .Set(&MultiShotInfo::damageRate, 0.6)
        .Set(&MultiShotInfo::arrowCount, {6, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5});
    Table<ExitShotInfo>(SkillID::Exit_Shot)
        .Set(&ExitShotInfo::mpCost, {10, 12, 14, 16, 18, 20, 22, 24, 26, 30, 35, 40})
        .Set(&ExitShotInfo::coolTime, {10, 10, 10, 9, 9, 9, 8, 8, 8, 7, 7, 7})
        .Set(&ExitShotInfo::damageRate, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 2, 2, 2, 2})
        .Set(&ExitShotInfo::range, {3, 3, 3, 3.5, 3.5, 3.5, 4, 4, 4, 4.5, 4.5, 4.5});
    Table<ArrowShowerInfo>(SkillID::Arrow_Shower)
        .Set(&ArrowShowerInfo::mpCost, {20, 22, 24, 26, 28, 30, 32, 34, 36, 40, 45, 50})
        .Set(&ArrowShowerInfo::coolTime, {30, 30, 30, 28, 28, 28, 27, 27, 27, 25, 25, 25})
        .Set(&ArrowShowerInfo::damageRate, 0.6)
        .Set(&ArrowShowerInfo::time, {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5});
    Table<FlameShotInfo>(SkillID::Flame_Shot)
        .Set(&FlameShotInfo::mpCost, {10, 12, 14, 16, 18, 20, 22, 24, 26, 30, 35, 40})
        .Set(&FlameShotInfo::coolTime, {15, 15, 15, 14, 14, 14, 13, 13, 12, 11, 11, 11})
        .Set(&FlameShotInfo::damageRate, {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4})
        .Set(&FlameShotInfo::arrowCount, {3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5});
    Table<LeopardTechInfo>(SkillID::Leopard_Tech)
        .Set(&LeopardTechInfo::mpCost, {20, 22, 24, 26, 28, 30, 32, 34, 36, 40, 45, 50})
        .Set(&LeopardTechInfo::coolTime, {55, 55, 55, 50, 50, 50, 45, 45, 45, 40, 40, 40})
        .Set(&LeopardTechInfo::buffAddRate, 1)
        .Set(&LeopardTechInfo::buffTime, {20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 32, 35});
    Table<MedusaBombInfo>(SkillID::Medusa_Bomb)
        .Set(&MedusaBombInfo::mpCost, {30, 32, 34, 36, 38, 40, 42, 44, 46, 50, 55, 60})
        .Set(&MedusaBombInfo::coolTime, {30, 30, 30, 29, 29, 29, 28, 28, 28, 27, 27, 27})
        .Set(&MedusaBombInfo::damageRate, {2, 2.2, 2.4, 2.6, 2.8, 3, 3.2, 3.4, 3.8, 4, 4.2, 4.5})
        .Set(&MedusaBombInfo::debuffTime, 3)
        .Set(&MedusaBombInfo::damageAddRate, GeneralDefine::m_ForceDmgAttRate);
    // debuffTime is this record's own field beside the inherited time, so the record is a
    // LastingSkillInfo and not a DebuffSkillInfo.
    Table<HailShowerInfo>(SkillID::Hail_Shower)
        .Set(&HailShowerInfo::mpCost, {20, 22, 24, 26, 28, 30, 32, 34, 36, 40, 45, 50})
        .Set(&HailShowerInfo::coolTime, {30, 30, 30, 28, 28, 28, 27, 27, 27, 25, 25, 25})
        .Set(&HailShowerInfo::damageRate, {0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.8, 0.85, 0.9})
        .Set(&HailShowerInfo::time, {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5})
        .Set(&HailShowerInfo::debuffTime, {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6});
    Table<PhoenixBombInfo>(SkillID::Phoenix_Bomb)
        .Set(&PhoenixBombInfo::mpCost, {30, 32, 34, 36, 38, 40, 42, 44, 46, 50, 55, 60})
        .Set(&PhoenixBombInfo::coolTime, {30, 30, 30, 29, 29, 29, 28, 28, 28, 27, 27, 27})
        .Set(&PhoenixBombInfo::damageRate, {2.5, 2.7, 2.9, 3.1, 3.3, 3.5, 3.7, 3.9, 4.1, 4.5, 4.7, 5})
        .Set(&PhoenixBombInfo::debuffTime, 3)
        .Set(&PhoenixBombInfo::damageAddRate, GeneralDefine::m_ForceDmgAttRate);
}

// Most values here do not grow with the level, yet all twelve records exist. Two fields jump once:
// debuffTime of Ice Wall from 4 to 10 at level 8, and damageRate of Thunder Bolt from 4 to 10 at
// level 7.
void AddWizardSkills() {
    Table<MeteortiesRainInfo>(SkillID::Meteorites_Rain)
        .Set(&MeteortiesRainInfo::mpCost, 10)
        .Set(&MeteortiesRainInfo::coolTime, 20)
        .Set(&MeteortiesRainInfo::time, 1)
        .Set(&MeteortiesRainInfo::damageRate, 3);
    Table<SpiritBombInfo>(SkillID::Spirit_Bomb)
        .Set(&SpiritBombInfo::mpCost, 20)
        .Set(&SpiritBombInfo::coolTime, 20)
        .Set(&SpiritBombInfo::stunTime, 1)
        .Set(&SpiritBombInfo::damageRate, 2);
    Table<IceWallInfo>(SkillID::Ice_Wall)
        .Set(&IceWallInfo::mpCost, 30)
        .Set(&IceWallInfo::coolTime, 30)
        .Set(&IceWallInfo::damageRate, 4)
        .Set(&IceWallInfo::debuffTime, {4, 4, 4, 4, 4, 4, 4, 10, 10, 10, 10, 10});
    Table<ThunderBoltInfo>(SkillID::Thunder_Bolt)
        .Set(&ThunderBoltInfo::mpCost, 40)
        .Set(&ThunderBoltInfo::coolTime, 40)
        .Set(&ThunderBoltInfo::stunTime, 1)
        .Set(&ThunderBoltInfo::damageRate, {4, 4, 4, 4, 4, 4, 10, 10, 10, 10, 10, 10});
}

} // namespace

void Init() {
    // Building again would destroy the records that callers may still point to.
    if (!m_SkillInfo.empty())
        return;
    AddWarriorSkills();
    AddArcherSkills();
    AddWizardSkills();
}

const BaseActiveSkillInfo* FindActiveSkillInfo(SkillID id, int level) {
    // The subscript operator would add an empty entry for an unknown id; before Init that entry
    // would also make the map non-empty, and Init would then build nothing.
    const auto skill = m_SkillInfo.find(id);
    // The range is tested before the index is formed: level 12 reads index 11, while 0 and 13 give
    // null.
    return skill != m_SkillInfo.end() && level >= 1 && level <= LevelCount ? skill->second[level - 1].get() : nullptr;
}

} // namespace Quoril::SkillDefine
