/// The pair of buttons under the chosen hero: one with the price, the other for a hero that is owned already.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Quoril {

class SelectHeroButton : public Engine::Component {
public:
    static void Describe(Engine::Type<SelectHeroButton>& type);

    void SetJobType(JobType type) { _currentJobType = type; }
    void ShowJobStats() { ShowJobType(_currentJobType); }
    void ShowJobType(JobType type);
    void DisableButtons();

private:
    Ref<Engine::Button> _buyButton, _chosenButton;
    Ref<Engine::Text> _priceText;
    /// Of a price that the player can pay, and of one too high.
    Color _defaultColor, _errorColor;
    JobType _currentJobType = JobType::WARRIOR;
};

} // namespace Quoril
