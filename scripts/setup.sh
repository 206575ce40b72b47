# Shared by ./play and ./check. Progress goes to standard error: standard output belongs to the driver.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${PRESET:-default}
jobs=${JOBS:-$(nproc)}
build=$root/build
[ "$preset" = default ] || build=$root/build/$preset
# Under the sanitizers the first report ends the run, with the stack that led to it.
if [ "$preset" = sanitize ]; then
    export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
fi

install_missing_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' "$root/packages.txt"); do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build_targets() {
    install_missing_packages
    [ -f "$build/build.ninja" ] || cmake -S "$root" --preset "$preset"
    cmake --build "$build" -j "$jobs" --target "$@"
} >&2 </dev/null
