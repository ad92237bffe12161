/*
 * Answers the buttons of the battle frame by folding the partner list, swapping portraits and
 * pausing the game. The list and the pause each have a flag that flips on a press, and the widgets
 * are then set from it.
 */
#include "hud/older/FightSceneUI.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Image.h"
#include "hud/UIHelper.h"

namespace Quoril {
namespace {

constexpr float SlotWidth = 100;
constexpr float BackgroundMargin = 28;
constexpr Vec3 FoldedPosition{47, -123, 0};

} // namespace

void FightSceneUI::Describe(Engine::Type<FightSceneUI>& type) {
    type.Field("_pausePanel", &FightSceneUI::_pausePanel);
    type.Field("partner", &FightSceneUI::partner);
    type.Field("Partner", &FightSceneUI::Partner);
    type.Method("PressPartnerBtn", &FightSceneUI::PressPartnerBtn);
    type.Method("PressPartnerBtn2", &FightSceneUI::PressPartnerBtn2);
    type.Method("PressPartnerBtn3", &FightSceneUI::PressPartnerBtn3);
    type.Method("PressPause", &FightSceneUI::PressPause);
}

void FightSceneUI::PressPartnerBtn() {
    btnstatus = !btnstatus;
    // The leader takes one of the entries, so three of them give slots 0 and 1. The signed size
    // makes an empty list give -1 and no pass at all.
    for (int slot = 0; slot < std::ssize(Partner) - 1; ++slot)
        if (Node* head = UIHelper::FindSceneObject(*partner, fmt::format("PartnerHead{}", slot)))
            head->SetActive(btnstatus);

    const Engine::Image* background = UIHelper::FindSprite(GetNode(), "topleft/pat_bg");
    if (!background)
        return;
    const float length = static_cast<float>(Partner.size()) * SlotWidth;
    Engine::Rect& rect = background->GetRect();
    // Three entries give a length of 300 and an open width of 272; the height is kept.
    rect.SetSize({btnstatus ? length - BackgroundMargin : 0, rect.Size().y});
    Node& node = rect.GetNode();
    // Opening shifts the node from where it stands, by (300 - 100) / 2 = 100 for three entries.
    // Folding returns it to a fixed place, so the shifts of repeated presses do not add up.
    node.SetLocalPosition(btnstatus ? node.LocalPosition() + Vec3((length - SlotWidth) / 2, 0, 0) : FoldedPosition);
}

// Only the two pictures change places; nothing here changes which hero leads.
void FightSceneUI::SwapWithLeader(std::string_view portraitPath) {
    Engine::Image* leader = UIHelper::FindSprite(*partner, "PartnerHead/pic_head");
    Engine::Image* other = UIHelper::FindSprite(*partner, portraitPath);
    if (!leader || !other)
        return;
    const Asset<Engine::Sprite> former = leader->GetSprite();
    leader->SetSprite(other->GetSprite());
    other->SetSprite(former);
}

void FightSceneUI::PressPause() {
    pausebtn = !pausebtn;
    _pausePanel->SetActive(pausebtn);
    Engine::Time::SetScale(pausebtn ? 0 : 1);
}

} // namespace Quoril
