#include "hud/labels/PlayerNameUI.h"

#include "actors/characters/BaseHero.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIHelper.h"

namespace Quoril {
namespace {

/// How far a group stands above its hero's mark, in reference units.
constexpr float Lift = 120;

Color NameColor(const BaseHero& hero) {
    if (PlayerHelper::IsMyHero(hero.GetNode()))
        return {1, 1, 1, 1};
    return PlayerDataManager::m_GameModeT == GameModeType::PVP_PRIVATE ? Color{1, 0, 0, 1} : Color{0.56f, 1, 0.78f, 1};
}

Engine::Text* LabelOf(Node& group, std::string_view name) {
    const Node* node = group.FindBelow(name);
    return node ? node->Get<Engine::Text>() : nullptr;
}

void Fill(Node& group, const BaseHero& hero) {
    if (Engine::Text* name = LabelOf(group, "NameLbl")) {
        name->SetColor(NameColor(hero));
        UIHelper::SetContent(name, hero.GetNickName().empty() ? Engine::EnumName(hero.GetJobT())
                                                              : std::string_view(hero.GetNickName()));
    }
    if (Engine::Text* level = LabelOf(group, "LvLbl"))
        level->SetNumber(hero.GetGrowth(GrowthT::LV));
}

} // namespace

void PlayerNameUI::Describe(Engine::Type<PlayerNameUI>& type) {
    type.Field("m_PlayerNames", &PlayerNameUI::m_PlayerNames);
    type.Method("RefreshPlayerNames", &PlayerNameUI::RefreshPlayerNames);
}

void PlayerNameUI::RefreshPlayerNames() {
    m_Heros = ObjectManager::m_Heros;
    m_Heros.resize(std::min(m_Heros.size(), m_PlayerNames.size()));
    for (std::size_t i = 0; i < m_PlayerNames.size(); ++i) {
        m_PlayerNames[i]->SetActive(i < m_Heros.size());
        if (i < m_Heros.size())
            Fill(*m_PlayerNames[i], *m_Heros[i]);
    }
}

void PlayerNameUI::OnLateUpdate(float) {
    const Engine::Camera* camera = Engine::Camera::Main();
    for (std::size_t i = 0; camera && i < m_Heros.size(); ++i) {
        const Node* mark = m_Heros[i] ? m_Heros[i]->GetDummyNode() : nullptr;
        if (!mark)
            continue;
        const Vec3 point = camera->WorldToScreen(mark->Position());
        const Vec2 onScreen = point.z > 0 ? Vec2(point) : -Vec2(point);
        m_PlayerNames[i]->SetPosition(Engine::Canvas::ScreenToWorld(onScreen) + Engine::Axis::Up * Lift);
    }
}

} // namespace Quoril
