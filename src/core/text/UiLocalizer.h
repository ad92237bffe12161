/// Translates the texts of the older screens.
#pragma once

#include "engine/text/Localization.h"

namespace Quoril::UiLocalizer {

/// The text's translation with its parameters unfilled, or the text as it is.
inline std::string GetLocalization(std::string_view term) {
    const std::string* translation = Engine::Localization::Find(Engine::Localization::TermOf(term));
    return translation ? *translation : std::string(term);
}

} // namespace Quoril::UiLocalizer
