#pragma once

#include <array>
#include <atomic>
#include <memory>

#include <curl/curl.h>

#include "engine/net/http.h"

namespace Engine {

/// One request as libcurl carries it out. It belongs to the `HttpWorker`'s thread until it is finished.
class HttpTransfer {
public:
    /// `trustedCertificates` is a PEM file, or empty for the system's.
    HttpTransfer(HttpRequest request, const std::string& trustedCertificates);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return _handle.get(); }

    void Finish(CURLcode code);
    bool IsFinished() const { return _finished; }
    /// Only once finished.
    const HttpResponse& Response() const { return _response; }

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
    void AddHeader(std::string line);

    HttpRequest _request;
    HttpResponse _response;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
    std::atomic<bool> _finished = false;
};

} // namespace Engine
