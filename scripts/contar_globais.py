#!/usr/bin/env python3
"""Counts the program's global state: the variables declared extern (one per
name; the C library's environ is not ours), the objects a source file keeps
at namespace scope for itself (in an unnamed namespace or declared static:
the hooks, Gancho and EntradaGancho, counted apart), and the function-local
statics (a variable kept from call to call inside a function body, the
singletons behind "T& X() { static T x; return x; }"); the file-scope
objects and the function-local statics are split into constants (tables,
patterns, values computed once) and those holding state.

    python3 scripts/contar_globais.py [folder]      # src by default
    python3 scripts/contar_globais.py -v [folder]   # and each one, with its place

It reads the sources as text (comments, literals and preprocessor lines
blanked, braces followed), so it needs no build."""

import os
import re
import sys

FUNCAO = re.compile(r"(\)|\btry)\s*((const|noexcept|override|final|mutable)\b\s*|&&?\s*|->\s*[\w:<>,\s*&]+?\s*)*$")
CLASSE = re.compile(r"(^|\b)(class|struct|union|enum)\b[^=()]*$", re.S)
ARGUMENTOS_MODELO = re.compile(r"<[^<>]*(<[^<>]*>[^<>]*)*>")  # a template's arguments, nested once


def separador(texto, i):
    """Whether the quote at i separates digits (20'000) rather than opening a character."""
    j = i
    while j and (texto[j - 1].isalnum() or texto[j - 1] == "_"):
        j -= 1
    return j < i and texto[j].isdigit()


