#!/usr/bin/env bash
# Compiles every translation unit of the tree once without the precompiled
# header, syntax only (clang's -fsyntax-only), as clangd and clang-tidy read
# them: a source or header that uses what it does not include, and compiled
# only because the precompiled header brought it, fails here with clang's
# message. The sources, the tests, the benchmarks and the fuzz targets are
# all checked, with the test tree's options.
#
# The tree is build-sintaxe/ (scripts/configure.sh), configured and never
# built: only moc's outputs, the one generated source, are generated, when
# one of them is checked. As
# many files at once as there are cores this process may use, so
# `taskset -c 0,1 bash scripts/sintaxe.sh` keeps to two. Arguments are
# regular expressions: only the files whose paths match one are checked
# (`bash scripts/sintaxe.sh designer/cartao`).
#
# Parsing Qt's headers without the precompiled header costs about two
# seconds a file, half an hour of one core for the whole tree, so CI checks
# only what changed since the last commit at which every file passed:
#   --registrar   checks every file and, when all pass on a tree with no
#                 uncommitted change, writes the commit into
#                 scripts/sintaxe-verificada (commit that file);
#   --mudancas    checks the files that changed since the commit that
#                 scripts/sintaxe-verificada names, and every file whose
#                 compilation reads one of them (the dependencies that the
#                 build of build/ recorded, so build/ must be built; where
#                 build/ compiles in batches, each source counts as reading
#                 all that its batch read). A
#                 change to the build's configuration (a CMake file,
#                 scripts/configure.sh) or a clone without that commit
#                 checks every file; a file that build/ did not compile is
#                 checked.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz="$PWD"
modo=tudo
case "${1:-}" in
  --registrar) modo=registrar; shift ;;
  --mudancas) modo=mudancas; shift ;;
esac
bash scripts/configure.sh build-sintaxe >/dev/null

# The files that changed since the verified commit, one per line; nothing
# when every file must be checked (and why, on the standard error).
mudancas=""
if [ "$modo" = mudancas ]; then
  base="$(tr -d '[:space:]' <scripts/sintaxe-verificada 2>/dev/null || true)"
  if [ -z "$base" ] || ! git cat-file -e "$base^{commit}" 2>/dev/null; then
    echo "sintaxe: the verified commit ${base:-(none)} is not in this clone; every file is checked"
    modo=tudo
  else
    # Committed and uncommitted changes, the new files included.
    mudancas="$( { git diff --name-only "$base" --; git ls-files --others --exclude-standard; } | sort -u)"
    if grep -qE '(^|/)CMakeLists\.txt$|\.cmake$|^scripts/configure\.sh$' <<<"$mudancas"; then
      echo "sintaxe: the build's configuration changed since $base; every file is checked"
      modo=tudo
    fi
  fi
fi

SINTAXE_MODO="$modo" SINTAXE_MUDANCAS="$mudancas" python3 - "$@" <<'PY'
import concurrent.futures, glob, json, os, re, shlex, subprocess, sys, time

inicio = time.monotonic()
raiz = os.getcwd()
filtros = [re.compile(f) for f in sys.argv[1:]]
modo = os.environ["SINTAXE_MODO"]


def dependencias():
    """Each object of build/ with the files its last compilation read, as
    paths relative to the clone (files outside it are left out). A build/
    that compiles its sources in batches (DRAVELT_UNITY) has one object per
    batch: each source of a batch is given, under its target's folder and its
    own path, what the whole batch read."""
    saida = subprocess.run(["ninja", "-C", "build", "-t", "deps"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True).stdout
    objetos, atual = {}, None
    for linha in saida.splitlines():
        if linha and not linha[0].isspace():
            nome, _, estado = linha.partition(": #deps")
            atual = set() if "(VALID)" in estado else None
            if atual is not None:
                objetos[nome] = atual
        elif atual is not None and linha.strip():
            caminho = os.path.normpath(os.path.join(raiz, "build", linha.strip()))
            if caminho.startswith(raiz + os.sep):
                atual.add(os.path.relpath(caminho, raiz))
    for nome, lidos in list(objetos.items()):
        lote = re.fullmatch(r"(.*\.dir/)Unity/unity_\w+\.(cxx|c)\.o", nome)
        if not lote:
            continue
        try:
            texto = open(os.path.join(raiz, "build", nome[: -len(".o")])).read()
        except OSError:
            continue
        for fonte in re.findall(r'^#include "([^"]+)"', texto, re.M):
            caminho = os.path.normpath(os.path.join(raiz, "build", fonte))
            objetos[(lote.group(1), os.path.relpath(caminho, raiz))] = lidos
    return objetos


mudados = set(filter(None, os.environ.get("SINTAXE_MUDANCAS", "").splitlines()))
objetos = dependencias() if modo == "mudancas" else {}
comandos = []
poupados = 0
for entrada in json.load(open("build-sintaxe/compile_commands.json")):
    arquivo = os.path.relpath(entrada["file"], raiz)
    if filtros and not any(f.search(arquivo) for f in filtros):
        continue
    # The compile command without its object file: -fsyntax-only writes
    # nothing.
    args, saida, objeto = shlex.split(entrada["command"]), [], None
    i = 0
    while i < len(args):
        if args[i] == "-o":
            objeto = os.path.relpath(os.path.join(entrada["directory"], args[i + 1]),
                                     os.path.join(raiz, "build-sintaxe"))
            i += 2
            continue
        if args[i] != "-c":
            saida.append(args[i])
        i += 1
    if modo == "mudancas":
        # The same object of build/ (the trees share their layout); one that
        # build/ did not compile, or whose dependencies it lost, is checked.
        lidos = None
        if objeto:
            lidos = objetos.get(objeto)
            if lidos is None and ".dir/" in objeto:
                lidos = objetos.get((objeto[: objeto.index(".dir/") + len(".dir/")], arquivo))
        if lidos is not None and arquivo not in mudados and not (lidos & mudados):
            poupados += 1
            continue
    comandos.append((arquivo, entrada["directory"], [saida[0], "-fsyntax-only"] + saida[1:]))


# moc, for each target that runs it, as its build would (its origin's
# libraries are not built first: no source here needs them), when one of
# moc's outputs is to be checked.
if any("_autogen" + os.sep in arquivo for arquivo, _, _ in comandos):
    for info in glob.glob("build-sintaxe/**/CMakeFiles/*_autogen.dir/AutogenInfo.json", recursive=True):
        pasta = os.path.dirname(os.path.dirname(os.path.dirname(info)))
        subprocess.run(["cmake", "-E", "cmake_autogen", os.path.join(raiz, info), "Debug"], cwd=pasta, check=True)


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
resumo = f"sintaxe: {len(comandos)} translation units without the precompiled header, {falhas} failed"
if modo == "mudancas":
    resumo += f" ({poupados} unchanged since the verified commit)"
print(f"{resumo}, in {time.monotonic() - inicio:.0f} s")
sys.exit(1 if falhas or (not comandos and modo != "mudancas") else 0)
PY
status=$?
if [ "$modo" = registrar ] && [ "$status" = 0 ] && [ $# -eq 0 ]; then
  if [ -z "$(git status --porcelain --untracked-files=no)" ]; then
    git rev-parse HEAD >scripts/sintaxe-verificada
    echo "sintaxe: every file passed at $(git rev-parse --short HEAD); scripts/sintaxe-verificada names it"
  else
    echo "sintaxe: the tree has uncommitted changes; scripts/sintaxe-verificada is left as it is"
  fi
fi
exit "$status"
