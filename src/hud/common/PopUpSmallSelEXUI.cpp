/*
 * Holds a description and one callback for each of two buttons. Nothing here switches the node on:
 * SetFunc and SetDescContent only fill it in, and Answer switches it off.
 */
#include "hud/common/PopUpSmallSelEXUI.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIHelper.h"

namespace Quoril {

void PopUpSmallSelEXUI::Describe(Engine::Type<PopUpSmallSelEXUI>& type) {
    type.Field("m_LabelDesc", &PopUpSmallSelEXUI::m_LabelDesc);
    type.Method("PushLeftBtn", &PopUpSmallSelEXUI::PushLeftBtn);
    type.Method("PushRightBtn", &PopUpSmallSelEXUI::PushRightBtn);
}

// Replaces both callbacks together, so a side that needs none is passed as empty.
void PopUpSmallSelEXUI::SetFunc(FuncLR funcL, FuncLR funcR) {
    m_FuncLeftBtn = std::move(funcL);
    m_FuncRightBtn = std::move(funcR);
}

void PopUpSmallSelEXUI::SetDescContent(std::string_view descStr) { UIHelper::SetContent(m_LabelDesc, descStr); }

void PopUpSmallSelEXUI::SetDescContent(int textID, bool isDesc) { UIHelper::SetContent(m_LabelDesc, textID, isDesc); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the callback may replace itself.
void PopUpSmallSelEXUI::Answer(FuncLR callback) {
    GetNode().SetActive(false);
    // With an empty callback the button has only closed the window.
    if (callback)
        callback();
}

} // namespace Quoril
