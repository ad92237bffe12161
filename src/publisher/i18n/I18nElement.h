/// Translates the label on its node. The text that content gives the label is the key.
#pragma once

#include "publisher/BaseManager.h"

namespace Plenvo {

class I18nElement : public BaseManager {
public:
    void UpdateText();
    void OnCreate() override;

private:
    void OnDestroyNotQuitting() override;

    std::string _key;
    Ref<Engine::Text> _text;
};

} // namespace Plenvo
