#!/usr/bin/env bash
# Fuzzes the reader of record files on one core, under the sanitizers. Inputs that fail are kept in build/fuzz.
#   scripts/fuzz_records.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tests=$root/tests/platform/storage
mkdir -p "$root/build/fuzz/corpus"
cd "$root/build/fuzz"

compile=(clang++ -std=c++20 -O1 -g -w -I"$root/src")
# Its unused functions are dropped, so that the listings link without the rest of the platform.
"${compile[@]}" -ffunction-sections -fdata-sections -c "$root/src/platform/data/type.cpp"
"${compile[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Wl,--gc-sections -o record_fuzzer \
    "$root"/src/platform/storage/nrbf/*.cpp "$tests/sample_records.cpp" "$tests/fuzz/record_fuzzer.cpp" type.o -lfmt

./record_fuzzer -max_total_time="${1:-600}" -max_len=4096 -timeout=20 -print_final_stats=1 corpus "$tests/data"
