/// An item of the profile: a row of the item table, varied by an extra string such as "job:0,pt:0,ug:5,opt:4:30".
#pragma once

#include "core/EnumDefine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quoril {

struct BaseOption {
    /// An OptT value.
    int m_Id = 0;
    float m_Value = 0;
};

struct BaseItem {
    void SetItemInfo(int uid, int id, std::string_view exstr);
    void ClearInfo() { *this = {}; }
    void AddOption(int optid, float optvalue) { m_OptList.push_back({optid, optvalue}); }
    void ClearOption() { m_OptList.clear(); }
    void SetLevel(int lv) { m_Level = lv; }
    /// The lobby shows both values multiplied.
    float GetAtt() const;
    float GetDef() const;

    int m_Id = 0;
    int m_Uid = 0;
    std::uint64_t m_AcumExp = 0;
    int m_AcumStrPercent = 0;
    float m_Att = 0;
    bool m_bNewItem = false;
    bool m_bShowVisual = true;
    float m_CorrectionValue = 0;
    float m_Def = 0;
    std::string m_ExStr;
    int m_Grade = 0;
    int m_Upgrade = 0;
    int m_RefID = 0;
    int m_StackCount = 0;
    int m_Level = 1;
    int m_MaxLv = 0;
    int m_MaxStackCount = 0;
    ChEquipT m_equipT = ChEquipT::None;
    JobType m_JobT = JobType::NONE;
    PartsT m_PartsT = PartsT::None;
    QualityT m_Quality = QualityT::None;
    ItemType m_Type = ItemType::None;
    ItemSubT m_SubT = ItemSubT::None;
    std::vector<BaseOption> m_OptList;
};

} // namespace Quoril
