#!/usr/bin/env bash
# Fuzzes the reader of record files on one core, under the sanitizers. Inputs that fail are kept in build/fuzz.
#   scripts/fuzz_records.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tests=$root/tests/platform/storage
mkdir -p "$root/build/fuzz/corpus"
cd "$root/build/fuzz"

# Unused code is dropped, so that the listings link without the rest of the platform.
clang++ -std=c++20 -O1 -g -w -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$root/src" \
    "$root"/src/platform/storage/nrbf/*.cpp "$root/src/platform/data/type.cpp" \
    "$tests/sample_records.cpp" "$tests/fuzz/record_fuzzer.cpp" \
    -lfmt -ffunction-sections -fdata-sections -Wl,--gc-sections -o record_fuzzer

./record_fuzzer -max_total_time="${1:-600}" -max_len=4096 -timeout=20 -print_final_stats=1 corpus "$tests/data"
