#!/usr/bin/env bash
# Configures one of the two build trees, once: a tree that has been
# configured keeps its settings (delete its folder to configure it anew), and
# only the extra arguments, when given, are applied to it.
#   build      the test tree (scripts/build.sh): clang with AddressSanitizer
#              and UndefinedBehaviorSanitizer, and libFuzzer's coverage, so
#              the test suite and the fuzz targets come from one build. -O1
#              keeps the instrumented tree quick to build and to run; line
#              tables are all that the sanitizers' reports need; a debug
#              build keeps Qt's assertions on.
#   build-run  the programs and their data tree alone (scripts/run.sh),
#              optimised, without the sanitizers, the tests and the
#              benchmarks.
#   build-sintaxe  the test tree's options without the precompiled header,
#              configured and never built: scripts/sintaxe.sh reads its
#              compile commands.
# Extra arguments go to cmake. Under CI (CI=true) every warning is an error
# (DRAVELT_WERROR), and the test tree compiles its sources in batches
# (DRAVELT_UNITY, cmake/Unidades.cmake), which takes two fifths off a build
# from nothing on CI's two cores; a tree built again and again, where
# the compiler cache serves what did not change, is better without, as one
# changed source then compiles alone. build-sintaxe never batches: the syntax
# pass compiles each source on its own.
set -euo pipefail
cd "$(dirname "$0")/.."
arvore="${1:?usage: configure.sh build|build-run|build-sintaxe [cmake arguments]}"
shift

case "$arvore" in
  build)
    if [ -f build/CMakeCache.txt ] && ! grep -q '^DRAVELT_SANITIZE:BOOL=ON$' build/CMakeCache.txt; then
      echo "configure: build/ was configured without the sanitizers; remove it to build the test tree there" >&2
      exit 1
    fi
    opcoes=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
            -DDRAVELT_SANITIZE=ON -DDRAVELT_FUZZ=ON)
    compiladores=(CC=clang CXX=clang++)
    ;;
  build-sintaxe)
    opcoes=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
            -DDRAVELT_SANITIZE=ON -DDRAVELT_FUZZ=ON -DDRAVELT_PCH=OFF -DDRAVELT_UNITY=OFF)
    compiladores=(CC=clang CXX=clang++)
    ;;
  build-run)
    opcoes=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVELT_TESTS=OFF -DDRAVELT_BENCH=OFF)
    if command -v ninja >/dev/null 2>&1; then opcoes=(-G Ninja "${opcoes[@]}"); fi
    compiladores=()
    ;;
  *)
    echo "configure: no build tree named $arvore (build, build-run or build-sintaxe)" >&2
    exit 2
    ;;
esac
extras=("$@")
if [ "${CI:-}" = true ] && ! grep -qs '^DRAVELT_WERROR:BOOL=ON$' "$arvore/CMakeCache.txt"; then
  extras=(-DDRAVELT_WERROR=ON "${extras[@]}")
fi
if [ "${CI:-}" = true ] && [ "$arvore" = build ] && ! grep -qs '^DRAVELT_UNITY:BOOL=ON$' build/CMakeCache.txt; then
  extras=(-DDRAVELT_UNITY=ON "${extras[@]}")
fi

if [ ! -f "$arvore/CMakeCache.txt" ]; then
  env "${compiladores[@]}" cmake -S . -B "$arvore" "${opcoes[@]}" "${extras[@]}"
elif [ ${#extras[@]} -gt 0 ]; then
  cmake -S . -B "$arvore" "${extras[@]}"
fi
