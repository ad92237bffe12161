/// A bar that follows the hit points of one character.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class BaseCharacter;

class HealthBar : public Engine::Component {
public:
    static void Describe(Engine::Type<HealthBar>& type);

    virtual void SetTarget(BaseCharacter& character);
    void ClearTarget();

protected:
    virtual void OnHpChanged(BaseCharacter& character, BaseStatT stat);
    /// Follows each change of the shown stat. A monster that leaves the battle alive counts as having 0.
    virtual void StatChanged(float /*newValue*/) {}
    /// Shows the character's present value.
    void Refresh();

    Ref<BaseCharacter> Character;

private:
    void Trail(float fill);

    BaseStatT HpStat = BaseStatT::HP;
    Ref<Engine::Image> _slider;
    /// Optional: the numbers, and a pale fill that catches up after a hit.
    Ref<Engine::Text> _textValue;
    Ref<Engine::Image> _lag;
};

} // namespace Quoril
