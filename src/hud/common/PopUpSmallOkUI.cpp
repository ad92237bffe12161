/*
 * Shows the window, fills in its two labels and holds one callback for the button. Both forms of
 * SetInfo go through Open, which replaces the callback of an earlier call.
 */
#include "hud/common/PopUpSmallOkUI.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIHelper.h"

namespace Quoril {

void PopUpSmallOkUI::Describe(Engine::Type<PopUpSmallOkUI>& type) {
    type.Field("m_LabelTitle", &PopUpSmallOkUI::m_LabelTitle);
    type.Field("m_LabelDesc", &PopUpSmallOkUI::m_LabelDesc);
    type.Method("PushOkBtn", &PopUpSmallOkUI::PushOkBtn);
}

void PopUpSmallOkUI::SetInfo(int textID, FuncOK funcOK) {
    Open(std::move(funcOK));
    // One id serves both labels: the flag picks the row's name for the title and its description
    // for the text.
    UIHelper::SetContent(m_LabelTitle, textID, false);
    UIHelper::SetContent(m_LabelDesc, textID, true);
}

void PopUpSmallOkUI::SetInfo(std::string_view title, std::string_view desc, FuncOK funcOK) {
    Open(std::move(funcOK));
    UIHelper::SetContent(m_LabelTitle, title);
    UIHelper::SetContent(m_LabelDesc, desc);
}

void PopUpSmallOkUI::Open(FuncOK funcOK) {
    GetNode().SetActive(true);
    // An empty function is allowed; the button then only closes the window.
    m_FuncOK = std::move(funcOK);
}

void PopUpSmallOkUI::PushOkBtn() {
    GetNode().SetActive(false);
    // A copy, since the callback may replace itself.
    if (const FuncOK callback = m_FuncOK)
        callback();
}

} // namespace Quoril
