#!/usr/bin/env bash
# Runs every libFuzzer target of the instrumented tree build/ (built by
# scripts/build.sh, as scripts/test.sh builds it) for the given number of
# seconds (60 unless told), as many at once as there are cores. A crash, a
# leak, undefined behaviour, a hang or a blown memory limit fails the run; the
# input that caused it is kept in build/falhas/ and can be replayed with
# `build/tests/fuzz/NAME FILE`.
#
# A target NAME starts from the inputs in tests/fuzz/corpus/NAME/ when that
# folder exists, and uses the dictionary tests/fuzz/NAME.dict when that file
# exists.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"

bash scripts/build.sh
# Every executable whose name starts with fuzz_, wherever its folder is.
mapfile -t alvos < <(ninja -C build -t targets all |
  sed -n 's|^\(\([^:]*/\)\{0,1\}fuzz_[^/:]*\): CXX_EXECUTABLE_LINKER.*|\1|p' | sort)
if [ ${#alvos[@]} -eq 0 ]; then
  echo "fuzz: no fuzz target found" >&2
  exit 1
fi

simbolizador=/usr/lib/llvm-14/bin/llvm-symbolizer
if [ -x "$simbolizador" ]; then export ASAN_SYMBOLIZER_PATH="$simbolizador"; fi
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

trabalho="$(mktemp -d)"
mkdir -p build/falhas
rodar() {
  local alvo="$1" nome
  nome="$(basename "$alvo")"
  local opcoes=(-max_total_time="$segundos" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1
                -artifact_prefix="build/falhas/$nome-")
  local pastas=("$trabalho/$nome")
  mkdir -p "$trabalho/$nome"
  if [ -f "tests/fuzz/$nome.dict" ]; then opcoes+=(-dict="tests/fuzz/$nome.dict"); fi
  if [ -d "tests/fuzz/corpus/$nome" ]; then pastas+=("tests/fuzz/corpus/$nome"); fi
  local status=0
  "build/$alvo" "${opcoes[@]}" "${pastas[@]}" >"$trabalho/$nome.log" 2>&1 || status=$?
  echo "$status" >"$trabalho/$nome.status"
}

for alvo in "${alvos[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  rodar "$alvo" &
done
wait

falhou=0
for alvo in "${alvos[@]}"; do
  nome="$(basename "$alvo")"
  status="$(cat "$trabalho/$nome.status")"
  execucoes="$(sed -n 's/^stat::number_of_executed_units: *//p' "$trabalho/$nome.log" | tail -1)"
  if [ "$status" = 0 ]; then
    echo "fuzz: $nome: ${execucoes:-?} inputs in ${segundos} s, no failure"
  else
    echo "fuzz: $nome FAILED (exit code $status); the end of its log:"
    tail -n 60 "$trabalho/$nome.log"
    falhou=1
  fi
done
rm -rf "$trabalho"
exit "$falhou"
