/*
 * Builds a failure's English message by filling its places, and keeps the term and values so that
 * the text can be filled again in another language.
 */
#include "engine/base/Failure.h"

#include "engine/base/Text.h"

namespace Engine {

Failure::Failure(std::string_view english, std::string term, Parameters parameters)
    : std::runtime_error(Filled(std::string(english), parameters)), m_Term(std::move(term)),
      m_Parameters(std::move(parameters)) {}

std::string Failure::Filled(std::string text, const Parameters& parameters) {
    for (const auto& [name, value] : parameters)
        FillParameter(text, name, value);
    return text;
}

} // namespace Engine
