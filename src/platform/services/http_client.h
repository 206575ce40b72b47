#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct HttpLimits {
    float seconds = 10;  ///< real time for the whole request
    int bytes = 8 << 20; ///< of the reply, unpacked
};

/// One GET request; final once `finished`.
struct HttpTransfer {
    bool finished = false;
    std::string body;
    std::string error; ///< empty on success
};

/// Runs GET requests side by side on the calling thread. Game code uses Http instead.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    /// Only http and https are spoken, also after a redirect. Dropping the result cancels the request.
    std::shared_ptr<const HttpTransfer> get(const std::string& url, HttpLimits limits);

    /// Moves all requests on, after waiting at most this long for the network.
    void advance(int waitMilliseconds = 0);

private:
    struct Request;

    void finish(Request& request, int result);

    void* multiHandle;
    std::vector<std::unique_ptr<Request>> requests;
};

} // namespace platform
