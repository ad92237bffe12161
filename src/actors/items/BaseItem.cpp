/*
 * Turns a table row and an optional extra string into a finished item. SetItemInfo resets the
 * item, copies the row and then runs each pair of the string through ApplyPair, so the string wins
 * over the table. The number of options gathered on the way decides the quality last.
 */
#include "actors/items/BaseItem.h"

#include "core/defines/GeneralDefine.h"
#include "core/logging/DebugLog.h"
#include "core/util/Numbers.h"
#include "data/FileManager.h"

#include <span>

namespace Quoril {
namespace {

/// In the item table: leave the value unset.
constexpr int Unspecified = -2;

// Indexed by the number of options: 0 gives Normal, 1 High, 2 Rare, 3 and 4 Hero, 5 and 6 Legend.
constexpr std::array QualityByOptions{QualityT::Normal, QualityT::High,   QualityT::Rare,  QualityT::Hero,
                                      QualityT::Hero,   QualityT::Legend, QualityT::Legend};

template <class E>
E FromTable(int value) {
    return static_cast<E>(value == Unspecified ? -1 : value);
}

template <class T>
bool Assign(T& field, std::string_view text) {
    // An enum is parsed as an int and then cast. When the text is no number, the field keeps its
    // table value.
    const auto value = ParseNumber<std::conditional_t<std::is_enum_v<T>, int, T>>(text);
    if (value)
        field = static_cast<T>(*value);
    return value.has_value();
}

/// False for a malformed pair; an unknown key is none.
bool ApplyPair(BaseItem& item, std::span<const std::string_view> parts) {
    if (parts.size() < 2)
        return false;
    const std::string_view key = parts[0];
    if (key == "job")
        return Assign(item.m_JobT, parts[1]);
    if (key == "ref")
        return Assign(item.m_RefID, parts[1]);
    if (key == "pt")
        return Assign(item.m_PartsT, parts[1]);
    if (key == "ug")
        return Assign(item.m_Upgrade, parts[1]);
    if (key == "ap")
        return Assign(item.m_AcumStrPercent, parts[1]);
    if (key == "cv")
        return Assign(item.m_CorrectionValue, parts[1]);
    if (key == "opt") {
        BaseOption option;
        // The option joins the list only after both numbers have parsed, so "opt:4" adds nothing.
        if (parts.size() < 3 || !Assign(option.m_Id, parts[1]) || !Assign(option.m_Value, parts[2]))
            return false;
        item.m_OptList.push_back(option);
    }
    return true;
}

} // namespace

void BaseItem::SetItemInfo(int uid, int id, std::string_view exstr) {
    *this = {.m_Id = id, .m_Uid = uid, .m_ExStr = std::string(exstr)};
    const ItemData* row = FileManager::FindItemFromId(id);
    if (!row)
        return DebugLog::Log("Error Item Id:{}", id);
    m_Type = static_cast<ItemType>(row->Type);
    m_JobT = FromTable<JobType>(row->Job);
    m_RefID = row->Ref;
    m_PartsT = FromTable<PartsT>(row->Parts);
    m_Quality = FromTable<QualityT>(row->Quality);
    m_Grade = row->Grade;
    m_StackCount = 1;
    m_MaxStackCount = row->StackC;
    if (!m_ExStr.empty())
        for (const std::string_view pair : Engine::Split(m_ExStr, ','))
            if (!ApplyPair(*this, Engine::Split(pair, ':')))
                DebugLog::Log("error Split org:{}, cur:{}", m_ExStr, pair);
    // Overrides the table's quality even without an extra string: no options means Normal. From
    // seven options on, the table's quality stays.
    if (m_OptList.size() < QualityByOptions.size())
        m_Quality = QualityByOptions[m_OptList.size()];
}

float BaseItem::GetAtt() const { return GeneralDefine::ShownAtt(m_Att); }
float BaseItem::GetDef() const { return GeneralDefine::ShownDef(m_Def); }

} // namespace Quoril
