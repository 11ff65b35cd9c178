#!/usr/bin/env bash
# Compiles every translation unit of the tree once without the precompiled
# header, syntax only (clang's -fsyntax-only), as clangd and clang-tidy read
# them: a source or header that uses what it does not include, and compiled
# only because the precompiled header brought it, fails here with clang's
# message. The sources, the tests, the benchmarks and the fuzz targets are
# all checked, with the test tree's options.
#
# The tree is build-sintaxe/ (scripts/configure.sh), configured and never
# built: only moc's outputs, the one generated source, are generated. As
# many files at once as there are cores this process may use, so
# `taskset -c 0,1 bash scripts/sintaxe.sh` keeps to two. Arguments are
# regular expressions: only the files whose paths match one are checked
# (`bash scripts/sintaxe.sh designer/cartao`).
set -euo pipefail
cd "$(dirname "$0")/.."
raiz="$PWD"
bash scripts/configure.sh build-sintaxe >/dev/null

# moc, for each target that runs it, as its build would (its origin's
# libraries are not built first: no source here needs them).
while IFS= read -r -d '' info; do
  (cd "$(dirname "$(dirname "$(dirname "$info")")")" && cmake -E cmake_autogen "$raiz/$info" Debug)
done < <(find build-sintaxe -path '*/CMakeFiles/*_autogen.dir/AutogenInfo.json' -print0)

python3 - "$@" <<'PY'
import concurrent.futures, json, os, re, shlex, subprocess, sys, time

inicio = time.monotonic()
raiz = os.getcwd()
filtros = [re.compile(f) for f in sys.argv[1:]]
comandos = []
for entrada in json.load(open("build-sintaxe/compile_commands.json")):
    arquivo = os.path.relpath(entrada["file"], raiz)
    if filtros and not any(f.search(arquivo) for f in filtros):
        continue
    # The compile command without its object file: -fsyntax-only writes
    # nothing.
    args, saida = shlex.split(entrada["command"]), []
    i = 0
    while i < len(args):
        if args[i] == "-o":
            i += 2
            continue
        if args[i] != "-c":
            saida.append(args[i])
        i += 1
    comandos.append((arquivo, entrada["directory"], [saida[0], "-fsyntax-only"] + saida[1:]))


def verificar(item):
    arquivo, pasta, comando = item
    r = subprocess.run(comando, cwd=pasta, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return arquivo, r.returncode, r.stdout


falhas = 0
with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as execucao:
    for arquivo, codigo, mensagens in execucao.map(verificar, comandos):
        if codigo != 0:
            falhas += 1
            print(f"sintaxe: {arquivo} does not compile without the precompiled header:\n{mensagens}", flush=True)
print(f"sintaxe: {len(comandos)} translation units without the precompiled header, {falhas} failed, "
      f"in {time.monotonic() - inicio:.0f} s")
sys.exit(1 if falhas or not comandos else 0)
PY
