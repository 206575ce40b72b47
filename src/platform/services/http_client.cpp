/*
 * Runs GET requests on curl's multi interface without a thread of its own. get sets up a request
 * and returns the transfer it shares with the caller; advance lets curl work, receive gathers the
 * body, and finish records the outcome. A request is erased at the start of a later advance, once
 * it is finished or the caller has let go.
 */
#include "platform/services/http_client.h"

#include <algorithm>
#include <curl/curl.h>

namespace platform {

struct HttpClient::Request {
    Request(CURLM* multi, size_t maxBytes) : multi(multi), maxBytes(maxBytes) {}
    Request(const Request&) = delete;

    ~Request() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    // curl gives the element size, which is 1, and then the count. Taking fewer bytes than offered
    // makes curl abort the transfer: with a limit of 100 and 90 held, a piece of 20 is refused
    // whole.
    static size_t receive(char* data, size_t, size_t size, void* context) {
        auto& request = *static_cast<Request*>(context);
        request.tooLarge = request.transfer->body.size() + size > request.maxBytes;
        if (request.tooLarge) return 0;
        request.transfer->body.append(data, size);
        return size;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    size_t maxBytes;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multiHandle = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Requests detach themselves from the multi handle, so they go while it still exists.
    requests.clear();
    curl_multi_cleanup(multiHandle);
    curl_global_cleanup();
}

std::shared_ptr<const HttpTransfer> HttpClient::get(const std::string& url, HttpLimits limits) {
    // Each request is allocated on its own because curl keeps pointers into it, which a growing
    // vector would otherwise break.
    Request& request = *requests.emplace_back(std::make_unique<Request>(multiHandle, limits.bytes));
    CURL* easy = request.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // A status of 400 or more becomes an error instead of a body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(limits.seconds * 1000))); // 0 would mean for ever
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    if (curl_multi_add_handle(multiHandle, easy) != CURLM_OK) finish(request, CURLE_FAILED_INIT);
    return request.transfer;
}

void HttpClient::advance(int waitMilliseconds) {
    // A count of 1 means that only the request still holds the transfer: its caller dropped it.
    std::erase_if(requests, [](const auto& request) {
        return request->transfer->finished || request->transfer.use_count() == 1;
    });
    if (requests.empty()) return;

    if (waitMilliseconds > 0) curl_multi_poll(multiHandle, nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(multiHandle, &count);
    while (const CURLMsg* message = curl_multi_info_read(multiHandle, &count))
        for (const auto& request : requests)
            if (request->easy == message->easy_handle) finish(*request, message->data.result);
}

void HttpClient::finish(Request& request, int result) {
    HttpTransfer& transfer = *request.transfer;
    transfer.finished = true;
    if (result == CURLE_OK) return;
    transfer.body.clear();
    transfer.error = *request.errorText ? request.errorText : curl_easy_strerror(CURLcode(result));
    // curl reports the refusal in receive as a failed write, so its text is replaced.
    if (request.tooLarge) transfer.error = "The reply is too large";
}

} // namespace platform
