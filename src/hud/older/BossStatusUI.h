/// The older boss panel. Bosses are announced by their registry names, and it shows the earliest that is still listed.
#pragma once

#include "core/Common.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Quoril {

class BaseMonster;

class BossStatusUI : public Engine::Component {
public:
    static void Describe(Engine::Type<BossStatusUI>& type);

    void Add(std::string_view name);
    void Remove(std::string_view name);

    void OnCreate() override { m_MainObj->SetActive(false); }
    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    void ShowFirst();

    Ref<Node> m_MainObj;
    Ref<Engine::Text> m_LabelLv, m_LabelCurLv, m_LabelName;
    Ref<Engine::Slider> m_SliderHP;
    std::vector<std::string> m_NameList;
    Ref<BaseMonster> m_ActiveObjScript;
};

} // namespace Quoril
