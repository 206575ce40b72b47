option(KORVANE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
include_directories(src)

# -g1 keeps line tables only, from which a fault names its place.
add_compile_options(-O2 -g1 -ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -Wall -Wextra -Werror)
add_compile_options(
    -Wno-invalid-offsetof           # listings take the offsets of fields in classes with virtual functions
    -Wno-missing-field-initializers # designated initialisers leave the rest at their defaults on purpose
    -Wno-restrict                   # GCC 12 raises it falsely for "text" + std::string
    -fno-math-errno)
add_link_options(-fuse-ld=mold)

if(KORVANE_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

# With paths made relative, every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiled. None of our own headers is among them, so that the result is the same in every checkout.
set(standard_headers <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> <fmt/core.h>)
