#include "support/loopback_peer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/net/http.h"

namespace quendral {

using namespace std::chrono_literals;

namespace {

std::unique_ptr<httplib::Server> MakeSecureServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the subject itself, which makes the certificate self-signed. Signing comes
    // last because the signature covers the fields set above.
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackPeer::State {
    struct Reply {
        std::string body;
        std::chrono::milliseconds delay;
        std::string location{};
    };

    void Answer(const httplib::Request& request, const std::string& body, httplib::Response& response) {
        httplib::Params form;
        httplib::detail::parse_query_text(body, form);

        std::unique_lock lock(mutex);
        // The form keeps one value per key. A GET comes with an empty body, so its query is found
        // in target alone.
        requests.push_back({request.method, request.target, {form.begin(), form.end()}});
        const auto found = replies.find(request.path);
        response.status = found != replies.end() ? 200 : 404;
        if (found == replies.end()) return;
        // Copied, because the wait below gives up the mutex and Serve may then replace the entry.
        const Reply reply = found->second;
        if (!reply.location.empty()) {
            response.status = 302;
            response.set_header("Location", reply.location);
            return;
        }
        // A late reply is cut short when the server stops.
        const int releases = released;
        // A plain timeout yields false and the reply is sent. If released goes from 0 to 1, a
        // reply that began waiting at 0 is let go, while a request that arrives later starts from
        // 1 and is held for its own delay.
        if (wake.wait_for(lock, reply.delay, [&] { return stopping || released != releases; }) && stopping) return;
        lock.unlock();
        response.set_content(reply.body, "application/octet-stream");
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    int released = 0;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

LoopbackPeer::LoopbackPeer(bool secure) : state(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    state->server = secure ? MakeSecureServer() : std::make_unique<httplib::Server>();
    state->scheme = secure ? "https" : "http";
    state->server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state->Answer(request, "", response);
    });
    // Left to read the body itself, the library refuses forms of more than 8 KiB.
    state->server->Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            read([&body](const char* bytes, size_t size) {
                body.append(bytes, size);
                return true;
            });
            state->Answer(request, body, response);
        });
    state->server->set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so that Address knows the port. A failed bind gives
    // a negative port, and the wait below is skipped.
    state->port = state->server->bind_to_any_port("127.0.0.1");
    state->thread = std::thread([this] { state->server->listen_after_bind(); });
    while (state->port > 0 && !state->server->is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackPeer::~LoopbackPeer() {
    Http::CancelAll();
    {
        const std::scoped_lock lock(state->mutex);
        // Set under the mutex, so that a handler cannot miss it between testing its condition and
        // falling asleep. Joining before the wake-up would wait out the delays of held replies.
        state->stopping = true;
    }
    state->wake.notify_all();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackPeer::Address(const std::string& path) const {
    return state->scheme + "://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackPeer::Serve(const std::string& path, std::string body, std::chrono::milliseconds delay) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = {std::move(body), delay};
}

void LoopbackPeer::Redirect(const std::string& path, std::string location) {
    const std::scoped_lock lock(state->mutex);
    // Answer tests the location before the delay, so a redirect is never held. An empty location
    // would make this an empty reply with status 200.
    state->replies[path] = {"", {}, std::move(location)};
}

void LoopbackPeer::ReleaseHeld() {
    {
        const std::scoped_lock lock(state->mutex);
        ++state->released;
    }
    state->wake.notify_all();
}

std::vector<LoopbackPeer::Request> LoopbackPeer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

void FinishRequests() {
    Http::FinishAll();
}

}  // namespace quendral
