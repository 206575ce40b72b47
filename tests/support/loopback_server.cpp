/*
 * Answers HTTP requests on loopback from a table of prepared byte strings, one per path. One
 * thread accepts connections and starts another for each, which reads the request, notes its path
 * and sends the reply. The mutex guards the table and the noted paths, which these threads share
 * with the test's own. The list of connections has no lock: the accepting thread alone touches it
 * until the destructor has joined that thread.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <fmt/core.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string httpReply(int status, const std::string& body, const std::string& headers = "") {
    return fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

/// Empty when the client hangs up first.
std::string readRequestedPath(int connection) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
        char buffer[1024];
        const ssize_t size = recv(connection, buffer, sizeof buffer, 0);
        if (size <= 0) return "";
        request.append(buffer, size);
    }
    // For "GET /a HTTP/1.1" the first space is at 3, so the path starts at 4 and runs to the space
    // at 6: "/a".
    const size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

} // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", 1); // a proxy set for the machine could not reach this server

    // The port stays 0, which lets the system pick a free one; getsockname then reads back which
    // it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    port = ntohs(address.sin_port);
    accepting = std::thread(&LoopbackServer::acceptConnections, this);
}

LoopbackServer::~LoopbackServer() {
    // Shutting a socket down wakes the thread that waits on it.
    shutdown(listener, SHUT_RDWR);
    // Joined first, so that neither list can grow while it is walked below.
    accepting.join();
    for (int connection : connections)
        shutdown(connection, SHUT_RDWR);
    // Destroying a jthread joins it. The descriptors are closed only afterwards, so no thread is
    // left using a number that the system may hand out again.
    answering.clear();
    for (int connection : connections)
        close(connection);
    close(listener);
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void LoopbackServer::serve(const std::string& path, const std::string& body, int status) {
    serveRaw(path, httpReply(status, body));
}

void LoopbackServer::redirect(const std::string& path, const std::string& location) {
    serveRaw(path, httpReply(302, "", "Location: " + location + "\r\n"));
}

void LoopbackServer::stall(const std::string& path) { serveRaw(path, ""); }

void LoopbackServer::serveRaw(const std::string& path, const std::string& reply) {
    const std::lock_guard lock(mutex);
    replies[path] = reply;
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex);
    return requested;
}

void LoopbackServer::acceptConnections() {
    for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        connections.push_back(connection);
        answering.emplace_back(&LoopbackServer::answer, this, connection);
    }
}

void LoopbackServer::answer(int connection) {
    const std::string path = readRequestedPath(connection);
    if (path.empty()) return;

    std::unique_lock lock(mutex);
    requested.push_back(path);
    const std::string reply = replies.contains(path) ? replies[path] : httpReply(404, "");
    lock.unlock();

    // The connection stays open until the destructor, so the client of a stalled path goes on
    // waiting.
    if (reply.empty()) return;
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    // Tells the client that the reply is over, as the descriptor itself is closed only in the
    // destructor.
    shutdown(connection, SHUT_WR);
}