def sem_comentarios(texto):
    """Comments, string and character literals and preprocessor lines blanked, lines kept."""
    saida = []
    i, n = 0, len(texto)
    while i < n:
        c = texto[i]
        if texto.startswith("//", i):
            j = texto.find("\n", i)
            j = n if j < 0 else j
        elif texto.startswith("/*", i):
            j = texto.find("*/", i + 2)
            j = n if j < 0 else j + 2
        elif c == "R" and texto.startswith('R"', i) and not (i and (texto[i - 1].isalnum() or texto[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', texto[i:])
            fim = ')' + m.group(1) + '"'
            j = texto.find(fim, i + m.end())
            j = n if j < 0 else j + len(fim)
        elif c in "\"'" and not (c == "'" and separador(texto, i)):
            j = i + 1
            while j < n and texto[j] != c:
                j += 2 if texto[j] == "\\" else 1
            j += 1
            saida.append(c + re.sub(r"[^\n]", " ", texto[i + 1 : j - 1]) + c)
            i = j
            continue
        else:
            saida.append(c)
            i += 1
            continue
        saida.append(re.sub(r"[^\n]", " ", texto[i:j]))
        i = j
    return re.sub(r"(?m)^[ \t]*#.*(\\\n.*)*$", lambda m: re.sub(r"[^\n]", " ", m.group(0)), "".join(saida))


def declaracoes(caminho):
    """(kind, line, statement) for each extern declaration at namespace scope and each function-local static."""
    t = sem_comentarios(open(caminho, encoding="utf-8", errors="replace").read())
    pilha, achados = [], []
    inicio = 0
    for i, c in enumerate(t):
        if c not in "{};":
            continue
        s = re.sub(r"^\s*(public|private|protected)\s*:", "", t[inicio:i]).strip()
        inicio = i + 1
        linha = t.count("\n", 0, i) + 1
        dentro = pilha[-1] if pilha else "ns"
        estatica = dentro == "codigo" and re.match(r"static\b", s)
        arquivo = all(k == "ns" for k in pilha)
        if c == "{":
            if estatica:  # static T x{...};
                achados.append(("local", linha, s))
                pilha.append("init")
            elif arquivo and caminho.endswith(".cpp") and objeto(s, True):  # T x{...}; at namespace scope
                achados.append(("arquivo", linha, s))
                pilha.append("init")
            elif re.search(r"\bnamespace\b", s) or re.search(r'extern\s*"[^"]*"$', s):
                pilha.append("ns")
            elif CLASSE.search(s) and "=" not in s:
                pilha.append("classe")
            elif dentro == "init":
                pilha.append("init")
            elif dentro in ("ns", "classe"):
                pilha.append("codigo" if s == "" or FUNCAO.search(s) else "init")
            else:
                pilha.append("init" if re.search(r"(=|\(|,|\breturn)$", s) else "codigo")
        elif c == "}":
            if pilha:
                pilha.pop()
        elif estatica:
            achados.append(("local", linha, s))
        elif c == ";" and arquivo and caminho.endswith(".cpp") and objeto(s, False):
            achados.append(("arquivo", linha, s))
        elif arquivo and re.match(r'extern\s+[^"\s]', s):
            if "(" not in ARGUMENTOS_MODELO.sub("", s):  # not a function
                achados.append(("extern", linha, s))
    return achados


NAO_OBJETO = re.compile(r"(using|typedef|template|extern|friend|namespace|class|struct|enum|union|static_assert|return|"
                        r"Q_[A-Z_]+|TEST\w*|BENCHMARK\w*)\b")


def objeto(s, chave):
    """Whether a statement at namespace scope defines an object: "T x;", "T x = ...;", "T x(args);" with
    arguments that are values, or (chave) "T x{" of a braced initialiser, rather than a function or a type."""
    s = re.sub(r"\b(static|inline|thread_local)\s+", "", s).strip()
    if not s or not re.match(r"[\w:]", s) or NAO_OBJETO.match(s) or "operator" in s:
        return False
    sem = ARGUMENTOS_MODELO.sub("<>", s)
    if chave:
        return bool(re.search(r"[\w\]]\s*(=\s*)?$", sem)) and "(" not in sem.split("=")[0] and not FUNCAO.search(sem)
    antes = sem.split("=")[0]
    if "(" not in antes:
        return bool(re.search(r"\w\s*(\[[^\]]*\])*\s*$", antes)) and len(re.findall(r"[\w:*&<>]+", antes)) >= 2
    argumentos = antes.split("(", 1)[1].lstrip()
    return bool(re.match(r'["\'\d\[{-]|nullptr\b|true\b|false\b|Tipo', argumentos))


def nomes_extern(declaracao):
    """The names an extern declaration declares (a few declare two)."""
    d = ARGUMENTOS_MODELO.sub("", declaracao)
    d = re.sub(r"\[[^\]]*\]", "", d)
    return [re.findall(r"\w+", parte)[-1] for parte in d.split(",")]


def main():
    """Counts (and with -v lists) what the folder's sources hold."""
    args = [a for a in sys.argv[1:] if not a.startswith("-")]
    raiz = args[0] if args else "src"
    lista = "-v" in sys.argv
    externos, locais, proprios = [], [], []
    for pasta, _, arquivos in sorted(os.walk(raiz)):
        for nome in sorted(arquivos):
            if not nome.endswith((".h", ".cpp")):
                continue
            caminho = os.path.join(pasta, nome)
            for tipo, linha, s in declaracoes(caminho):
                s = " ".join(s.split())
                if tipo == "extern":
                    for n in nomes_extern(s):
                        if n != "environ":
                            externos.append((caminho, linha, n, s))
                elif tipo == "arquivo":
                    proprios.append((caminho, linha, s))
                else:
                    locais.append((caminho, linha, s))
    # A file's definition of a variable its header declares extern is counted there.
    declarados = {n for *_, n, _ in externos}
    proprios = [a for a in proprios if nomes_extern(a[2].split("=")[0].split("(")[0].split("{")[0])[-1] not in declarados]
    gancho = re.compile(r"(const\s+)?(Gancho<|EntradaGancho\b)")
    ganchos = [a for a in proprios if gancho.match(re.sub(r"^(static|inline)\s+", "", a[2]))]
    proprios = [a for a in proprios if a not in ganchos]
    constante = re.compile(r"static\s+(const(expr)?|[\w:]+(<.*>)?\s+const)\b")
    constante_arquivo = re.compile(r"((static|inline)\s+)*(const(expr|init)?\b|[\w:]+(<.*>)?\s*(\*\s*)?const\b)")
    if lista:
        for caminho, linha, n, s in externos:
            print(f"extern {caminho}:{linha}: {n}")
        for caminho, linha, s in ganchos:
            print(f"hook {caminho}:{linha}: {s}")
        for caminho, linha, s in proprios:
            print(f"{'file constant' if constante_arquivo.match(s) else 'file state'} {caminho}:{linha}: {s}")
        for caminho, linha, s in locais:
            print(f"{'constant' if constante.match(s) else 'state'} {caminho}:{linha}: {s}")
    constantes = sum(1 for *_, s in locais if constante.match(s))
    print(f"extern variables: {len(externos)} (the project record among them)")
    constantes_arquivo = sum(1 for *_, s in proprios if constante_arquivo.match(s))
    print(f"hooks at namespace scope: {len(ganchos)}")
    print(f"file-scope objects: {len(proprios)} ({constantes_arquivo} constant, "
          f"{len(proprios) - constantes_arquivo} holding state)")
    print(f"function-local statics: {len(locais)} ({constantes} constant, {len(locais) - constantes} holding state)")


main()
