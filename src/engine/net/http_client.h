#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/net/http.h"

namespace Engine {

class App;
class HttpTransfer;
class HttpWorker;

/// A request under way. A routine can wait for it; dropping it does not stop the request.
class HttpCall {
public:
    bool IsDone() const { return _response->has_value(); }
    /// Throws until the call is done.
    const HttpResponse& Response() const { return _response->value(); }

private:
    friend class HttpClient;

    std::shared_ptr<std::optional<HttpResponse>> _response = std::make_shared<std::optional<HttpResponse>>();
};

/// Sends HTTPS requests from a thread of its own, and hands the answers over at the start of a frame.
/// Certificates are always verified, against the file that `SSL_CERT_FILE` names or else the system's.
/// Plain http is refused and redirects are not followed.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(App& app);
    /// Abandons the requests that are under way.
    ~HttpClient();

    /// For a host whose frames take no real time: the frame after a `Send` first waits up to this long for the
    /// answers, so that they arrive in the same frame on every run. At 0 no frame ever waits.
    float lockstepSeconds = 0;

    /// `onDone` runs on the main thread, never inside this call.
    HttpCall Send(HttpRequest request, Callback onDone = {});

    /// Blocks until every request has ended or the time is up, and hands over the answers. For the app's end.
    void Drain(float seconds);

private:
    struct Pending {
        std::shared_ptr<HttpTransfer> transfer;
        HttpCall call;
        Callback onDone;
    };

    void Update();
    void DeliverAnswers();

    std::unique_ptr<HttpWorker> _worker;
    std::vector<Pending> _pending;
    bool _sentSinceLastFrame = false;
};

} // namespace Engine
