#!/usr/bin/env bash
# Configures (scripts/configure.sh build) and builds the whole tree into
# build/ as the test suite runs it: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, and libFuzzer's coverage, so that the test
# suite (scripts/test.sh) and the fuzz targets (scripts/fuzz.sh) come from one
# build. The runnable tree is build/Dravelt. Extra arguments go to the
# configure step. (scripts/run.sh builds the programs alone, optimised and
# without the sanitizers, into build-run/.)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/configure.sh build "$@"
cmake --build build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
