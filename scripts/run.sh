#!/usr/bin/env bash
# Installs the dependencies, builds the program and runs its main job on the
# shipped defaults without a person in front of it: every message box is
# answered with its default button and logged, and the log is shown at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 0700 "$XDG_RUNTIME_DIR"
mkdir -p build/saida
export DRAVELT_MENSAGENS="$PWD/build/saida/mensagens.txt"
export DRAVELT_PDF="${DRAVELT_PDF:-$PWD/build/saida/dravelt.pdf}"
: > "$DRAVELT_MENSAGENS"
status=0
build/Dravelt/Programas/dravelt "$@" || status=$?
echo "--- dravelt ended with exit code $status; its messages:"
cat "$DRAVELT_MENSAGENS"
