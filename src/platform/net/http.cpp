/*
 * Runs web requests over one libcurl multi handle, driven by repeated calls instead of a network
 * thread of its own. Start adds a request to a list; Perform lets curl move data and hands
 * finished transfers to End, which follows a redirect, starts the work on the body or marks the
 * request as ended. Complete then takes ended requests off the list and calls their completions.
 * Poll does one such round without waiting, while Settle and FinishAll loop until nothing is left
 * to wait for. The remaining helpers take addresses apart with curl's URL parser and encode or
 * decode forms.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <list>

#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace quendral {
namespace {

constexpr long maxRedirects = 4;

using CurlText = Handle<char, curl_free>;
using Url = Handle<CURLU, curl_url_cleanup>;

using Clock = std::chrono::steady_clock;

constexpr int longestWait = 100;  // milliseconds that Settle and FinishAll wait for the wire at a time

// A request stays in the list from Start until Complete or Clear. It counts as on the wire while
// succeeded is empty, which includes the time its work runs, and may be completed once succeeded
// is set and heldUntil, if there is one, has been reached.
struct Request {
    Handle<CURL, curl_easy_cleanup> transfer;
    std::string body;
    Http::Completion completion;
    Http::Work work;
    std::future<void> working;  // the work on the body, while it runs
    bool follows = false;       // a GET follows redirects that stay on its host
    int redirects = 0;
    Clock::time_point deadline;     // of the request as a whole, its redirects included
    double timeLimit = 0;           // milliseconds, as it was when the request was made
    std::optional<bool> succeeded;  // once it has ended
    // On the clock of Settle.
    double seenAt = notANumber;
    // Set just for a timeout of a request that Settle has seen: seen at 5000 with a limit of
    // 10000, it is due at 15000.
    std::optional<double> heldUntil;

    bool IsOnTheWire() const { return !succeeded; }
    bool IsDue(double now) const { return succeeded && (!heldUntil || *heldUntil <= now); }
};

class Client {
public:
    ~Client() { Clear(); }

    bool Start(std::string_view url, const std::optional<std::string>& form, Http::Completion completion,
               Http::Work work) {
        if (!Http::IsWebAddress(url)) return false;
        if (!multi) multi.reset(curl_multi_init());
        // A list does not move its elements, and this matters: curl holds the address of the body,
        // and the work's thread a reference to the request.
        Request& request = requests.emplace_back();
        request.transfer.reset(curl_easy_init());
        request.completion = std::move(completion);
        request.work = std::move(work);
        request.follows = !form;
        request.deadline = Clock::now() + Http::timeLimit;
        request.timeLimit = static_cast<double>(Http::timeLimit.count());
        if (multi && request.transfer) {
            Configure(request, std::string(url), form);
            if (curl_multi_add_handle(multi.get(), request.transfer.get()) == CURLM_OK) return true;
        }
        requests.pop_back();
        return false;
    }

    void Poll() {
        Perform();
        // Without Settle no request is held, so whatever has ended is due at once.
        Complete(settledAt);
    }

    void Settle(double now) {
        settledAt = now;
        for (Request& request : requests) {
            if (std::isnan(request.seenAt)) request.seenAt = now;
        }
        // Each transfer has a time limit of its own, so this ends.
        for (Perform(); std::ranges::any_of(requests, &Request::IsOnTheWire); Perform()) Wait();
    }

    void FinishAll() {
        for (;;) {
            Perform();
            // An infinite time makes held requests due too. Completions may add requests, so the
            // list is looked at afterwards.
            Complete(std::numeric_limits<double>::infinity());
            if (!IsBusy()) return;
            Wait();
        }
    }

    bool IsBusy() const { return !requests.empty(); }

    void Clear() {
        for (Request& request : requests) {
            // The work refers to the request, so it must finish before the list is cleared.
            // Transfers leave the multi handle before their own handles are destroyed, as curl
            // requires.
            if (request.working.valid()) request.working.wait();
            if (request.IsOnTheWire()) curl_multi_remove_handle(multi.get(), request.transfer.get());
        }
        requests.clear();
    }

private:
    static size_t Receive(char* data, size_t, size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Returning fewer bytes than came makes curl break off the transfer with an error, so the
        // completion gets nothing. A body of exactly 4194304 bytes still passes.
        if (body.size() + size > Http::maxReplyBytes) return 0;
        body.append(data, size);
        return size;
    }

    static void Configure(Request& request, const std::string& url, const std::optional<std::string>& form) {
        CURL* transfer = request.transfer.get();
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a name lookup that hangs would hold up the game when its request ends.
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        SetTimeLeft(request);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &request.body);
        // Redirects are followed here, one by one, so that each new address is checked first (Http::MayRedirect).
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 0L);
        // Curl must keep a copy, because the form is gone once the request has been started. It
        // finds the length by the terminating zero; Escape turns zero bytes inside the form into
        // %00.
        if (form) curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, form->c_str());
    }

    void Perform() {
        if (requests.empty()) return;
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            // End gets these fields by value, since removing the transfer there makes the message
            // invalid.
            if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
        }
        for (Request& request : requests) {
            if (request.working.valid() &&
                request.working.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                request.working.get();
                request.succeeded = true;
            }
        }
    }

    static void SetTimeLeft(const Request& request) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(request.deadline - Clock::now());
        // Curl takes 0 as no limit at all, hence the least value of 1. After a redirect 3 seconds
        // into a limit of 10, about 7000 are left.
        curl_easy_setopt(request.transfer.get(), CURLOPT_TIMEOUT_MS, std::max<long>(1, left.count()));
    }

    // True when the reply sends the request on to an address that it may follow, and the request went there. A form
    // may hold keys, so it is never taken on.
    bool FollowRedirect(Request& request, CURLcode result) {
        CURL* transfer = request.transfer.get();
        long status = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        const char* target = nullptr;
        curl_easy_getinfo(transfer, CURLINFO_REDIRECT_URL, &target);
        const char* current = nullptr;
        curl_easy_getinfo(transfer, CURLINFO_EFFECTIVE_URL, &current);
        if (result != CURLE_OK || status / 100 != 3 || target == nullptr || current == nullptr) return false;
        if (!request.follows) return false;
        if (request.redirects == maxRedirects) {
            Log::Info(fmt::format("A request was redirected more than {} times and was not followed.", maxRedirects));
            return false;
        }
        if (!Http::MayRedirect(current, target)) {
            Log::Info("A redirect away from the scheme, host or port of its request was not followed.");
            return false;
        }
        ++request.redirects;
        // What came with the redirect itself must not stand before the real body.
        request.body.clear();
        curl_easy_setopt(transfer, CURLOPT_URL, target);
        SetTimeLeft(request);
        return curl_multi_add_handle(multi.get(), transfer) == CURLM_OK;
    }

    void Wait() {
        if (multi) curl_multi_poll(multi.get(), nullptr, 0, longestWait, nullptr);
    }

    void End(CURL* transfer, CURLcode result) {
        const auto found = std::ranges::find(requests, transfer, [](const Request& r) { return r.transfer.get(); });
        // The transfer must be off the multi handle before FollowRedirect may add it again.
        curl_multi_remove_handle(multi.get(), transfer);
        if (FollowRedirect(*found, result)) return;
        long status = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        // Curl reports a 404 as a successful transfer, so the status is checked as well.
        const bool succeeded = result == CURLE_OK && status / 100 == 2;
        if (succeeded && found->work) {
            // The body stays where it is until the work has finished, and the wire is woken to say so.
            found->working = std::async(std::launch::async, [&request = *found, multi = multi.get()] {
                request.work(request.body);
                // The wake may come just before the future reads as ready; the waiting loops then
                // find it after one more wait of at most longestWait.
                curl_multi_wakeup(multi);
            });
            return;
        }
        found->succeeded = succeeded;
        if (result == CURLE_OPERATION_TIMEDOUT && !std::isnan(found->seenAt))
            found->heldUntil = found->seenAt + found->timeLimit;
    }

    // A request leaves the list before its completion runs, because that may start or cancel others.
    void Complete(double now) {
        const auto isDue = [now](const Request& request) { return request.IsDue(now); };
        // The search starts over each time, because a completion may change the list and leave an
        // iterator dangling.
        for (auto found = std::ranges::find_if(requests, isDue); found != requests.end();
             found = std::ranges::find_if(requests, isDue)) {
            Request request = std::move(*found);
            requests.erase(found);
            if (request.completion)
                request.completion(*request.succeeded ? std::optional(std::move(request.body)) : std::nullopt);
        }
    }

    // Declared before the requests, so that it is destroyed after them.
    Handle<CURLM, curl_multi_cleanup> multi;
    std::list<Request> requests;
    double settledAt = 0;
};

Client& TheClient() {
    // No lock guards the client, so calls must come from one thread; the work's thread touches
    // just its own request and the wake-up.
    static Client client;
    return client;
}

bool SetUrl(const Url& url, std::string_view text) {
    // Curl takes a C string, which would end at a zero byte and leave the rest unchecked. A
    // relative reference is resolved against what the handle already holds.
    return text.find('\0') == std::string_view::npos &&
           curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) == CURLUE_OK;
}

std::string PartOf(const Url& url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    curl_url_get(url.get(), part, &text, flags);
    // Curl allocates the text, and the owner frees it after the return value has been built. On
    // failure it is null and the result empty.
    const CurlText owner(text);
    return text != nullptr ? text : "";
}

std::string PartOf(std::string_view address, CURLUPart part, unsigned int flags = 0) {
    const Url url(curl_url());
    return SetUrl(url, address) ? PartOf(url, part, flags) : "";
}

std::string Escape(const std::string& text) {
    const CurlText escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

std::string Unescape(std::string text) {
    // Plus signs go first, so an escaped plus survives: a+b%2Bc becomes "a b+c".
    std::ranges::replace(text, '+', ' ');
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length));
    return plain ? std::string(plain.get(), length) : "";
}

}  // namespace

bool Http::Get(std::string_view url, Completion completion, Work work) {
    return TheClient().Start(url, std::nullopt, std::move(completion), std::move(work));
}

bool Http::PostForm(std::string_view url, const Form& form, Completion completion, Work work) {
    // Even an empty form is a value here, so the request is still a POST.
    return TheClient().Start(url, EncodeForm(form), std::move(completion), std::move(work));
}

void Http::Poll() {
    TheClient().Poll();
}

void Http::Settle(double now) {
    TheClient().Settle(now);
}

void Http::FinishAll() {
    TheClient().FinishAll();
}

bool Http::IsBusy() {
    return TheClient().IsBusy();
}

void Http::CancelAll() {
    TheClient().Clear();
}

bool Http::IsWebAddress(std::string_view url) {
    const std::string scheme = ToLower(PartOf(url, CURLUPART_SCHEME));
    return scheme == "http" || scheme == "https";
}

bool Http::IsPrivateChannel(std::string_view url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    return ToLower(PartOf(url, CURLUPART_SCHEME)) == "https" || host == "127.0.0.1" || host == "[::1]" ||
           host == "localhost";
}

bool Http::MayRedirect(std::string_view from, std::string_view to) {
    const auto origin = [](std::string_view address) {
        // The default port is filled in, so https without a port equals https with 443, while a
        // step from http to https is refused.
        return ToLower(PartOf(address, CURLUPART_SCHEME)) + "://" + ToLower(PartOf(address, CURLUPART_HOST)) + ":" +
               PartOf(address, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    };
    return IsWebAddress(from) && IsWebAddress(to) && origin(from) == origin(to);
}

std::string Http::Resolve(std::string_view base, std::string_view reference) {
    if (reference.empty() || IsWebAddress(reference)) return std::string(reference);
    const Url url(curl_url());
    return SetUrl(url, base) && SetUrl(url, reference) ? PartOf(url, CURLUPART_URL) : "";
}

std::string Http::EncodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return body;
}

std::optional<Http::Form> Http::DecodeForm(std::string_view text) {
    Form form;
    for (const std::string& pair : Split(Trim(text), '&')) {
        if (pair.empty()) continue;
        // The first equals sign divides the pair, so a=b=c gives the value b=c. Splitting comes
        // before unescaping, so an escaped & or = stays part of its text.
        const size_t equals = pair.find('=');
        if (equals == pair.npos) return std::nullopt;
        form.emplace_back(Unescape(pair.substr(0, equals)), Unescape(pair.substr(equals + 1)));
    }
    return form;
}

}  // namespace quendral
