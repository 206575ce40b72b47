#pragma once

#include "platform/data/asset.h"
#include "platform/scene/sequence.h"

#include <string>

namespace platform {

struct Texture;

struct Download {
    std::string error; ///< Empty on success.
    std::string text;
    Asset<Texture> picture;

    bool failed() const { return !error.empty(); }
};

/// Downloads, awaited in a sequence; stopping the sequence cancels its download.
///
///     Download reply;
///     co_await Http::getText(url, reply);
///
/// Only http and https are spoken, within the limits of the service settings. An address without a host fails without
/// touching the network. In a driven run a download takes three frames, unless its server is slow.
struct Http {
    static Sequence getText(std::string url, Download& reply);
    /// Fails too when the reply is not a picture.
    static Sequence getPicture(std::string url, Download& reply);

    /// The reply of the geo-IP service, a JSON object that opens with the country's code and name. With no host set,
    /// it is made up here, for the country "Unknown".
    static Sequence lookUpCountry(Download& reply);

    /// Whether the device has a network connection. Finding out sends nothing.
    static bool isOnline();
};

} // namespace platform
