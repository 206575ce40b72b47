#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

void logInfo(std::string_view text);
/// Counted in the driver's statistics. The same text is printed only once.
void logWarning(std::string_view text);

/// A misuse that ends the running callback or sequence, and nothing else. The frame loop logs and counts it.
class Fault : public std::runtime_error {
public:
    explicit Fault(const std::string& reason);

    /// The file and line of the code that caused it; looked up on demand, since that is slow.
    std::string place() const;

private:
    static constexpr int maxDepth = 12;
    void* callers[maxDepth];
    int depth;
};

/// A content file that cannot be used. The message is one line that names the file and the place in it.
class ContentError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwFault(std::string_view reason);
[[noreturn]] void throwBadIndex(int index, int size);

} // namespace platform
