#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct Answer {
    enum class Ending { Whole, CutOff, Never };

    int status = 200;
    std::string body;
    Ending ending = Ending::Whole;
    /// Sent as the "Location" header.
    std::string location;
};

/// A real HTTPS server on loopback, with a certificate of its own making that `SSL_CERT_FILE` names while it lives.
class TlsServer {
public:
    /// Runs on the server's threads, one call at a time.
    using Handler = std::function<Answer(const ReceivedRequest&)>;

    enum class Connections {
        /// Each request has a connection of its own, so that `Stop` never waits for an idle one.
        OnePerRequest,
        /// A client may send more requests over one connection. `Stop` waits up to a second for idle ones to close.
        Kept,
    };

    /// The certificate is made out to `address`; clients reach the server at 127.0.0.1 all the same.
    explicit TlsServer(const std::string& address = "127.0.0.1", Connections connections = Connections::OnePerRequest);
    ~TlsServer();

    /// "https://127.0.0.1:<port>"
    std::string Url() const;
    void AnswerWith(Handler handler);
    std::vector<ReceivedRequest> Requests() const;
    void ForgetRequests();

    /// Refuses connections, as a closed port does, while no other server may take the port; and takes them again on it.
    void Stop();
    void Start();
    /// Makes `SSL_CERT_FILE` name somebody else's certificate.
    void Distrust();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Testing
