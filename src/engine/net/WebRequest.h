/// One HTTP transfer. It runs on a thread of its own and is polled from the game's; destroying it cancels it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The text with everything but letters, digits and "-._~" written as %XX.
std::string PercentEncode(std::string_view text);

class WebRequest {
public:
    struct Options {
        /// Only http and https; an empty address fails at once, without any lookup.
        std::string url;
        /// Makes the request a POST.
        std::optional<std::string> body;
        /// Whole lines, such as "Content-Type: application/json".
        std::vector<std::string> headers;
        std::chrono::milliseconds timeout{15'000};
        /// A longer answer is an error.
        std::size_t mostBytes = 4 << 20;
    };

    explicit WebRequest(Options options);
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    bool IsDone() const { return WaitUntilDone({}); }
    /// Blocks, which only the end of the program has a reason to. False if the time was not enough.
    bool WaitUntilDone(std::chrono::milliseconds longest) const;
    /// From 0 to 1.
    float Progress() const;

    /// Once it is done: what went wrong, a status from 400 up included; empty after a success.
    const std::string& Error() const;
    /// Once it is done.
    const std::string& Body() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> m_Transfer;
};

} // namespace Engine
