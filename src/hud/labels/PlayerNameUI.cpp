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
#include "hud/bars/EnemyHealthBar.h"
#include "hud/labels/ClearOfNumbers.h"

#include <algorithm>

namespace Quoril {
namespace {

/// How far a group stands above its hero's mark, in reference units.
constexpr float Lift = 120;
/// What is left between the names of two heroes who stand close together, in the height of their letters: enough that
/// the two do not read as one name.
constexpr float NamesApart = 1;
/// What is left between a name and a monster's bar under it, in the height of its letters.
constexpr float OverBars = 0.25f;

Color NameColor(const BaseHero& hero) {
    if (PlayerHelper::IsMyHero(hero.GetNode()))
        return {1, 1, 1, 1};
    return PlayerDataManager::m_GameModeT == GameModeType::PVP_PRIVATE ? Color{1, 0, 0, 1} : Color{0.56f, 1, 0.78f, 1};
}

Engine::Text* LabelOf(Node& group, std::string_view name) {
    const Node* node = group.FindBelow(name);
    return node ? node->Get<Engine::Text>() : nullptr;
}

struct Placed {
    Node* group;
    Engine::Text* name;
    /// Where its hero stands across the screen, in pixels.
    float heroX;
};

/// Kept from one frame to the next, so that placing the names allocates nothing.
std::vector<Placed> s_Placed;

/// Moves the groups whose names would run into one another apart along the screen, each half the way, so that each
/// name stays over its own hero as far as it can.
void KeepNamesApart(std::vector<Placed>& placed) {
    std::ranges::sort(placed, {}, &Placed::heroX);
    const float scale = Engine::Canvas::ScaleFactor();
    for (std::size_t right = 1; right < placed.size(); ++right)
        for (std::size_t left = 0; left < right; ++left) {
            const Engine::Box2 a = placed[left].name->InkBounds(), b = placed[right].name->InkBounds();
            const float gap = NamesApart * std::max(placed[left].name->PixelSize(), placed[right].name->PixelSize());
            const bool level = a.min.y < b.max.y && b.min.y < a.max.y;
            const float overlap = a.max.x + gap - b.min.x;
            if (!level || overlap <= 0 || a.IsEmpty() || b.IsEmpty())
                continue;
            const Vec3 shift = Engine::Axis::Right * (overlap * 0.5f / scale);
            placed[left].group->SetPosition(placed[left].group->Position() - shift);
            placed[right].group->SetPosition(placed[right].group->Position() + shift);
        }
}

bool IsMonstersBar(const ClearOfNumbers& widget) {
    const Node* holder = widget.GetNode().Parent();
    return holder && holder->Get<EnemyHealthBar>();
}

/// Lifts a name that lies on a monster's bar until it is clear above it; says whether it had to.
bool LiftOffABar(const Placed& one) {
    const Engine::Box2 name = one.name->InkBounds();
    for (const ClearOfNumbers* widget : ClearOfNumbers::Shown()) {
        if (!widget || !IsMonstersBar(*widget))
            continue;
        const Engine::Box2 bar = widget->ScreenBounds();
        if (name.IsEmpty() || bar.IsEmpty() || name.Intersection(bar).IsEmpty())
            continue;
        const float rise = bar.max.y + OverBars * one.name->PixelSize() - name.min.y;
        one.group->SetPosition(one.group->Position() + Engine::Axis::Up * (rise / Engine::Canvas::ScaleFactor()));
        return true;
    }
    return false;
}

/// Lifts each name off the monsters' bars that it would cover, as when a monster stands just behind its hero. Each lift
/// clears one bar more, so there are never more of them than bars.
void KeepNamesOffBars(const std::vector<Placed>& placed) {
    for (const Placed& one : placed)
        for (std::size_t lift = 0; lift < ClearOfNumbers::Shown().size() && LiftOffABar(one); ++lift) {
        }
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
    s_Placed.clear();
    for (std::size_t i = 0; camera && i < m_Heros.size(); ++i) {
        const Node* mark = m_Heros[i] ? m_Heros[i]->GetDummyNode() : nullptr;
        if (!mark)
            continue;
        const Vec3 point = camera->WorldToScreen(mark->Position());
        const Vec2 onScreen = point.z > 0 ? Vec2(point) : -Vec2(point);
        m_PlayerNames[i]->SetPosition(Engine::Canvas::ScreenToWorld(onScreen) + Engine::Axis::Up * Lift);
        if (Engine::Text* name = LabelOf(*m_PlayerNames[i], "NameLbl"))
            s_Placed.push_back({m_PlayerNames[i].Get(), name, onScreen.x});
    }
    // Names are kept apart along the screen and lifted off bars upwards, so one more lift settles both.
    KeepNamesOffBars(s_Placed);
    KeepNamesApart(s_Placed);
    KeepNamesOffBars(s_Placed);
}

} // namespace Quoril
