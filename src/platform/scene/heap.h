#pragma once

namespace platform {

/// Asks for the heap that a level needs in large pages. Touching it for the first time in 4 KB pages was half of the
/// first load. Only a hint: nothing changes where the system has no such pages.
void preferLargeHeapPages();

} // namespace platform
