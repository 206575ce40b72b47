#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A web server on a free loopback port, for as long as the object lives. A path that was not set up answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" followed by the path; without one it serves as a host setting.
    std::string url(const std::string& path = "") const;

    void serve(const std::string& path, const std::string& body, int status = 200);
    void redirect(const std::string& path, const std::string& location);
    /// Takes the request and never answers it.
    void stall(const std::string& path);
    /// Sends exactly these bytes, status line and headers included, and hangs up.
    void serveRaw(const std::string& path, const std::string& reply);

    /// The paths asked for so far, in order of arrival.
    std::vector<std::string> requests() const;

private:
    void acceptConnections();
    void answer(int connection);

    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, std::string> replies; ///< empty for a stalled path
    std::vector<std::string> requested;
    std::vector<std::jthread> answering;
    std::thread accepting;
    std::vector<int> connections;
};
