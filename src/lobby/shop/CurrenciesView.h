/// Shows the player's gold. Whatever changes the gold is wired to its Refresh.
#pragma once

#include "core/Common.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class CurrenciesView : public Engine::Component {
public:
    static void Describe(Engine::Type<CurrenciesView>& type);

    void Refresh();

    void OnStart() override { Refresh(); }

private:
    Ref<Engine::Text> _gold;
};

} // namespace Quoril
