#!/usr/bin/env python3
"""Checks the batches of a unity build (DRAVELT_UNITY) for file-local
functions of one name in two sources of a batch.

A batch compiles its sources as one translation unit, where every anonymous
namespace is one and the same. Two file-local functions of one name with the
same parameters fail the build, but with different parameters they compile
as overloads, and a call in the later source may silently pick the earlier
source's function. Such a source belongs in cmake/Unidades.cmake, compiled
alone.

Usage: verificar_unidades.py BUILD_DIR. Prints each name with its sources
and exits 1 when it finds one.
"""
import collections
import glob
import os
import re
import sys

PALAVRAS = {
    "if", "for", "while", "switch", "return", "sizeof", "alignof", "decltype", "static_assert", "operator",
    "void", "bool", "char", "int", "long", "short", "unsigned", "signed", "float", "double", "auto", "const",
    "TEST", "TEST_F", "TEST_P", "TYPED_TEST", "INSTANTIATE_TEST_SUITE_P", "Q_DECLARE_METATYPE", "Q_OBJECT",
}


def sem_comentarios(texto):
    texto = re.sub(r"//[^\n]*", "", texto)
    texto = re.sub(r"/\*.*?\*/", "", texto, flags=re.S)
    texto = re.sub(r"'(\\.|[^'\\])'", "' '", texto)
    return re.sub(r'"(\\.|[^"\\\n])*"', '""', texto)


def funcoes_locais(caminho):
    """The names of the functions a source defines at namespace scope in an
    anonymous namespace, or static outside a class."""
    texto = sem_comentarios(open(caminho, encoding="utf-8", errors="replace").read())
    nomes = set()
    pilha = []  # "anon", "ns" or "{" for each open brace
    anterior = 0
    for m in re.finditer(r"\bnamespace\s*\{|\bnamespace\s+[\w:]+\s*\{|\{|\}", texto):
        trecho = texto[anterior : m.start()]
        anterior = m.end()
        if all(p in ("anon", "ns") for p in pilha):
            local = "anon" in pilha
            for d in re.finditer(
                r"(?:^|[;}\n])\s*((?:(?:static|inline|constexpr|\[\[\w+\]\])\s+|template\s*<[^;{]*?>\s*)*)"
                r"([\w:<>,*&\s]*?[\w>*&])\s+([A-Za-z_]\w*)\s*\(",
                trecho,
            ):
                qualificadores, tipo, nome = d.groups()
                if nome in PALAVRAS or tipo.strip() in ("return", "else", "new", "delete", "throw", "using"):
                    continue
                if tipo.rstrip().endswith("::") or "::" + nome in trecho[d.start(3) - 2 : d.end(3)]:
                    continue  # a member of a class, defined outside it
                if local or "static" in qualificadores:
                    nomes.add(nome)
        s = m.group(0)
        if s.startswith("namespace"):
            pilha.append("anon" if re.fullmatch(r"namespace\s*\{", s) else "ns")
        elif s == "{":
            pilha.append("{")
        elif pilha:
            pilha.pop()
    return nomes


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    arvore = os.path.abspath(sys.argv[1])
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    achados = 0
    for lote in sorted(glob.glob(os.path.join(arvore, "**", "Unity", "unity_*_cxx.cxx"), recursive=True)):
        fontes = re.findall(r'^#include "([^"]+)"', open(lote).read(), re.M)
        if len(fontes) < 2:
            continue
        onde = collections.defaultdict(list)
        for fonte in fontes:
            for nome in funcoes_locais(fonte):
                onde[nome].append(fonte)
        for nome, lista in sorted(onde.items()):
            if len(lista) > 1:
                achados += 1
                print(f"unidades: {nome} is a file-local function of {' and '.join(os.path.relpath(f, raiz) for f in lista)}, in one batch "
                      f"({os.path.relpath(lote, arvore)}); list the later source in cmake/Unidades.cmake")
    sys.exit(1 if achados else 0)


if __name__ == "__main__":
    main()
