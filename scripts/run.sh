#!/usr/bin/env bash
# Installs the dependencies, builds the program and runs its main job without a
# person in front of it: the shipped badge example is printed, every record,
# to the built-in "PDF" printer (mode /C:IE2), and the script says where the
# PDF is. Every message box is answered with its default button and logged,
# and the log is shown at the end. Arguments, when given, replace the example
# run (for example "bash scripts/run.sh /C:INI"). Exits with the program's
# exit code.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The main job needs only the programs and the data tree beside them: a build
# folder of its own, without the test suite and the benchmarks.
bash scripts/configure.sh build-run
cmake --build build-run -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target dravelt fenwisp dravelt_data
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 0700 "$XDG_RUNTIME_DIR"
mkdir -p build-run/saida
export DRAVELT_MENSAGENS="$PWD/build-run/saida/mensagens.txt"
export DRAVELT_PDF="${DRAVELT_PDF:-$PWD/build-run/saida/dravelt.pdf}"
: > "$DRAVELT_MENSAGENS"
exemplo="$PWD/build-run/Dravelt/Exemplos/Crachá/Crachá.vqp"
if [ $# -eq 0 ]; then
  set -- /C:IE2 "/P:$exemplo"
  rm -f "$DRAVELT_PDF"
fi
inicio=build-run/saida/.inicio
: > "$inicio"
status=0
build-run/Dravelt/Programas/dravelt "$@" || status=$?
echo "--- dravelt ended with exit code $status; its messages:"
cat "$DRAVELT_MENSAGENS"
# Only a PDF that this run wrote is reported.
if [ -f "$DRAVELT_PDF" ] && ! [ "$inicio" -nt "$DRAVELT_PDF" ]; then
  paginas=""
  if command -v pdfinfo >/dev/null 2>&1; then
    paginas=" ($(pdfinfo "$DRAVELT_PDF" | sed -n 's/^Pages: *//p') pages)"
  fi
  echo "--- the printed badges: $DRAVELT_PDF$paginas"
fi
exit "$status"
