/*
 * Holds the values of one slot and adds up its options by kind.
 */
#include "actors/items/BaseParts.h"

namespace Quoril {

// Leaves m_OptList alone: options of the previous item stay until ClearOption or Clear.
void BaseParts::SetData(PartsT parts, float att, float def, int refid, int upgrade, QualityT quality, bool bShowVisual,
                        int costumeSubT) {
    m_PartsT = parts;
    m_Att = att;
    m_Def = def;
    m_RefID = refid;
    m_Upgrade = upgrade;
    m_Quality = quality;
    m_bShowVisual = bShowVisual;
    m_CostumeSubT = costumeSubT;
}

float BaseParts::GetOptionValue(OptT optType) const {
    float sum = 0;
    // The same kind may occur several times: 5 and 3 give 8, none gives 0.
    for (const BaseOption& option : m_OptList)
        if (option.m_Id == Index(optType))
            sum += option.m_Value;
    return sum;
}

} // namespace Quoril
