/// A pop-up with a description and two buttons. Either closes it before it calls back.
#pragma once

#include "core/Common.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class PopUpSmallSelEXUI : public Engine::Component {
public:
    using FuncLR = std::function<void()>;

    static void Describe(Engine::Type<PopUpSmallSelEXUI>& type);

    void SetFunc(FuncLR funcL, FuncLR funcR);
    void SetDescContent(std::string_view descStr);
    void SetDescContent(int textID, bool isDesc);
    void PushLeftBtn() { Answer(m_FuncLeftBtn); }
    void PushRightBtn() { Answer(m_FuncRightBtn); }

private:
    /// By value, since the callback may replace itself.
    void Answer(FuncLR callback);

    Ref<Engine::Text> m_LabelDesc;
    FuncLR m_FuncLeftBtn;
    FuncLR m_FuncRightBtn;
};

} // namespace Quoril
