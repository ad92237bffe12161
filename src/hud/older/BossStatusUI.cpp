/*
 * Keeps a queue of boss names in order of arrival and shows the name, level and health of the one
 * at the front. Add and Remove call ShowFirst when the front changes, and OnUpdate then refreshes
 * only the slider.
 */
#include "hud/older/BossStatusUI.h"

#include "actors/characters/BaseMonster.h"
#include "actors/pools/ObjectManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIHelper.h"

namespace Quoril {

void BossStatusUI::Describe(Engine::Type<BossStatusUI>& type) {
    type.Field("m_MainObj", &BossStatusUI::m_MainObj);
    type.Field("m_LabelLv", &BossStatusUI::m_LabelLv);
    type.Field("m_LabelCurLv", &BossStatusUI::m_LabelCurLv);
    type.Field("m_LabelName", &BossStatusUI::m_LabelName);
    type.Field("m_SliderHP", &BossStatusUI::m_SliderHP);
    type.Method("Add", &BossStatusUI::Add);
    type.Method("Remove", &BossStatusUI::Remove);
}

void BossStatusUI::OnStart() { UIHelper::SetContent(m_LabelLv, "Lv"); }

void BossStatusUI::Add(std::string_view name) {
    // A name is listed once, so announcing a boss again neither queues it twice nor redraws the
    // panel.
    if (std::ranges::count(m_NameList, name) > 0)
        return;
    m_NameList.emplace_back(name);
    if (m_NameList.size() == 1)
        ShowFirst();
}

void BossStatusUI::Remove(std::string_view name) {
    // Asked before the erasure, because afterwards the front is already the next boss. With A and
    // B listed, removing B leaves the panel alone, while removing A brings up B.
    const bool shown = !m_NameList.empty() && m_NameList.front() == name;
    if (std::erase(m_NameList, name) == 0)
        Log::Error("Not Found Boss In BossStatusUI - Name:{}", name);
    else if (shown)
        ShowFirst();
}

void BossStatusUI::ShowFirst() {
    // Cleared first, so that after an empty list or a failed lookup OnUpdate has no former boss to
    // read.
    m_ActiveObjScript = nullptr;
    m_MainObj->SetActive(!m_NameList.empty());
    if (m_NameList.empty())
        return;
    const Node* boss = ObjectManager::FindObject(m_NameList.front());
    m_ActiveObjScript = boss ? boss->Get<BaseMonster>() : nullptr;
    if (!m_ActiveObjScript)
        return Log::Error("Not Found Active Boss - Name:{}", m_NameList.front());
    UIHelper::SetContent(m_LabelName, m_ActiveObjScript->GetDspName());
    m_LabelCurLv->SetNumber(m_ActiveObjScript->GetGrowth(GrowthT::LV));
    OnUpdate(0);
}

void BossStatusUI::OnUpdate(float) {
    // A maximum below 1 counts as 1, which keeps the division away from zero.
    if (const BaseMonster* boss = m_ActiveObjScript)
        m_SliderHP->SetValue(std::max(boss->GetStatusBase(BaseStatT::HP), 0.0f) /
                             std::max(boss->GetStatusBase(BaseStatT::MHP), 1.0f));
}

} // namespace Quoril
