#!/usr/bin/env python3
"""Checks that includes between the engine's folders point one way.

Each folder of src/engine may include its own headers and those of the
folders PERMITIDAS gives it; any other engine include is an error, and so is
a link in src/engine/CMakeLists.txt that differs from that map, and so is a
folder in the map that the folder's files do not include, so each
folder is linked as the graph of its includes (the barcode layer, on comum
alone, can be used and tested alone). The
layers above the engine (production, designer) may include any engine
folder, and the engine never includes them; production never includes the
designer, and the photo program (fenwisp) includes only the platform layer.

The designer's folders have their map too, PERMITIDAS_DESIGNER: each folder
may include its own headers and those of the folders its row gives it, one
row a window-to-window include a reviewer sees; the map is the real
includes, no more, and no circle closes in it, so the folders stand in
levels (each folder one above the highest it includes).

Production's folders have theirs, PERMITIDAS_PRODUCAO, held as the
designer's is, and each folder's library in src/production/CMakeLists.txt
links exactly the production folders of its row, as the engine's do.
Exit status 1 lists every include outside the maps, every row wider than
its folder's includes, and every circle.
"""
import pathlib
import re
import sys

PERMITIDAS = {
    "comum": [],
    "ambiente": ["comum"],
    "projeto": ["ambiente", "comum"],
    "papel": ["ambiente", "comum", "projeto"],
    "arquivo": ["ambiente", "comum", "papel", "projeto"],
    "linguagem": ["ambiente", "comum", "projeto"],
    "desenho": ["ambiente", "arquivo", "comum", "linguagem", "papel", "projeto"],
    "texto": ["arquivo", "comum", "desenho", "projeto"],
    "imagens": ["ambiente", "comum", "desenho", "projeto"],
    "edicao": ["ambiente", "comum", "imagens", "linguagem", "projeto"],
    "barras": ["comum"],
    "pintura": ["ambiente", "arquivo", "barras", "comum", "desenho", "edicao", "imagens", "linguagem", "projeto",
                "texto"],
    "sessao": ["ambiente", "arquivo", "comum", "edicao", "imagens", "linguagem", "papel", "projeto"],
    "componentes": ["ambiente", "comum", "desenho", "imagens", "linguagem", "projeto", "sessao", "texto"],
}
ORDEM = list(PERMITIDAS)
# Sub-folders that stand below the rest of their folder: the barcode
# encoder component includes none of the barcode layer built on it.
SUBPASTAS_ABAIXO = {"barras": ["codificacao"]}
# The designer's folders from the bottom up: the shared controls, the
# long-lived windows' base, the windows of each area, the main window's
# commands, the main window, the program put together.
PERMITIDAS_DESIGNER = {
    "comum": [],
    "janelas": ["comum"],
    "navegacao": ["comum"],
    "preferencias": ["comum"],
    "producao": ["comum"],
    "tela": ["comum"],
    "cartao": ["comum", "janelas", "navegacao"],
    "dados": ["comum", "janelas", "navegacao"],
    "impressao": ["comum", "janelas", "navegacao"],
    "propriedades": ["cartao", "comum", "janelas", "tela"],
    "projeto": ["cartao", "comum", "impressao", "janelas", "preferencias"],
    "captura": ["comum", "janelas", "projeto"],
    "componentes": ["comum", "janelas", "propriedades", "tela"],
    "comandos": ["componentes", "comum", "dados", "janelas", "navegacao", "preferencias", "projeto"],
    "principal": ["captura", "cartao", "comandos", "comum", "dados", "impressao", "janelas", "navegacao",
                  "preferencias", "producao", "projeto", "tela"],
    "aplicacao": ["captura", "cartao", "comandos", "comum", "dados", "impressao", "janelas", "navegacao",
                  "preferencias", "principal", "projeto", "propriedades"],
}
# Production's folders from the bottom up: the database import, the smart
# card's records and the raw printer output; the text data source over the
# import; what reads its records (stripes, reports, the project check,
# capture); print control and navigation; the smart-card run; the print run
# and the macros.
PERMITIDAS_PRODUCAO = {
    "banco": [],
    "cartao": [],
    "saida": [],
    "dados": ["banco"],
    "captura": ["banco", "dados"],
    "relatorios": ["dados"],
    "tarja": ["dados"],
    "verificacao": ["dados"],
    "controle": ["dados", "relatorios"],
    "navegacao": ["dados", "tarja"],
    "smartcard": ["cartao", "controle", "dados", "navegacao", "saida", "tarja"],
    "impressao": ["controle", "dados", "navegacao", "relatorios", "smartcard", "tarja"],
    "macros": ["smartcard"],
}
MAPAS = {"engine": PERMITIDAS, "designer": PERMITIDAS_DESIGNER, "production": PERMITIDAS_PRODUCAO}
CAMADAS = ["platform", "platform_ui", "engine", "production", "designer"]
# platform_ui is beside the engine, not under it: the engine never uses widgets.
ACIMA_DO_MOTOR = {"platform_ui", "production", "designer", "fenwisp"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/(?:([a-z]+)/)?[^"]+"', re.M)


def erros_de(raiz: pathlib.Path):
    src = raiz / "src"
    for arquivo in sorted(src.rglob("*")):
        if arquivo.suffix not in (".h", ".cpp"):
            continue
        partes = arquivo.relative_to(src).parts
        camada = partes[0]
        texto = arquivo.read_text(encoding="utf-8", errors="replace")
        for m in INCLUDE.finditer(texto):
            alvo_camada, alvo_pasta = m.group(1), m.group(2)
            linha = texto.count("\n", 0, m.start()) + 1
            onde = f"{arquivo.relative_to(raiz)}:{linha}: {m.group(0).strip()}"
            if camada in ("platform", "engine") and alvo_camada in ACIMA_DO_MOTOR:
                yield f"{onde}  ({camada} may not include {alvo_camada})"
                continue
            if camada == "platform" and alvo_camada == "engine":
                yield f"{onde}  (platform may not include the engine)"
                continue
            if camada == "production" and alvo_camada == "designer":
                yield f"{onde}  (production may not include the designer)"
                continue
            # The photo program stands on the platform layer alone.
            if camada == "fenwisp" and alvo_camada not in ("platform", "platform_ui", "fenwisp"):
                yield f"{onde}  (fenwisp may use only the platform layer)"
                continue
            if camada in ("designer", "production") and alvo_camada == camada:
                yield from erro_pasta(camada, partes, alvo_pasta, onde)
                continue
            if camada != "engine" or alvo_camada != "engine":
                continue
            pasta = partes[1] if len(partes) > 2 else None
            if pasta not in ORDEM:
                yield f"{onde}  (file outside the engine's folders)"
                continue
            if alvo_pasta not in ORDEM:
                yield f"{onde}  (include names no engine folder)"
                continue
            if alvo_pasta != pasta and alvo_pasta not in PERMITIDAS[pasta]:
                yield f"{onde}  ({pasta} may not include {alvo_pasta})"
                continue
            sub = partes[2] if len(partes) > 3 else None
            if alvo_pasta == pasta and sub in SUBPASTAS_ABAIXO.get(pasta, []) and \
                    not m.group(0).split('"')[1].startswith(f"engine/{pasta}/{sub}/"):
                yield f"{onde}  ({pasta}/{sub} may not include the rest of {pasta})"


def erros_mapa_sobrando(raiz: pathlib.Path, mapa=None, camada="engine"):
    """A folder the map lets a folder of the layer include that none of its
    files includes: the map (and so the engine's links) is the real
    includes, no more."""
    mapa = MAPAS[camada] if mapa is None else mapa
    reais = {}
    for arquivo in sorted((raiz / "src" / camada).rglob("*")):
        partes = arquivo.relative_to(raiz / "src" / camada).parts
        if arquivo.suffix not in (".h", ".cpp") or len(partes) < 2:
            continue
        for m in INCLUDE.finditer(arquivo.read_text(encoding="utf-8", errors="replace")):
            if m.group(1) == camada and m.group(2) != partes[0]:
                reais.setdefault(partes[0], set()).add(m.group(2))
    for pasta, permitidas in mapa.items():
        for alvo in sorted(set(permitidas) - reais.get(pasta, set())):
            yield (f"cmake/verificar_inclusoes.py: the {camada} map lets {pasta} include {alvo}, "
                   "which none of its files includes")


# The layers whose folders are one library each: the function that declares
# a folder's library, and the prefix of its folders' libraries.
LIGACOES = {"engine": ("dravelt_pasta_motor", "dravelt_engine_"),
            "production": ("dravelt_pasta_producao", "dravelt_production_")}


def erros_ligacao(raiz: pathlib.Path, camada="engine"):
    """Each folder's library links exactly the folders it may include: a link
    no include needs, or an include no link gives, is refused."""
    mapa = MAPAS[camada]
    funcao, prefixo = LIGACOES[camada]
    cmake = raiz / "src" / camada / "CMakeLists.txt"
    if not cmake.exists():
        return
    for m in re.finditer(rf"^{funcao}\((\w+)([^)]*)\)", cmake.read_text(encoding="utf-8"), re.M):
        pasta = m.group(1)
        ligadas = sorted(re.findall(rf"{prefixo}(\w+)", m.group(2)))
        if pasta not in mapa:
            yield f"src/{camada}/CMakeLists.txt: {pasta} is no folder of the {camada} map"
        elif ligadas != sorted(mapa[pasta]):
            yield (f"src/{camada}/CMakeLists.txt: {pasta} links {', '.join(ligadas) or f'no {camada} folder'}, "
                   f"its includes allow {', '.join(sorted(mapa[pasta])) or 'none'}")


def erro_pasta(camada, partes, alvo_pasta, onde):
    """An include between two folders of the designer, or of production, by
    the layer's map."""
    mapa = MAPAS[camada]
    pasta = partes[1] if len(partes) > 2 else None
    if pasta is None:
        return  # the program's main, above everything
    if pasta not in mapa:
        yield f"{onde}  (file outside the {camada}'s folders)"
    elif alvo_pasta not in mapa:
        yield f"{onde}  (include names no {camada} folder)"
    elif alvo_pasta != pasta and alvo_pasta not in mapa[pasta]:
        yield f"{onde}  ({pasta} may not include {alvo_pasta})"


def circulos(mapa):
    """Circles in a map of folders: a folder reaching itself along its rows."""
    visitados, caminho = set(), []

    def visitar(pasta):
        if pasta in caminho:
            circulo = caminho[caminho.index(pasta):] + [pasta]
            yield "cmake/verificar_inclusoes.py: circle in the map: " + " -> ".join(circulo)
            return
        if pasta in visitados:
            return
        visitados.add(pasta)
        caminho.append(pasta)
        for alvo in sorted(mapa.get(pasta, [])):
            yield from visitar(alvo)
        caminho.pop()

    for pasta in sorted(mapa):
        yield from visitar(pasta)


def niveis(mapa):
    """Each folder's level in a map without circles: one above the highest
    folder it includes, the folders that include none at level 0."""
    nivel = {}

    def de(pasta):
        if pasta not in nivel:
            nivel[pasta] = 1 + max((de(alvo) for alvo in mapa.get(pasta, [])), default=-1)
        return nivel[pasta]

    for pasta in mapa:
        de(pasta)
    return nivel


def autoteste():
    """The check itself: a tree whose includes point down passes, and the
    same tree with one include planted up the order fails, naming it."""
    import tempfile
    with tempfile.TemporaryDirectory() as pasta:
        raiz = pathlib.Path(pasta)
        (raiz / "src/engine/comum").mkdir(parents=True)
        (raiz / "src/engine/sessao").mkdir(parents=True)
        (raiz / "src/engine/comum/A.h").write_text('#include "platform/IniFile.h"\n')
        (raiz / "src/engine/sessao/B.cpp").write_text('#include "engine/comum/A.h"\n')
        if list(erros_de(raiz)):
            print("autoteste: a tree that points down was refused")
            return 1
        (raiz / "src/engine/comum/A.cpp").write_text('#include "engine/comum/A.h"\n#include "engine/sessao/B.h"\n')
        erros = list(erros_de(raiz))
        if len(erros) != 1 or "src/engine/comum/A.cpp:2" not in erros[0]:
            print("autoteste: a planted upward include was not reported:", erros)
            return 1
        (raiz / "src/fenwisp").mkdir(parents=True)
        (raiz / "src/fenwisp/C.cpp").write_text('#include "platform/IniFile.h"\n#include "engine/comum/A.h"\n')
        erros = list(erros_de(raiz))
        if len(erros) != 2 or not any("src/fenwisp/C.cpp:2" in e for e in erros):
            print("autoteste: the photo program's include of the engine was not reported:", erros)
            return 1
        # The designer: the includes its map gives pass; a window including
        # the main window is refused, and so is one window folder including
        # another that its row does not give.
        for pasta in ("janelas", "principal", "dados", "navegacao", "projeto"):
            (raiz / "src/designer" / pasta).mkdir(parents=True)
        (raiz / "src/designer/principal/P.h").write_text('#include "designer/janelas/J.h"\n')
        (raiz / "src/designer/dados/D.cpp").write_text('#include "designer/navegacao/N.h"\n')
        (raiz / "src/designer/projeto/Q.cpp").write_text('#include "designer/projeto/Q.h"\n')
        erros = [e for e in erros_de(raiz) if "designer" in e]
        if erros:
            print("autoteste: includes the designer's map gives were refused:", erros)
            return 1
        (raiz / "src/designer/janelas/J.cpp").write_text('#include "designer/principal/P.h"\n')
        (raiz / "src/designer/dados/E.cpp").write_text(
            '#include "designer/dados/D.h"\n#include "designer/projeto/Q.h"\n')
        erros = [e for e in erros_de(raiz) if "designer" in e]
        if len(erros) != 2 or not any("src/designer/janelas/J.cpp:1" in e for e in erros) or \
                not any("src/designer/dados/E.cpp:2" in e and "dados may not include projeto" in e for e in erros):
            print("autoteste: includes outside the designer's map were not reported:", erros)
            return 1
        # Production: the data source including the import passes; the
        # import including the data source, up its map, is refused.
        for pasta in ("banco", "dados"):
            (raiz / "src/production" / pasta).mkdir(parents=True)
        (raiz / "src/production/dados/F.cpp").write_text(
            '#include "production/banco/I.h"\n#include "engine/comum/A.h"\n')
        erros = [e for e in erros_de(raiz) if "production" in e]
        if erros:
            print("autoteste: includes production's map gives were refused:", erros)
            return 1
        (raiz / "src/production/banco/I.cpp").write_text(
            '#include "production/banco/I.h"\n#include "production/dados/F.h"\n')
        erros = [e for e in erros_de(raiz) if "production" in e]
        if len(erros) != 1 or "src/production/banco/I.cpp:2" not in erros[0] or \
                "banco may not include dados" not in erros[0]:
            print("autoteste: a planted production include up its map was not reported:", erros)
            return 1
        # A production library linked on a folder it does not include, and
        # one not linked on a folder it includes, are refused.
        (raiz / "src/production/CMakeLists.txt").write_text(
            "dravelt_pasta_producao(dados dravelt_production_banco)\n"
            "dravelt_pasta_producao(tarja dravelt_engine)\n"
            "dravelt_pasta_producao(macros dravelt_production_smartcard dravelt_production_saida)\n")
        ligacoes = list(erros_ligacao(raiz, "production"))
        if len(ligacoes) != 2 or not any("tarja links no production folder" in e for e in ligacoes) or \
                not any("macros links saida, smartcard" in e for e in ligacoes):
            print("autoteste: production links outside its map were not reported:", ligacoes)
            return 1
        # A row wider than the folder's includes, and a map whose rows close
        # a circle, are refused.
        sobrando = list(erros_mapa_sobrando(raiz, {"dados": ["navegacao", "comum", "projeto"]}, "designer"))
        if len(sobrando) != 1 or "designer map lets dados include comum" not in sobrando[0]:
            print("autoteste: a designer row wider than the includes was not reported:", sobrando)
            return 1
        if not any("dados -> projeto -> dados" in c for c in circulos({"dados": ["projeto"], "projeto": ["dados"]})):
            print("autoteste: the circle between two folders was not reported")
            return 1
        # A barcode library linked on the pictures' is refused.
        (raiz / "src/engine/CMakeLists.txt").write_text(
            "dravelt_pasta_motor(barras dravelt_engine_comum dravelt_engine_imagens)\n")
        ligacoes = list(erros_ligacao(raiz))
        if len(ligacoes) != 1 or "barras links comum, imagens" not in ligacoes[0]:
            print("autoteste: a link outside the map was not reported:", ligacoes)
            return 1
        # The barcode encoder including the layer above it is refused.
        (raiz / "src/engine/barras/codificacao").mkdir(parents=True)
        (raiz / "src/engine/barras/codificacao/K.cpp").write_text(
            '#include "engine/barras/codificacao/K.h"\n#include "engine/barras/Plano.h"\n')
        (raiz / "src/engine/barras/G.cpp").write_text('#include "engine/barras/codificacao/K.h"\n')
        erros = [e for e in erros_de(raiz) if "barras" in e]
        if len(erros) != 1 or "src/engine/barras/codificacao/K.cpp:2" not in erros[0]:
            print("autoteste: the encoder's include of the barcode layer was not reported:", erros)
            return 1
        # A map row wider than the folder's includes is refused too.
        sobrando = list(erros_mapa_sobrando(raiz, {"comum": [], "sessao": ["comum", "projeto"]}))
        if len(sobrando) != 1 or "sessao include projeto" not in sobrando[0]:
            print("autoteste: a map row wider than the includes was not reported:", sobrando)
            return 1
    print("autoteste: ok")
    return 0


def main():
    if sys.argv[1:] == ["--autoteste"]:
        return autoteste()
    raiz = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    erros = list(erros_de(raiz)) + list(erros_ligacao(raiz)) + list(erros_ligacao(raiz, "production"))
    for camada, mapa in MAPAS.items():
        if (raiz / "src" / camada).is_dir():
            erros += list(erros_mapa_sobrando(raiz, camada=camada))
        erros += list(circulos(mapa))
    for e in erros:
        print(e)
    if erros:
        print(f"{len(erros)} include(s), link(s) or row(s) outside the maps")
        return 1
    designer, producao = niveis(PERMITIDAS_DESIGNER), niveis(PERMITIDAS_PRODUCAO)
    print(f"includes and links point one way: {len(PERMITIDAS)} engine folders, "
          f"{len(PERMITIDAS_PRODUCAO)} production folders in {max(producao.values()) + 1} levels and "
          f"{len(PERMITIDAS_DESIGNER)} designer folders in {max(designer.values()) + 1} levels as their maps allow")
    return 0


if __name__ == "__main__":
    sys.exit(main())
