/*
 * Runs HTTP GET requests on curl's multi interface without blocking the caller. Get only queues a
 * transfer; Poll moves all of them forward and passes each finished one to Finish, which fills in
 * the response and calls back. Each request sits in _requests from Get until Finish, and curl
 * writes straight into its Response meanwhile.
 */
#include "shell/desktop/CurlHttpClient.h"

#include <algorithm>

#include <curl/curl.h>

namespace sh {

namespace {

constexpr size_t MAX_BODY_BYTES = 16 << 20;

size_t OnBody(char* bytes, size_t /*itemSize*/, size_t count, void* response) {
    std::string& body = static_cast<HttpResponse*>(response)->Body;
    body.append(bytes, count);
    // Returning less than count makes curl abort the transfer with an error, which caps a body at
    // 16 MiB.
    return body.size() <= MAX_BODY_BYTES ? count : 0;
}

// Curl also passes the status line, the closing blank line and the headers of each redirect on the
// way.
size_t OnHeader(char* bytes, size_t /*itemSize*/, size_t count, void* response) {
    static_cast<HttpResponse*>(response)->AddHeaderLine({bytes, count});
    return count;
}

} // namespace

CurlHttpClient::CurlHttpClient() : _transfers(curl_multi_init()) {}

CurlHttpClient::~CurlHttpClient() {
    // Requests still under way are dropped, and their callbacks are not called.
    for (const Request& request : _requests)
        Close(request.Handle);
    curl_multi_cleanup(_transfers);
}

void CurlHttpClient::Get(const std::string& url, Callback<const HttpResponse&> done) {
    CURL* handle = curl_easy_init();
    // A list never moves its elements, so the pointers to Response given to curl below stay valid
    // while other requests come and go.
    Request& request = _requests.emplace_back(Request{handle, std::move(done), {}});
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(TimeoutSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request.Response);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &request.Response);
    curl_multi_add_handle(_transfers, handle);
}

void CurlHttpClient::Poll() {
    if (!IsBusy())
        return;
    int remaining = 0;
    curl_multi_perform(_transfers, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_transfers, &remaining))
        if (message->msg == CURLMSG_DONE)
            Finish(message->easy_handle, message->data.result);
}

void CurlHttpClient::Finish(void* handle, int result) {
    const auto place = std::find_if(_requests.begin(), _requests.end(), [&](auto& r) { return r.Handle == handle; });
    // Taken out of the list before Done runs, so the callback can start another request, and
    // IsBusy no longer counts this one.
    Request request = std::move(*place);
    _requests.erase(place);

    // Stays 0 when the transfer fails. A 404 is a completed transfer: it sets Status and leaves
    // Error alone.
    long status = 0;
    if (result == CURLE_OK)
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    else
        request.Response.Error = curl_easy_strerror(static_cast<CURLcode>(result));
    request.Response.Status = static_cast<int>(status);
    Close(handle);
    request.Done(request.Response);
}

void CurlHttpClient::Close(void* handle) {
    // Curl wants a handle out of the multi handle before it is cleaned up.
    curl_multi_remove_handle(_transfers, handle);
    curl_easy_cleanup(handle);
}

} // namespace sh
