// Apart from the rest because it alone is compiled with the path of this checkout.

#include <string>

namespace platform {

std::string testFile(const std::string& name) { return TESTS_DIR "/" + name; }

} // namespace platform
