#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct HttpRequest {
    std::string method = "GET";
    /// Only https is spoken.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The exchange fails when it takes longer than this, in real time, or when the answer's body is larger.
    float timeoutSeconds = 30;
    std::size_t maxResponseBytes = 1 << 20;
};

enum class HttpResult {
    Success,
    /// No whole answer came: no connection, an untrusted certificate, a time-out, a body cut off or too large.
    ConnectionError,
    /// The answer's status is 400 or more.
    ProtocolError,
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    /// 0 for a connection error.
    int status = 0;
    std::string body;
    /// What went wrong; empty on success.
    std::string error;
};

/// Percent-encodes every byte but letters, digits and "-._~". A blank becomes "%20".
std::string EscapeUrl(std::string_view text);

/// "/v2/user?id=1" of "https://example.com/v2/user?id=1".
std::string PathAndQuery(std::string_view url);

} // namespace Engine
