/*
 * Serves canned bytes from one background thread, which takes clients one after another. It reads
 * a request up to the blank line and looks its path up under the mutex that the test's thread also
 * takes to add answers. Known paths are sent and closed; other clients stay open until the
 * destructor.
 */
#include "support/LoopbackServer.h"

#include <sstream>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

namespace sh {

namespace {

std::string ReadRequestPath(int client) {
    std::string request;
    char byte = 0;
    // Also ends when the client hangs up or fails, and a request cut off before its path gives an
    // empty one.
    while (!request.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1)
        request += byte;
    std::string method, path;
    std::istringstream(request) >> method >> path;
    return path;
}

} // namespace

LoopbackServer::LoopbackServer() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address asks for port 0, so the system picks a free one, and getsockname reads it back.
    if (bind(_socket, generic, size) != 0 || listen(_socket, 8) != 0 || getsockname(_socket, generic, &size) != 0)
        throw std::runtime_error("Could not listen on loopback");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept, which then fails and ends the loop. Only after the join can
    // the sockets be closed and _hanging be read without the lock.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
    for (const int client : _hanging)
        close(client);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackServer::Answer(const std::string& path, std::string_view body, std::string_view headerLines) {
    AnswerRaw(path, fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", body.size(),
                                headerLines, body));
}

void LoopbackServer::AnswerRaw(const std::string& path, std::string bytes) {
    const std::lock_guard lock(_mutex);
    _answers[path] = std::move(bytes);
}

void LoopbackServer::Serve() {
    for (int client = 0; (client = accept(_socket, nullptr, nullptr)) >= 0;) {
        const std::string path = ReadRequestPath(client);
        const std::lock_guard lock(_mutex);
        if (const auto answer = _answers.find(path); answer != _answers.end()) {
            // Without MSG_NOSIGNAL, a client that has already hung up could end the test process
            // with SIGPIPE.
            send(client, answer->second.data(), answer->second.size(), MSG_NOSIGNAL);
            close(client);
        } else {
            _hanging.push_back(client);
        }
    }
}

} // namespace sh
