/*
 * Helpers that work on URL text alone and send nothing.
 */
#include "engine/net/http.h"

#include <memory>

#include <curl/curl.h>

namespace Engine {

std::string EscapeUrl(std::string_view text) {
    // libcurl takes a length of 0 as a request to measure the text itself, which a view without a
    // terminator cannot allow.
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string PathAndQuery(std::string_view url) {
    const std::size_t host = url.find("//");
    // Skips the "//" so that its slashes are not taken for the path's.
    const std::size_t path = url.find('/', host == std::string_view::npos ? 0 : host + 2);
    return path == std::string_view::npos ? "/" : std::string(url.substr(path));
}

} // namespace Engine
