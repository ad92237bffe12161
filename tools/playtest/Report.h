/// The figures of a run, printed as its last line: one JSON object.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Playtest {

class Report {
public:
    using Value = std::variant<long long, double, std::string, std::vector<std::string>>;

    void Set(std::string key, Value value);
    std::string ToJson() const;

private:
    std::vector<std::pair<std::string, Value>> m_Entries;
};

/// Logs what `action` throws as an error, which fails the run, and goes on.
void Attempt(const std::function<void()>& action);

} // namespace Playtest
