/*
 * Declares the HTTP client built on curl. Transfers advance and callbacks run only inside Poll, so
 * it has to be called regularly while IsBusy is true.
 */
#pragma once

#include <list>

#include "engine/platform/Http.h"

namespace sh {

class CurlHttpClient final : public IHttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    void Get(const std::string& url, Callback<const HttpResponse&> done) override;
    void Poll() override;

    bool IsBusy() const { return !_requests.empty(); }

private:
    struct Request {
        // Untyped, so that this header does not need curl's.
        void* Handle;
        Callback<const HttpResponse&> Done;
        HttpResponse Response;
    };

    void Finish(void* handle, int result);
    void Close(void* handle);

    void* _transfers;
    std::list<Request> _requests;
};

} // namespace sh
