/*
 * Ties each column name of the XML tables to the field of one row that holds it, so that one pair
 * of routines in XmlDataSet.cpp can read and write every row type here. The row's type picks the
 * overload, and the pointer type in each cell then picks how the text is converted. The cells
 * point into the row passed in, so they hold good only while that row lives. A field without an
 * entry is neither loaded nor saved.
 */
#include "data/sets/Columns.h"

namespace Quoril {

// Captions appear in the log when a number cannot be read; a text cell accepts anything, so it has
// none. The two loot columns are lists, where "3,7" becomes the elements 3 and 7, but Monsterlist
// stays one unsplit string.
std::vector<Cell> CellsOf(LevelsStruct& row) {
    return {
        {"ID", &row.ID, "章节编号"},
        {"Name", &row.Name},
        {"LevelDec", &row.LevelDec},
        {"Dif", &row.Dif, "关卡难度"},
        {"InfoTID", &row.InfoTID},
        {"SubtitleTID", &row.SubtitleTID},
        {"Chapter", &row.Chapter, "关卡章节"},
        {"Stage", &row.Stage, "关卡小节"},
        {"NameID", &row.NameID},
        {"Vit", &row.Vit, "体力消耗"},
        {"EnterCount", &row.EnterCount, "进入次数"},
        {"Sweep", &row.Sweep, "扫当次数"},
        {"Fighting", &row.Fighting, "推荐战力"},
        {"Monsterlist", &row.Monsterlist},
        {"ZoneCount", &row.ZoneCount, "区域数量"},
        {"SndID", &row.SndID, "关卡背景音乐"},
        {"Exp", &row.Exp, "经验总数"},
        {"Gold", &row.Gold, "金币总数"},
        {"TimeAttack", &row.TimeAttack, "通关时间"},
        {"NMonHPRate", &row.NMonHPRate, "普通怪物血量"},
        {"EMonHPRate", &row.EMonHPRate, "精英怪物血量"},
        {"BMonHPRate", &row.BMonHPRate, "BOSS怪物血量"},
        {"MonAttCRT", &row.MonAttCRT, "攻击力"},
        {"MonDefCRT", &row.MonDefCRT, "防御力"},
        {"RewardId_1", &row.RewardId_1},
        {"RewardId_2", &row.RewardId_2},
        {"RewardId_3", &row.RewardId_3},
        {"RewardIcon_1", &row.RewardIcon_1},
        {"RewardIcon_2", &row.RewardIcon_2},
        {"RewardIcon_3", &row.RewardIcon_3},
        {"EntryConditions", &row.EntryConditions},
        {"Level", &row.Level, "进入关卡等级条件"},
        {"LootIds", &row.LootIds},
        {"BossLootIds", &row.BossLootIds},
    };
}

std::vector<Cell> CellsOf(Mob_ref_tblstruct& row) {
    return {
        {"ID", &row.ID, "怪物类别属性索引ID"},
        {"Name", &row.Name},
        {"Modeling", &row.Modeling},
        {"InfoTID", &row.InfoTID},
        {"SubtitleTID", &row.SubtitleTID},
        {"Icon", &row.Icon},
        {"Control", &row.Control, "怪物控制脚本类型"},
    };
}

// The _CRT columns are whole numbers and MS is a float: 1.5 is read in MS, but in HP_CRT it is
// logged and the field stays 0. One bad piece in LOOT_CHANCE empties the whole list, so the other
// chances do not shift to new positions.
std::vector<Cell> CellsOf(Mob_lis_tblstruct& row) {
    return {
        {"ID", &row.ID, "怪物索引ID"},
        {"InfoTID", &row.InfoTID},
        {"SubtitleTID", &row.SubtitleTID},
        {"RefTbl", &row.RefTbl, "怪物资源引用ID"},
        {"ATT_Type", &row.ATT_Type},
        {"DEF_CRT", &row.DEF_CRT, "防御力基数"},
        {"ATT_CRT", &row.ATT_CRT, "攻击力基数"},
        {"HP_CRT", &row.HP_CRT, "血量基数"},
        {"MS", &row.MS, "行进速度"},
        {"LOOT_CHANCE", &row.LOOT_CHANCE},
    };
}

// Each group runs HP, MP, ATT, DEF, with melee before ranged in each rank. All of these fields are
// int, so a name paired with the wrong one would still compile.
std::vector<Cell> CellsOf(Mob_basicstat_tblstruct& row) {
    return {
        {"ID", &row.ID, "属性参数ID"},
        {"InfoTID", &row.InfoTID},
        {"SubtitleTID", &row.SubtitleTID},
        {"LV", &row.LV, "怪物等级"},
        {"NMB_HP", &row.NMB_HP, "普通-近身-血量"},
        {"NMB_MP", &row.NMB_MP, "普通-近身-蓝"},
        {"NMB_ATT", &row.NMB_ATT, "普通-近身-攻击"},
        {"NMB_DEF", &row.NMB_DEF, "普通-近身-防御"},
        {"FMB_HP", &row.FMB_HP, "普通-远程-血量"},
        {"FMB_MP", &row.FMB_MP, "普通-远程-蓝"},
        {"FMB_ATT", &row.FMB_ATT, "普通-远程-攻击"},
        {"FMB_DEF", &row.FMB_DEF, "普通-远程-防御"},
        {"E_NMB_HP", &row.E_NMB_HP, "精英-近身怪-血量"},
        {"E_NMB_MP", &row.E_NMB_MP, "精英-近身怪-蓝"},
        {"E_NMB_ATT", &row.E_NMB_ATT, "精英-近身怪-攻击"},
        {"E_NMB_DEF", &row.E_NMB_DEF, "精英-近身怪-防御"},
        {"E_FMB_HP", &row.E_FMB_HP, "精英-远程怪-血量"},
        {"E_FMB_MP", &row.E_FMB_MP, "精英-远程怪-蓝"},
        {"E_FMB_ATT", &row.E_FMB_ATT, "精英-远程怪-攻击"},
        {"E_FMB_DEF", &row.E_FMB_DEF, "精英-远程怪-防御"},
        {"B_NMB_HP", &row.B_NMB_HP, "Boss-近身怪-血量"},
        {"B_NMB_MP", &row.B_NMB_MP, "Boss-近身怪-蓝"},
        {"B_NMB_ATT", &row.B_NMB_ATT, "Boss-近身-攻击"},
        {"B_NMB_DEF", &row.B_NMB_DEF, "Boss-近身-防御"},
        {"B_FMB_HP", &row.B_FMB_HP, "Boss-远程-血量"},
        {"B_FMB_MP", &row.B_FMB_MP, "Boss-远程-蓝"},
        {"B_FMB_ATT", &row.B_FMB_ATT, "Boss-远程-攻击"},
        {"B_FMB_DEF", &row.B_FMB_DEF, "Boss-远程-防御"},
    };
}

// ID is text here, so the data set is keyed by string. Phypower and Magpower are text too and are
// kept unchecked; MonsterLevel and HP alone can be reported as invalid.
std::vector<Cell> CellsOf(Mobstruct& row) {
    return {
        {"ID", &row.ID},
        {"NameId", &row.NameId},
        {"Name", &row.Name},
        {"InfoTID", &row.InfoTID},
        {"SubtitleTID", &row.SubtitleTID},
        {"MonsterType", &row.MonsterType},
        {"MonsterLevel", &row.MonsterLevel, "怪物等级"},
        {"AttackType", &row.AttackType},
        {"Phypower", &row.Phypower},
        {"Magpower", &row.Magpower},
        {"HP", &row.HP, "血量"},
    };
}

// Two cells stand on a line, read from left to right. Rows are keyed by ID, not by LV.
std::vector<Cell> CellsOf(Ch_basicstat_tblStruct& row) {
    return {
        {"ID", &row.ID, "等级序号"},           {"InfoTID", &row.InfoTID},
        {"SubtitleTID", &row.SubtitleTID},     {"LV", &row.LV, "角色等级"},
        {"WR_HP", &row.WR_HP, "战士血量"},     {"WR_MP", &row.WR_MP, "战士蓝值"},
        {"WR_ATT", &row.WR_ATT, "战士攻击"},   {"WR_DEF", &row.WR_DEF, "战士防御"},
        {"AC_HP", &row.AC_HP, "弓箭手血量"},   {"AC_MP", &row.AC_MP, "弓箭手蓝值"},
        {"AC_ATT", &row.AC_ATT, "弓箭手攻击"}, {"AC_DEF", &row.AC_DEF, "弓箭手防御"},
        {"WZ_HP", &row.WZ_HP, "法师血量"},     {"WZ_MP", &row.WZ_MP, "法师蓝值"},
        {"WZ_ATT", &row.WZ_ATT, "法师攻击"},   {"WZ_DEF", &row.WZ_DEF, "法师防御"},
    };
}

// NeedExp and AcumExp are read separately, and neither is worked out from the other. Both are
// 32-bit, so an AcumExp of 3000000000 stops the load with a Failure.
std::vector<Cell> CellsOf(Ch_expStruct& row) {
    return {
        {"ID", &row.ID, "等级ID"},
        {"InfoTID", &row.InfoTID},
        {"SubtitleTID", &row.SubtitleTID},
        {"LV", &row.LV, "角色等级"},
        {"NeedExp", &row.NeedExp, "升级所需经验"},
        {"AcumExp", &row.AcumExp, "累积经验"},
    };
}

// The key is text. A missing Min or Max leaves 0 in the field, which looks the same as a written
// 0.
std::vector<Cell> CellsOf(Global_refStruct& row) {
    return {
        {"ID", &row.ID},
        {"InfoTID", &row.InfoTID},
        {"SubtitleTID", &row.SubtitleTID},
        {"Dot", &row.Dot, "点系数"},
        {"Min", &row.Min, "最小值"},
        {"Max", &row.Max, "最大值"},
    };
}

// Rows are unique by ID alone, so several lines can share one QuestID.
std::vector<Cell> CellsOf(QuestDialogStruct& row) {
    return {
        {"ID", &row.ID, "剧情对话ID"},           {"InfoTID", &row.InfoTID},           {"SubtitleTID", &row.SubtitleTID},
        {"QuestID", &row.QuestID, "剧情段落ID"}, {"QuestContent", &row.QuestContent}, {"Talker", &row.Talker},
        {"Type", &row.Type, "对话类型ID"},
    };
}

// Needed although Init_LoadDataSet loads no such set: XmlDataSet.cpp instantiates its Load and
// GetXML, and both call this overload.
std::vector<Cell> CellsOf(BuffersStruct& row) {
    return {
        {"ID", &row.ID},
        {"Name", &row.Name},
        {"InfoTID", &row.InfoTID},
        {"SubtitleTID", &row.SubtitleTID},
        {"BuffAnimation", &row.BuffAnimation},
        {"BuffEffect", &row.BuffEffect},
        {"Bufftimes", &row.Bufftimes, "Buff持续时间"},
        {"BuffGHz", &row.BuffGHz, "Buff发动频率"},
        {"PropType", &row.PropType},
        {"PropDamageType", &row.PropDamageType},
        {"PropValue", &row.PropValue, "属性参数值"},
    };
}

} // namespace Quoril
