/*
 * Performs one HTTP request with libcurl on a thread of its own. Transfer holds everything the
 * thread uses: Run configures the handle, drives it until it ends or a stop is requested, and
 * delivers the result through a promise. Progress is an atomic that can be read meanwhile, while
 * Error and Body block until the result is there. WebRequest itself is a movable shell around it.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <future>
#include <thread>

namespace Engine {
namespace {

constexpr int PollMilliseconds = 100;
constexpr long MostRedirects = 5;

// Makes a C cleanup function part of the deleter's type, so that the unique_ptr needs no stored
// function pointer.
template <auto Free>
struct Freeing {
    void operator()(auto* handle) const { Free(handle); }
};

struct Result {
    std::string error;
    std::string body;
};

} // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        // The cast keeps bytes above 127 from turning negative, so 0xC3 becomes %C3. A space
        // becomes %20.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

class WebRequest::Transfer {
public:
    explicit Transfer(Options options) : m_Options(std::move(options)) {
        // Without an address no thread starts, and the request is done at once with an error.
        if (m_Options.url.empty())
            m_Promise.set_value({"no address is set"});
        else
            m_Thread = std::jthread([this](const std::stop_token& stop) { m_Promise.set_value(Run(stop)); });
    }

    const std::shared_future<Result>& Outcome() const { return m_Outcome; }
    float Progress() const { return m_Progress; }

private:
    Result Run(const std::stop_token& stop) {
        // Being a static local, this runs once per process, even if several transfers start
        // together.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>> headers;
        // Appending returns the head of the list, so ownership is released before the call and
        // taken back after it.
        for (const std::string& line : m_Options.headers)
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        const std::unique_ptr<CURLM, Freeing<curl_multi_cleanup>> multi(curl_multi_init());
        // Declared after the headers and the multi handle, so that it is freed before both; it
        // still refers to the headers.
        const std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> easy(curl_easy_init());
        Configure(easy.get(), headers.get());
        curl_multi_add_handle(multi.get(), easy.get());

        // Wakes the poll below at once, so that a cancelled request does not sit out the interval.
        // It is declared after `multi` and so is gone before that handle is freed.
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            NoteProgress(easy.get());
            curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        }
        // `running` is reused here for the number of messages left. A transfer that was stopped
        // early has no message and counts as aborted.
        const CURLMsg* end = curl_multi_info_read(multi.get(), &running);
        const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy.get());
        // libcurl's own text is more precise but not always filled in; the general one for the
        // code stands in for it.
        if (code != CURLE_OK)
            return {m_ErrorText[0] ? m_ErrorText.data() : curl_easy_strerror(code)};
        m_Progress = 1;
        return {{}, std::move(m_Received)};
    }

    void Configure(CURL* easy, curl_slist* headers) {
        curl_easy_setopt(easy, CURLOPT_URL, m_Options.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect never gives up the protection of https.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         m_Options.url.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Limits the whole transfer, redirects included, not just a wait for data.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_Options.timeout.count()));
        // Keeps libcurl from using signals for timeouts, which would not suit a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Cancelling does not wait for a name server that keeps silent.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // A status of 400 or above becomes an error, so that an error page is not taken for the
        // content.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_ErrorText.data());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // Having a body, even an empty one, makes this a POST. The explicit size lets it contain
        // zero bytes. libcurl does not copy it, so it must stay in `m_Options` until the transfer
        // ends.
        if (m_Options.body) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Options.body->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, m_Options.body->data());
        }
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // A body of exactly `mostBytes` passes; one byte more aborts the transfer. The unnamed
        // parameter is the element size, which libcurl always gives as 1.
        if (self.m_Received.size() + count > self.m_Options.mostBytes)
            return CURL_WRITEFUNC_ERROR;
        self.m_Received.append(bytes, count);
        return count;
    }

    void NoteProgress(CURL* easy) {
        curl_off_t total = 0;
        // If the server does not tell the length, progress stays at 0 until the end.
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) == CURLE_OK && total > 0)
            m_Progress = static_cast<float>(m_Received.size()) / static_cast<float>(total);
    }

    Options m_Options;
    std::string m_Received;
    std::array<char, CURL_ERROR_SIZE> m_ErrorText{};
    std::atomic<float> m_Progress = 0;
    std::promise<Result> m_Promise;
    // Initialised from the promise, so it must come after it. A shared future can be read
    // repeatedly and returns a reference to the one stored result.
    std::shared_future<Result> m_Outcome = m_Promise.get_future();
    /// Last, so that it ends before the rest goes.
    std::jthread m_Thread;
};

// The thread and libcurl hold pointers to the Transfer. Keeping it on the heap lets a WebRequest
// move without moving it.
WebRequest::WebRequest(Options options) : m_Transfer(std::make_unique<Transfer>(std::move(options))) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
// Destroying the transfer requests a stop and joins the thread, which cancels an unfinished
// request.
WebRequest::~WebRequest() = default;

bool WebRequest::WaitUntilDone(std::chrono::milliseconds longest) const {
    return m_Transfer->Outcome().wait_for(longest) == std::future_status::ready;
}

float WebRequest::Progress() const { return m_Transfer->Progress(); }
// The reference points into the transfer, so it must not outlive this request.
const std::string& WebRequest::Error() const { return m_Transfer->Outcome().get().error; }
const std::string& WebRequest::Body() const { return m_Transfer->Outcome().get().body; }

} // namespace Engine
