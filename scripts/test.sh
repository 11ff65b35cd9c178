#!/usr/bin/env bash
# Installs the dependencies, builds everything into build/ with
# AddressSanitizer and UndefinedBehaviorSanitizer (scripts/build.sh) and runs
# the test suite there. Undefined behaviour stops the process, a leak fails it
# at exit, and a report from any process the tests start (the programs that
# the designer's tests run included) fails the run.
#
# Arguments go to ctest: `bash scripts/test.sh -R Programa` runs the suites
# whose names match.
#
# Started as root, the tests run as the unprivileged user dravelt-ci (created
# when absent), so the checks that root passes anyway (read-only folders,
# unreadable files) are made too; where that user cannot reach the tree, they
# run as root and a note says so.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz="$PWD"
bash scripts/install-deps.sh
bash scripts/build.sh

usuario=dravelt-ci
comando=()
if [ "$(id -u)" = 0 ]; then
  if ! id -u "$usuario" >/dev/null 2>&1; then
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
      --shell /usr/sbin/nologin "$usuario" 2>/dev/null || true
  fi
  if id -u "$usuario" >/dev/null 2>&1; then
    chown -R "$usuario:" build
    if command -v runuser >/dev/null 2>&1; then
      como=(runuser -u "$usuario" --)
    else
      como=(setpriv --reuid="$usuario" --regid="$usuario" --init-groups)
    fi
    # The tests read their fixtures from the source tree and write into the
    # build tree.
    if "${como[@]}" test -r "$raiz/tests/fixtures" -a -x "$raiz/tests/fixtures" -a -w "$raiz/build"; then
      comando=("${como[@]}")
    else
      echo "test: note: $usuario cannot reach $raiz; the tests run as root"
    fi
  else
    echo "test: note: no user could be created; the tests run as root"
  fi
fi

# Each suite writes GoogleTest's report here (cmake/SuitesTeste.cmake).
resultados=build/resultados-testes
rm -rf "$resultados" build/Testing/Temporary/LastTestsFailed.log
mkdir -p "$resultados"
if [ ${#comando[@]} -gt 0 ]; then chown "$usuario:" "$resultados"; fi

# A home, a runtime folder and the sanitizers' reports of their own.
casa="$(mktemp -d)"
mkdir -p "$casa/relatorios"
if [ ${#comando[@]} -gt 0 ]; then chown -R "$usuario:" "$casa"; fi
chmod 0700 "$casa"

# The allocation and free stacks that AddressSanitizer keeps for its reports
# are cut to five frames and its quarantine of freed memory to 32 MB: the
# tests run about a third faster, and a report still gives the whole stack of
# the bad access.
ambiente=(HOME="$casa" XDG_RUNTIME_DIR="$casa" QT_QPA_PLATFORM=offscreen)
simbolizador=/usr/lib/llvm-14/bin/llvm-symbolizer
if [ -x "$simbolizador" ]; then ambiente+=(ASAN_SYMBOLIZER_PATH="$simbolizador"); fi
status=0
(
  cd build
  # Many tests wait on programs they start, so one more test than there are
  # cores keeps the cores busy.
  "${comando[@]}" env "${ambiente[@]}" \
    ASAN_OPTIONS="detect_leaks=1:malloc_context_size=5:quarantine_size_mb=32:thread_local_quarantine_size_kb=64:log_path=$casa/relatorios/asan" \
    LSAN_OPTIONS="suppressions=$raiz/tests/support/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --output-on-failure -j "$(($(nproc) + 1))" --timeout 600 "$@"
) || status=$?

# ctest counts suites; the closing line counts their cases.
# A suite that crashed or was killed leaves no report: it is named apart.
python3 - "$resultados" build/Testing/Temporary/LastTestsFailed.log <<'PY' || true
import glob, os, sys, xml.etree.ElementTree as ET
passaram = falharam = pulados = 0
relatorios = glob.glob(sys.argv[1] + "/*.xml")
sem_relatorio = []
if os.path.exists(sys.argv[2]):
    for linha in open(sys.argv[2]):
        nome = linha.strip().partition(":")[2]
        if nome and not any(r.endswith("-" + nome + ".xml") for r in relatorios):
            sem_relatorio.append(nome)
for arquivo in relatorios:
    for caso in ET.parse(arquivo).iter("testcase"):
        if caso.find("failure") is not None:
            falharam += 1
        elif caso.get("result") == "skipped" or caso.find("skipped") is not None:
            pulados += 1
        else:
            passaram += 1
print(f"test: {passaram} cases passed, {falharam} failed, {pulados} skipped")
if sem_relatorio:
    print(f"test: {len(sem_relatorio)} suites ended without a report (crashed or killed): "
          + ", ".join(sem_relatorio))
PY

relatorios=("$casa"/relatorios/*)
if [ -e "${relatorios[0]}" ]; then
  echo "test: the sanitizers reported:"
  cat "${relatorios[@]}"
  status=1
fi
rm -rf "$casa"
exit "$status"
