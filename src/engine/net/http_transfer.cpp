/*
 * Sets up a libcurl handle for one request and turns its outcome into an HttpResponse. The
 * constructor only prepares the handle; while the transfer runs, Receive gathers the body, and
 * Finish then fills in status or error, frees the handle and sets the flag that lets another
 * thread read the response.
 */
#include "engine/net/http_transfer.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr int kFirstErrorStatus = 400;

/// A line break in a method or a header would let its text start a header, or a request, of its own.
std::string OneLine(std::string text) {
    std::erase_if(text, [](char character) { return character == '\r' || character == '\n'; });
    return text;
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request, const std::string& trustedCertificates) : _request(std::move(request)) {
    for (const auto& [name, value] : _request.headers) {
        // "Name;" is how libcurl is asked for a header with an empty value.
        AddHeader(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
    }
    // A header name without a value removes libcurl's own "Expect: 100-continue", which can hold
    // back a body while it waits for the server's consent.
    AddHeader("Expect:");

    // curl_easy_setopt is variadic and converts nothing, so each value must already have the exact
    // type its option wants, hence 0L and not 0.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); };
    set(CURLOPT_URL, _request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // The directory is cleared as well, or certificates found there would be accepted beside those
    // in the file.
    if (!trustedCertificates.empty()) {
        set(CURLOPT_CAINFO, trustedCertificates.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_request.timeoutSeconds * 1000)));
    set(CURLOPT_HTTPHEADER, _headers.get());
    // libcurl copies the method text, so a temporary will do, but not the body: `_request` must
    // stay unchanged until the transfer ends. The explicit size lets a body contain zero bytes.
    if (_request.method != "GET") {
        set(CURLOPT_CUSTOMREQUEST, OneLine(_request.method).c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        set(CURLOPT_POSTFIELDS, _request.body.data());
    }
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_ERRORBUFFER, _errorText.data());
}

void HttpTransfer::Finish(CURLcode code) {
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        const bool refused = status >= kFirstErrorStatus;
        _response.status = static_cast<int>(status);
        _response.result = refused ? HttpResult::ProtocolError : HttpResult::Success;
        _response.error = refused ? fmt::format("HTTP {}", status) : "";
    } else {
        // Drops whatever part had arrived, so a failed exchange never shows half an answer.
        _response.body.clear();
        // Receive causes this code by refusing bytes over the limit.
        if (code == CURLE_WRITE_ERROR) {
            _response.error = fmt::format("The answer is larger than {} bytes", _request.maxResponseBytes);
        } else {
            _response.error = _errorText.front() != '\0' ? _errorText.data() : curl_easy_strerror(code);
        }
    }
    _handle.reset();
    // Must come last: once the atomic flag is seen as true, the response is read without a lock.
    _finished = true;
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const std::size_t length = size * count;
    // With a limit of 1000, 900 bytes held and 200 arriving, the sum of 1100 is refused. Returning
    // less than `length` makes libcurl abort the transfer.
    if (self._response.body.size() + length > self._request.maxResponseBytes) {
        return 0;
    }
    self._response.body.append(bytes, length);
    return length;
}

void HttpTransfer::AddHeader(std::string line) {
    // The append returns the list's head, which is the new node when the list was empty, so
    // ownership is given up and taken again around the call.
    _headers.reset(curl_slist_append(_headers.release(), OneLine(std::move(line)).c_str()));
}

} // namespace Engine
