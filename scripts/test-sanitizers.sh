#!/usr/bin/env bash
# Builds the test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-san/ and runs it. Undefined behaviour stops the process, a leak
# fails it at exit, and a report from any process the tests start (the
# programs that the designer's tests run included) fails the run.
#
# Started as root, the tests run as the unprivileged user dravelt-ci (created
# when absent), so the checks that root passes anyway (read-only folders,
# unreadable files) are made too; where that user cannot reach the tree, they
# run as root and a note says so.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz="$PWD"

generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f build-san/CMakeCache.txt ]; then
  # -O1 keeps the instrumented tests quick to build and to run; line tables
  # are all that the reports need. A debug build keeps Qt's assertions on.
  cmake -S . -B build-san "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DDRAVELT_SANITIZE=ON -DDRAVELT_BENCH=OFF -DDRAVELT_FUZZ=OFF
fi
cmake --build build-san -j "$(nproc)"

usuario=dravelt-ci
comando=()
if [ "$(id -u)" = 0 ]; then
  if ! id -u "$usuario" >/dev/null 2>&1; then
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
      --shell /usr/sbin/nologin "$usuario" 2>/dev/null || true
  fi
  if id -u "$usuario" >/dev/null 2>&1; then
    chown -R "$usuario:" build-san
    if command -v runuser >/dev/null 2>&1; then
      como=(runuser -u "$usuario" --)
    else
      como=(setpriv --reuid="$usuario" --regid="$usuario" --init-groups)
    fi
    # The tests read their fixtures from the source tree and write into the
    # build tree.
    if "${como[@]}" test -r "$raiz/tests/fixtures" -a -x "$raiz/tests/fixtures" -a -w "$raiz/build-san"; then
      comando=("${como[@]}")
    else
      echo "test-sanitizers: note: $usuario cannot reach $raiz; the tests run as root"
    fi
  else
    echo "test-sanitizers: note: no user could be created; the tests run as root"
  fi
fi

# A home, a runtime folder and the sanitizers' reports of their own.
casa="$(mktemp -d)"
mkdir -p "$casa/relatorios"
if [ ${#comando[@]} -gt 0 ]; then chown -R "$usuario:" "$casa"; fi
chmod 0700 "$casa"

status=0
(
  cd build-san
  "${comando[@]}" env HOME="$casa" XDG_RUNTIME_DIR="$casa" QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="detect_leaks=1:log_path=$casa/relatorios/asan" \
    LSAN_OPTIONS="suppressions=$raiz/tests/support/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --output-on-failure -j "$(nproc)" --timeout 600
) || status=$?

relatorios=("$casa"/relatorios/*)
if [ -e "${relatorios[0]}" ]; then
  echo "test-sanitizers: the sanitizers reported:"
  cat "${relatorios[@]}"
  status=1
fi
rm -rf "$casa"
exit "$status"
