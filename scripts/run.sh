#!/usr/bin/env bash
# Installs the dependencies, builds the program and runs its main job on the
# shipped defaults without a person in front of it: every message box is
# answered with its default button and logged, and the log is shown at the end.
# Exits with the program's exit code.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The main job needs only the programs and the data tree beside them: a build
# folder of its own, without the test suite and the benchmarks.
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f build-run/CMakeCache.txt ]; then
  cmake -S . -B build-run "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDRAVELT_TESTS=OFF -DDRAVELT_BENCH=OFF
fi
cmake --build build-run -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target dravelt fenwisp dravelt_data
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 0700 "$XDG_RUNTIME_DIR"
mkdir -p build-run/saida
export DRAVELT_MENSAGENS="$PWD/build-run/saida/mensagens.txt"
export DRAVELT_PDF="${DRAVELT_PDF:-$PWD/build-run/saida/dravelt.pdf}"
: > "$DRAVELT_MENSAGENS"
status=0
build-run/Dravelt/Programas/dravelt "$@" || status=$?
echo "--- dravelt ended with exit code $status; its messages:"
cat "$DRAVELT_MENSAGENS"
exit "$status"
