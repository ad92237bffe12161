/// One equipment or costume slot of a hero, with the values of the item in it.
#pragma once

#include "actors/items/BaseItem.h"

namespace Quoril {

struct BaseParts {
    void SetData(PartsT parts, float att, float def, int refid, int upgrade, QualityT quality, bool bShowVisual,
                 int costumeSubT);
    void Clear() { *this = {}; }
    void AddOption(int optId, float optVal) { m_OptList.push_back({optId, optVal}); }
    void ClearOption() { m_OptList.clear(); }
    /// The sum of the options of that kind.
    float GetOptionValue(OptT optType) const;
    float GetAtt() const { return m_Att; }
    float GetDef() const { return m_Def; }
    int GetCostumeSubT() const { return m_CostumeSubT; }

    float m_Att = 0;
    float m_Def = 0;
    int m_CostumeSubT = -1;
    bool m_bShowVisual = false;
    int m_RefID = 0;
    int m_Upgrade = 0;
    std::vector<BaseOption> m_OptList;
    /// None while the slot is empty.
    PartsT m_PartsT = PartsT::None;
    QualityT m_Quality = QualityT::None;
};

} // namespace Quoril
