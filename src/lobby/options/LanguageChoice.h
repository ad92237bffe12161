/// One language to choose in the options.
#pragma once

#include "core/Common.h"

namespace Quoril {

class LanguageChoice : public Engine::Component {
public:
    static void Describe(Engine::Type<LanguageChoice>& type);

    void Choose();

    void OnCreate() override;

private:
    void ShowMark();

    std::string _language;
    /// Shown while the game speaks this language.
    Ref<Node> _mark;
};

} // namespace Quoril
