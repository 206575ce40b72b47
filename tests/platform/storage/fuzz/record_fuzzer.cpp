// Run by scripts/fuzz_records.sh. Any input must be refused with an error, or be read and then survive being written.

#include "../sample_records.h"
#include "platform/storage/record_file.h"

#include <cstdlib>
#include <fstream>

using namespace platform;

namespace {

template <class Root>
std::string written(const Root& root) {
    return nrbf::writeStream(*typeOf<Root>, &root);
}

template <class Root>
void tryAs(std::string_view bytes) {
    Root root;
    try {
        parseRecords(bytes, root);
    } catch (const nrbf::Error&) {
        return;
    }
    const std::string rewritten = written(root);
    if (rewritten.size() > nrbf::maxValues / 4) return; // With its padding it may exceed the reader's limits.
    Root reread;
    parseRecords(rewritten, reread);
    if (written(reread) != rewritten) std::abort();
}

} // namespace

/// The sample files have no enumeration, plain record or list of lists, so this adds a seed that does.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const List<Ship> ships{{Ship::Rig::ketch, 1, {"Bo"}, {Ship::Rig::sloop}, {"Oslo"}, {{true}}, Shared<Ship>::make()}};
    std::ofstream("corpus/ships") << written(ships);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const std::string_view bytes(data, size);
    tryAs<List<float>>(bytes);
    tryAs<List<Crew>>(bytes);
    tryAs<List<Ship>>(bytes);
    return 0;
}
