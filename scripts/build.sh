#!/usr/bin/env bash
# Configures and builds the whole tree into build/ as the test suite runs it:
# clang with AddressSanitizer and UndefinedBehaviorSanitizer, and libFuzzer's
# coverage, so that the test suite (scripts/test.sh) and the fuzz targets
# (scripts/fuzz.sh) come from one build. The runnable tree is build/Dravelt.
# Extra arguments go to the configure step. (scripts/run.sh builds the
# programs alone, optimised and without the sanitizers, into build-run/.)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -f build/CMakeCache.txt ] && ! grep -q '^DRAVELT_SANITIZE:BOOL=ON$' build/CMakeCache.txt; then
  echo "build: build/ was configured without the sanitizers; remove it to build the test tree there" >&2
  exit 1
fi
if [ ! -f build/CMakeCache.txt ]; then
  # -O1 keeps the instrumented tree quick to build and to run; line tables
  # are all that the sanitizers' reports need. A debug build keeps Qt's
  # assertions on.
  CC=clang CXX=clang++ cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DDRAVELT_SANITIZE=ON -DDRAVELT_FUZZ=ON "$@"
fi
cmake --build build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
