/// A row of buttons, each of which shows its own panel.
#pragma once

#include "core/Common.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Quoril {

struct TabItem {
    static void Describe(Engine::Type<TabItem>& type);

    Ref<Engine::Button> Button;
    Ref<Engine::Text> Text;
    Ref<Node> ConnectedPanel;
    /// Raised just before the panel is shown.
    Engine::Event<> Switching;
};

class TabsView : public Engine::Component {
public:
    static void Describe(Engine::Type<TabsView>& type);

    void SwitchToItem(TabItem& item);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Ref<Node> _focusLine;
    Color _highlightColor, _defaultColor;
    std::vector<TabItem> _tabItems;
    TabItem* _currentItem = nullptr;
};

} // namespace Quoril
