/*
 * Starts downloads through one shared client and lets sequences wait for them frame by frame. A
 * request that cannot be made gets a transfer that is finished from the start and carries the
 * reason, so getText treats both alike. getPicture and lookUpCountry build on getText. A sequence
 * that ends lets go of its transfer, which is how the client learns to drop the request.
 */
#include "platform/services/http.h"

#include "platform/render/texture.h"
#include "platform/scene/app.h"
#include "platform/services/service_settings.h"
#include "platform/services/url.h"

#include <chrono>
#include <ifaddrs.h>
#include <net/if.h>

namespace platform {
namespace {

using Connection = ServiceSettings::Connection;

constexpr int drivenFrames = 3;
constexpr std::chrono::seconds drivenPatience{2};

class Downloads {
public:
    std::shared_ptr<const HttpTransfer> start(const std::string& url) {
        if (!hasScheme(url, {"http", "https"})) return refusal("Not a web address, or no host is set: " + url);
        if (serviceSettings().connection == Connection::offline) return refusal("The device is offline");
        if (!client) client.emplace();
        return client->get(url, serviceSettings().httpLimits);
    }

    void advance() {
        if (client) client->advance();
    }

    /// Holds the frame, so that a driven run does not depend on how fast the server is.
    void waitFor(const HttpTransfer& transfer) {
        // The loop needs no check for a client: a refusal comes finished, and any other transfer
        // was made by one.
        const auto deadline = std::chrono::steady_clock::now() + drivenPatience;
        while (!transfer.finished && std::chrono::steady_clock::now() < deadline)
            client->advance(20);
    }

private:
    static std::shared_ptr<const HttpTransfer> refusal(std::string reason) {
        return std::make_shared<HttpTransfer>(HttpTransfer{.finished = true, .error = std::move(reason)});
    }

    std::optional<HttpClient> client; ///< Made at the first request: starting the library takes a while.
};

bool hasConnectedInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Both flags are masked but only IFF_RUNNING may remain, which leaves out the loopback
        // interface.
        const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        connected |= running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return connected;
}

} // namespace

PHASE_TASK(input, 0, Downloads, advance);

// Takes the address by value, since the sequence may run on after the caller's string is gone. The
// reply is a reference and must outlive the sequence.
Sequence Http::getText(std::string url, Download& reply) {
    const std::shared_ptr<const HttpTransfer> transfer = appWide<Downloads>().start(url);
    // Waits a frame even for a refusal, so the reply is not filled in before the next frame.
    for (int frame = 0; frame < (appSettings().driven ? drivenFrames : 1); ++frame)
        co_await nextFrame();
    if (appSettings().driven) appWide<Downloads>().waitFor(*transfer);
    // A driven run gets here unfinished only when the server outlasted the patience above.
    while (!transfer->finished)
        co_await nextFrame();
    reply = {.error = transfer->error, .text = transfer->body};
}

Sequence Http::getPicture(std::string url, Download& reply) {
    co_await getText(url, reply);
    if (reply.failed()) co_return;
    // Moves the bytes out, so the text ends up empty whether or not they decode.
    reply.picture = Texture::decode(std::exchange(reply.text, {}));
    if (!reply.picture) reply.error = "The reply is not a picture";
}

Sequence Http::lookUpCountry(Download& reply) {
    const std::string host = serviceSettings().countryHost;
    if (host.empty()) {
        co_await nextFrame();
        reply = {.text = R"({"country_code":"ZZ","country_name":"Unknown"})"};
    } else {
        co_await getText(host + "/json/", reply);
    }
}

bool Http::isOnline() {
    const Connection connection = serviceSettings().connection;
    if (connection != Connection::detect) return connection == Connection::online;
    return appSettings().headless || hasConnectedInterface();
}

} // namespace platform
