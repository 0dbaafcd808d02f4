/*
 * Runs an HTTPS server on the loopback interface, inside the test process, with a certificate made
 * on the spot. The constructor writes that certificate to a file, points OpenSSL's trust variable
 * at it and starts listening on a thread of its own. Requests then arrive on the server's threads,
 * where they are recorded and answered by the test's handler under one mutex. Stop and Start may
 * alternate: the port and the identity stay the same, and a held socket bridges the gap.
 */
#include "tests/support/tls_server.h"

#include <csignal>
#include <filesystem>

#include <arpa/inet.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/crypto/ids.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kTrustVariable = "SSL_CERT_FILE";
constexpr long kValidSeconds = 3600;
constexpr std::size_t kMostRequestsOnAConnection = 100;

/// A key and its self-signed certificate.
struct Identity {
    explicit Identity(const std::string& address) {
        X509* x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        // Valid from an hour ago until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(x509), -kValidSeconds);
        X509_gmtime_adj(X509_getm_notAfter(x509), kValidSeconds);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Test server"), -1, -1, 0);
        // Issuer and subject are the same, so a client that trusts this one certificate needs no
        // other authority.
        X509_set_issuer_name(x509, X509_get_subject_name(x509));
        X509_set_pubkey(x509, key.get());
        // A client that connects by IP address compares it with this entry, not with the common
        // name above. An address other than the one in Url makes that check fail.
        X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
        X509_add_ext(x509, names, -1);
        X509_EXTENSION_free(names);
        // Signed last, since the signature covers all the fields set above.
        X509_sign(x509, key.get(), EVP_sha256());
    }

    void WriteCertificate(const std::string& path) const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(file.get(), certificate.get());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

/// Keeps a stopped server's port from every other server while refusing connections, as a closed port does.
///
/// The test servers of all suites run side by side and bind with SO_REUSEPORT. A port left free while a server is
/// stopped can be handed to another one, and the first server shares it once it starts again: then some of its
/// clients reach a stranger. A socket bound there with the same option, that never listens, keeps the kernel from
/// giving the port away, and lets the server bind beside it again.
class PortHold {
public:
    PortHold() = default;
    PortHold(const PortHold&) = delete;
    PortHold& operator=(const PortHold&) = delete;
    ~PortHold() { Release(); }

    void Take(int port) {
        // A second Take keeps the socket already held.
        if (_socket >= 0) {
            return;
        }
        _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int yes = 1;
        // Has to come before bind: the kernel lets sockets share a port only if each had the
        // option set when it was bound.
        setsockopt(_socket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof(yes));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, kLoopback, &address.sin_addr);
        if (bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            Release();
            throw std::runtime_error("The test server cannot keep its port");
        }
    }

    void Release() {
        if (_socket >= 0) {
            close(_socket);
            _socket = -1;
        }
    }

private:
    // Below zero when no port is held.
    int _socket = -1;
};

} // namespace

struct TlsServer::State {
    State(const std::string& address, Connections connections) : identity(address), connections(connections) {}

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Held while the handler runs as well, so a handler must not call AnswerWith, Requests or
        // ForgetRequests on its own server: the mutex is not recursive and the call would block
        // forever.
        const std::lock_guard lock(mutex);
        requests.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        // With no handler set, a default Answer is sent.
        const Answer answer = handler ? handler(requests.back()) : Answer();
        response.status = answer.status;
        if (!answer.location.empty()) {
            response.set_header("Location", answer.location);
        }
        if (answer.ending == Answer::Ending::Whole) {
            response.set_content(answer.body, "application/json");
            return;
        }
        // One byte more is promised than ever comes.
        response.set_content_provider(answer.body.size() + 1, "application/json",
                                      [this, answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          // Runs after Serve has returned, hence the copy of
                                          // `answer`, and without the lock. For a body of 3 bytes,
                                          // 4 were promised: the client gets 3 and goes on
                                          // waiting.
                                          sink.write(answer.body.data(), answer.body.size());
                                          if (answer.ending == Answer::Ending::Never) {
                                              // Blocks while `stopping` is false, so the
                                              // connection stays open and silent until Stop.
                                              stopping.wait(false);
                                          }
                                          // Gives up the response, which closes the connection
                                          // short of the promised length.
                                          return false;
                                      });
    }

    Identity identity;
    Connections connections;
    // A fresh name for each server, so that suites running side by side do not overwrite each
    // other's file.
    std::string trustFile = std::filesystem::temp_directory_path() / (Engine::NewGuid() + ".pem");
    // Zero until the first Start picks a port.
    int port = 0;
    PortHold hold;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    std::atomic<bool> stopping = false;

    std::mutex mutex;
    Handler handler;
    std::vector<ReceivedRequest> requests;
};

