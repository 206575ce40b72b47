#include "platform/scene/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace platform {

void preferLargeHeapPages() {
    constexpr int megabyte = 1 << 20;
    constexpr int reserve = 128 * megabyte; // Addresses only: it takes no memory until it is used.
    constexpr int largestBlockInHeap = 32 * megabyte;

    static bool asked = false; // The heap belongs to the process, not to one app.
    if (std::exchange(asked, true)) return;
    mallopt(M_MMAP_THRESHOLD, largestBlockInHeap);
    mallopt(M_TOP_PAD, reserve);
    mallopt(M_TRIM_THRESHOLD, 2 * reserve);

    const auto heapEnd = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)) / megabyte * megabyte; };
    const std::uintptr_t first = heapEnd() + megabyte;
    void* volatile grown = std::malloc(largestBlockInHeap / 2);
    std::free(grown);
    if (heapEnd() > first) madvise(reinterpret_cast<void*>(first), heapEnd() - first, MADV_HUGEPAGE);
}

} // namespace platform
