// Web requests that run beside the game. Only http and https are spoken, and certificates are verified.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quendral {

class Http {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    // Gets the body, or nothing after any failure: transport, time limit, size limit or a status other than 2xx.
    using Completion = std::function<void(const std::optional<std::string>& body)>;
    // Runs on a thread of its own once a body has come, so that the game goes on meanwhile; the request ends when it
    // has finished. It must not touch the game, and it must be bounded in time: only `CancelAll` waits for it.
    using Work = std::function<void(const std::string& body)>;

    // False, and no completion, when the request cannot be started, as with an empty address. Otherwise the completion
    // runs once, from a later Poll.
    // A GET follows up to four redirects that MayRedirect allows; a POST follows none.
    static bool Get(std::string_view url, Completion completion, Work work = {});
    static bool PostForm(std::string_view url, const Form& form, Completion completion, Work work = {});

    // Moves the requests on and completes those that have ended, in the order in which they were made. Costs nothing
    // while there are none.
    static void Poll();
    static bool IsBusy();

    // For a run on a simulated clock, whose ticks would otherwise race the real servers. Called before each Poll with
    // the clock's time, it waits until every request has ended, so that Poll completes them all. One that ran out of
    // time waits instead until the clock has passed its time limit, counted from the first Settle that saw it, as the
    // game would have seen it in real time. Times are milliseconds of that clock.
    static void Settle(double now);
    // Waits for every request, those that completions start included, and completes them at once.
    static void FinishAll();
    // Drops every request without completing it, once the work on those bodies that have come has finished.
    static void CancelAll();

    static bool IsWebAddress(std::string_view url);
    // True when a GET may follow a redirect from one address to the other: both have the same scheme, host and port.
    static bool MayRedirect(std::string_view from, std::string_view to);
    // True for https, and for http to this machine.
    static bool IsPrivateChannel(std::string_view url);
    // Empty when the result is no valid address.
    static std::string Resolve(std::string_view base, std::string_view reference);
    static std::string EncodeForm(const Form& form);
    // Nothing when a piece is no name=value pair.
    static std::optional<Form> DecodeForm(std::string_view text);

    static constexpr size_t maxReplyBytes = 4 << 20;
    static inline std::chrono::milliseconds timeLimit{10'000};
};

}  // namespace quendral
