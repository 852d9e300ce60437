#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quendral {

// A web server on this machine, which records what it is asked. Paths that it does not serve get status 404.
// A secure one speaks https with a certificate that it signed itself, which no client should trust.
class LoopbackPeer {
public:
    struct Request {
        std::string method;
        std::string target;                       // the path with its query
        std::map<std::string, std::string> form;  // of the body
    };

    explicit LoopbackPeer(bool secure = false);
    ~LoopbackPeer();

    // "http://127.0.0.1:PORT" (or "https://") and the path.
    std::string Address(const std::string& path = "") const;
    // A reply that is held longer than the test lasts comes at once after ReleaseHeld.
    void Serve(const std::string& path, std::string body, std::chrono::milliseconds delay = {});
    // Answers with status 302 and this Location.
    void Redirect(const std::string& path, std::string location);
    void ReleaseHeld();
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

// Polls until every request has ended, those that completions start included.
void FinishRequests();

}  // namespace quendral
