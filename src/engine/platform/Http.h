#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Event.h"

namespace sh {

struct HttpResponse {
    /// 0 when no answer came; Error then says why.
    int Status = 0;
    std::string Error;
    std::string Body;
    /// By lower-case name.
    std::map<std::string, std::string> Headers;

    bool Succeeded() const { return Status >= 200 && Status < 300; }
    std::optional<std::string> Header(const std::string& lowerCaseName) const;
    /// Takes "Name: value"; any other line is ignored.
    void AddHeaderLine(std::string_view line);
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    float TimeoutSeconds = 8;

    /// Never blocks. `done` runs exactly once, from a later Poll.
    virtual void Get(const std::string& url, Callback<const HttpResponse&> done) = 0;
    /// The engine calls this at the start of each frame.
    virtual void Poll() = 0;
};

} // namespace sh
