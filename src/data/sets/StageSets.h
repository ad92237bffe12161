/// The data sets of the stages and their dialogues.
#pragma once

#include "data/sets/XmlDataSet.h"

namespace Quoril {

/// A stage. Its ID is also its position, and Stage counts from 0 within the chapter.
struct LevelsStruct {
    int ID = 0;
    std::string Name;
    std::string LevelDec;
    int Dif = 0;
    std::string InfoTID;
    std::string SubtitleTID;
    int Chapter = 0;
    int Stage = 0;
    std::string NameID;
    int Vit = 0;
    int EnterCount = 0;
    int Sweep = 0;
    int Fighting = 0;
    std::string Monsterlist;
    int ZoneCount = 0;
    int SndID = 0;
    int Exp = 0;
    int Gold = 0;
    int TimeAttack = 0;
    float NMonHPRate = 0;
    float EMonHPRate = 0;
    float BMonHPRate = 0;
    float MonAttCRT = 0;
    float MonDefCRT = 0;
    std::string RewardId_1;
    std::string RewardId_2;
    std::string RewardId_3;
    std::string RewardIcon_1;
    std::string RewardIcon_2;
    std::string RewardIcon_3;
    std::string EntryConditions;
    int Level = 0;
    std::vector<int> LootIds;
    std::vector<int> BossLootIds;
};

class LevelsStructDataSet : public XmlDataSet<LevelsStructDataSet, LevelsStruct> {};

/// One line of the dialogue QuestID.
struct QuestDialogStruct {
    int ID = 0;
    std::string InfoTID;
    std::string SubtitleTID;
    int QuestID = 0;
    std::string QuestContent;
    std::string Talker;
    int Type = 0;
};

class QuestDialogStructDataSet : public XmlDataSet<QuestDialogStructDataSet, QuestDialogStruct> {};

} // namespace Quoril
