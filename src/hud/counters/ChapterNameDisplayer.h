/// Shows the name of the stage that is starting.
#pragma once

#include "core/Common.h"

namespace Quoril {

class TranslatedTextView;

class ChapterNameDisplayer : public Engine::Component {
public:
    static void Describe(Engine::Type<ChapterNameDisplayer>& type);

    /// `name` is a term.
    void Init(std::string_view name);
    /// An id without a row changes nothing.
    void Init(int textId);

private:
    Ref<TranslatedTextView> _titleText;
};

} // namespace Quoril