TlsServer::TlsServer(const std::string& address, Connections connections)
    : _state(std::make_unique<State>(address, connections)) {
    // Without this, writing to a connection that the client has closed could end the whole test
    // process. It applies to the process and outlasts the server.
    std::signal(SIGPIPE, SIG_IGN);
    _state->identity.WriteCertificate(_state->trustFile);
    // OpenSSL looks at the variable when a client loads its default trust, so clients have to do
    // that after this point.
    setenv(kTrustVariable, _state->trustFile.c_str(), 1);
    Start();
}

TlsServer::~TlsServer() {
    Stop();
    unsetenv(kTrustVariable);
    std::filesystem::remove(_state->trustFile);
}

std::string TlsServer::Url() const {
    return std::string("https://") + kLoopback + ":" + std::to_string(_state->port);
}

void TlsServer::AnswerWith(Handler handler) {
    const std::lock_guard lock(_state->mutex);
    _state->handler = std::move(handler);
}

std::vector<ReceivedRequest> TlsServer::Requests() const {
    // The copy is made under the lock, so the caller can read it while more requests arrive.
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

void TlsServer::ForgetRequests() {
    const std::lock_guard lock(_state->mutex);
    _state->requests.clear();
}

void TlsServer::Start() {
    State& state = *_state;
    state.stopping = false;
    // Each start makes a new server from the same identity, so the trust file still matches after
    // a restart.
    state.server = std::make_unique<httplib::SSLServer>(state.identity.certificate.get(), state.identity.key.get());
    const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
        state.Serve(request, response);
    };
    state.server->Get(".*", serve).Post(".*", serve).Put(".*", serve);
    state.server->set_tcp_nodelay(true);
    // Kept connections serve up to 100 requests and close after a second of idling; otherwise each
    // connection ends after one answer.
    if (state.connections == Connections::Kept) {
        state.server->set_keep_alive_max_count(kMostRequestsOnAConnection).set_keep_alive_timeout(1);
    } else {
        state.server->set_keep_alive_max_count(1);
    }
    // The first start takes any free port; later ones ask for the same port, so that a Url given
    // out earlier stays right.
    if (state.port == 0) {
        state.port = state.server->bind_to_any_port(kLoopback);
    } else if (!state.server->bind_to_port(kLoopback, state.port)) {
        state.port = -1;
    }
    if (state.port < 0) {
        throw std::runtime_error("The test server has no port");
    }
    state.thread = std::thread([&state] { state.server->listen_after_bind(); });
    // Until the server runs, httplib's stop has no effect on it, and a Stop that came too early
    // would wait in join for good.
    while (!state.server->is_running()) {
        std::this_thread::sleep_for(1ms);
    }
    // The server has the port itself by now, so letting go leaves no gap.
    state.hold.Release();
}

void TlsServer::Stop() {
    // False once stopped, which lets the destructor call Stop again after a test has done so.
    if (_state->thread.joinable()) {
        // Taken while the server still listens, so that the port is never free.
        _state->hold.Take(_state->port);
        // Set before the join, because the listening thread ends only when its requests do, and an
        // answer that never ends waits for this flag.
        _state->stopping = true;
        _state->stopping.notify_all();
        _state->server->stop();
        _state->thread.join();
    }
}

void TlsServer::Distrust() {
    // Puts a certificate with a new key in the trust file while the server keeps its own, so a
    // client that loads its trust from now on refuses the server. Start does not write the file
    // again, so a restart does not undo this.
    Identity(kLoopback).WriteCertificate(_state->trustFile);
}

} // namespace Testing
