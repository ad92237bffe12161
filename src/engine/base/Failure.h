/// What keeps the game from running: damaged content, no display, an unusable data directory.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// Its text is written for the person who started the program, which prints it and exits.
class Failure : public std::runtime_error {
public:
    /// The values that fill the places {[name]} of a text.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    using std::runtime_error::runtime_error;

    /// A failure that can be told in the player's language: `term` names its text in the game's texts, and `english` is
    /// that text in English, which the failure holds for when the texts cannot be read.
    Failure(std::string_view english, std::string term, Parameters parameters);

    /// Empty for a failure that is told in English alone.
    const std::string& Term() const { return m_Term; }
    const Parameters& GetParameters() const { return m_Parameters; }

    /// The text with each {[name]} replaced by its value.
    static std::string Filled(std::string text, const Parameters& parameters);

private:
    std::string m_Term;
    Parameters m_Parameters;
};

} // namespace Engine
