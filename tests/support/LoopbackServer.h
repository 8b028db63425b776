#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sh {

/// A real HTTP server on a free loopback port. A path without an answer is left hanging, like a slow server.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(std::string_view path = "/") const;
    /// An address that refuses connections.
    static std::string RefusedUrl() { return LoopbackServer().Url(); }

    /// Status 200. Each extra header line ends with "\r\n".
    void Answer(const std::string& path, std::string_view body, std::string_view headerLines = "");
    /// Exactly these bytes, HTTP or not.
    void AnswerRaw(const std::string& path, std::string bytes);

private:
    void Serve();

    int _socket;
    int _port = 0;
    std::mutex _mutex;
    std::map<std::string, std::string> _answers;
    std::vector<int> _hanging;
    std::thread _thread;
};

} // namespace sh
