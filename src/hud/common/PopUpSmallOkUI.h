/// A pop-up with a title, a description and one button.
#pragma once

#include "core/Common.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class PopUpSmallOkUI : public Engine::Component {
public:
    using FuncOK = std::function<void()>;

    static void Describe(Engine::Type<PopUpSmallOkUI>& type);

    /// Shows the name and the description of a row of the text table.
    void SetInfo(int textID, FuncOK funcOK);
    void SetInfo(std::string_view title, std::string_view desc, FuncOK funcOK);
    /// Closes before it calls back, so the callback may open the pop-up again.
    void PushOkBtn();

private:
    void Open(FuncOK funcOK);

    FuncOK m_FuncOK;
    Ref<Engine::Text> m_LabelTitle;
    Ref<Engine::Text> m_LabelDesc;
};

} // namespace Quoril
