#!/usr/bin/env python3
"""Print benchmark of the real dravelt binary: badge records to PDF.

  python3 bench/impressao/bench_impressao.py [--dravelt PATH] [--tamanhos 1000 10000] [--pasta DIR]

For each size N it writes N badge records (glabels/gen.py: name with accents,
job title, 8-digit registration number, one of five photos), a copy of the
shipped badge example (data/Exemplos/Crachá) over them, prints every record
with "dravelt /C:IE2" to the built-in "PDF" printer (DRAVELT_PDF) under
/usr/bin/time -v, and reports records per second, how the time per record
grows with N, the peak memory, the PDF's size, its pages and how many times
the photos are embedded (pdfimages -list: the portrait images are the
photos, the wide ones the barcodes). Where glabels-3-batch is installed the
same records go through glabels/badge.glabels too, and the ratio is shown.

Goals: at least 1,000 records per second at every size, peak memory below
300 MB, each photo embedded once. The exit code is 1 when a goal is missed.

With --controle K the smallest size is printed again with print control on
and a job per sheet, once over an empty control file and once over one that
already holds K keys: the goal is that the second costs at most 10% more.
"""
import argparse
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
EXEMPLO = os.path.join(RAIZ, "data", "Exemplos", "Crachá")
GLABELS = os.path.join(AQUI, "glabels")
FOTOS = 5
POR_FOLHA = 10  # the example's A4 sheet holds 2 x 5 badges

META_REGISTROS_POR_SEGUNDO = 1000
META_MEMORIA_MB = 300

sys.path.insert(0, GLABELS)
import gen  # noqa: E402  (the gLabels job's own generator, so both print the same records)


def dravelt_padrao():
    for pasta in ("build-run", "build"):
        caminho = os.path.join(RAIZ, pasta, "Dravelt", "Programas", "dravelt")
        if os.access(caminho, os.X_OK):
            return caminho
    return None


def preparar(pasta, n):
    """The records, the five photos and the badge project over them."""
    os.makedirs(os.path.join(pasta, "fotos"), exist_ok=True)
    for k in range(1, FOTOS + 1):
        shutil.copy(os.path.join(EXEMPLO, "Fotos", "foto%d.jpg" % k), os.path.join(pasta, "fotos"))
    dados = "dados%d.csv" % n
    gen.write_csv(n, os.path.join(pasta, dados))
    projeto = os.path.join(pasta, "Crachá.vqp")
    shutil.copy(os.path.join(EXEMPLO, "Crachá.vqp"), projeto)
    # The example's companion file, naming these records and their folder:
    # the records name their photos as "fotos/fotoK.jpg", relative to it.
    with open(os.path.join(EXEMPLO, "Crachá.ini"), "rb") as f:
        companheiro = f.read().decode("cp1252")
    companheiro = re.sub(r"(?m)^Conexao\.Arquivo=.*$", "Conexao.Arquivo=[PP]/" + dados, companheiro)
    companheiro = re.sub(r"(?m)^Conexao\.ImagensDadosPasta=.*$", "Conexao.ImagensDadosPasta=[PP]", companheiro)
    with open(os.path.join(pasta, "Crachá.ini"), "wb") as f:
        f.write(companheiro.encode("cp1252"))
    return projeto, dados


def medir(comando, ambiente, pasta):
    """Wall seconds and peak resident memory in MB of one whole process."""
    inicio = time.monotonic()
    r = subprocess.run(["/usr/bin/time", "-v"] + comando, cwd=pasta, env=ambiente,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=3600)
    segundos = time.monotonic() - inicio
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", r.stderr)
    memoria = int(m.group(1)) / 1024 if m else float("nan")
    return r.returncode, segundos, memoria, r.stderr


def paginas(pdf):
    r = subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE, text=True)
    m = re.search(r"^Pages:\s+(\d+)", r.stdout, re.M)
    return int(m.group(1)) if m else -1


def imagens(pdf):
    """(photo objects, photo uses, other image objects) of pdfimages -list.

    The list has a row for every use of an image on a page, with the image's
    object number: a photo embedded once and shown on many badges is one
    object of many rows. The portrait images are the photos; soft masks are
    left out."""
    r = subprocess.run(["pdfimages", "-list", pdf], stdout=subprocess.PIPE, text=True)
    fotos, usos, outras = set(), 0, set()
    for linha in r.stdout.splitlines()[2:]:
        c = linha.split()
        if len(c) < 12 or c[2] != "image":
            continue
        objeto = (c[10], c[11])
        if int(c[4]) > int(c[3]):
            fotos.add(objeto)
            usos += 1
        else:
            outras.add(objeto)
    return len(fotos), usos, len(outras)


def rodar_dravelt(dravelt, pasta, projeto):
    runtime = tempfile.mkdtemp(prefix="runtime-", dir=pasta)
    os.chmod(runtime, 0o700)
    pdf = os.path.join(pasta, "dravelt.pdf")
    mensagens = os.path.join(pasta, "mensagens.txt")
    for f in (pdf, mensagens):
        if os.path.exists(f):
            os.remove(f)
    ambiente = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
                    DRAVELT_MENSAGENS=mensagens, DRAVELT_PDF=pdf)
    ambiente.pop("DRAVELT_SEM_PDF", None)
    ambiente.pop("DRAVELT_RESPOSTAS", None)
    codigo, segundos, memoria, _ = medir([dravelt, "/C:IE2", "/P:" + projeto], ambiente, pasta)
    caixas = []
    if os.path.exists(mensagens):
        with open(mensagens, encoding="utf-8", errors="replace") as f:
            caixas = [l[len("texto: "):] for l in f.read().splitlines() if l.startswith("texto: ")]
    return codigo, segundos, memoria, pdf, caixas


def rodar_glabels(pasta, dados):
    pdf = os.path.join(pasta, "glabels.pdf")
    shutil.copy(os.path.join(GLABELS, "badge.glabels"), pasta)
    codigo, segundos, memoria, _ = medir(
        ["glabels-3-batch", "-o", pdf, "-i", dados, "badge.glabels"], dict(os.environ), pasta)
    return codigo, segundos, memoria, pdf


META_CONTROLE = 1.10  # a full control file may cost at most 10% more


def com_controle(pasta, projeto, chaves):
    """Print control on (by MATRICULA), a job per sheet, and a control file
    holding that many keys, none of them a record's."""
    for arquivo, linhas in ((projeto, "CtlImpExe=1\r\nCtlImpCpo=MATRICULA\r\n"),
                            (os.path.join(pasta, "Crachá.ini"), "QuebraSpool=1\r\n")):
        with open(arquivo, "rb") as f:
            texto = f.read().decode("cp1252")
        if linhas not in texto:
            texto = texto.replace("[Geral]\r\n", "[Geral]\r\n" + linhas, 1)
        with open(arquivo, "wb") as f:
            f.write(texto.encode("cp1252"))
    with open(os.path.join(pasta, "Crachá (Controle de Impressão).csv"), "wb") as f:
        f.write(b"MATRICULA\r\n" + b"".join(b"A%07d\r\n" % i for i in range(chaves)))


def medir_controle(dravelt, base, n, chaves):
    """Seconds of the same run over an empty control file and over a full
    one; a missed goal as text, or None."""
    pasta = os.path.join(base, "controle-%d" % n)
    os.makedirs(pasta, exist_ok=True)
    projeto, _ = preparar(pasta, n)
    tempos = []
    for k in (0, chaves):
        com_controle(pasta, projeto, k)
        codigo, segundos, _, _, caixas = rodar_dravelt(dravelt, pasta, projeto)
        tempos.append(segundos)
        print("control  N=%-6d %7.2f s  %8.0f records/s  with %d keys already in the control file  (exit code %d)"
              % (n, segundos, n / segundos, k, codigo))
        for c in caixas[:5]:
            print("         box: %s" % c)
        if codigo != 0:
            return "N=%d with %d control keys: exit code %d" % (n, k, codigo)
    razao = tempos[1] / tempos[0]
    print("control  %d keys already there: x %.2f the time of an empty file (goal <= %.2f)" % (chaves, razao, META_CONTROLE))
    if razao > META_CONTROLE:
        return "N=%d: %d control keys cost x %.2f > %.2f" % (n, chaves, razao, META_CONTROLE)
    return None


def mb(caminho):
    return os.path.getsize(caminho) / 1e6 if os.path.exists(caminho) else float("nan")


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("--dravelt", default=dravelt_padrao(), help="the dravelt binary of a runnable tree")
    a.add_argument("--tamanhos", type=int, nargs="+", default=[1000, 10000])
    a.add_argument("--pasta", help="work folder, kept (default: a temporary folder, removed)")
    a.add_argument("--controle", type=int, metavar="K",
                   help="also print the smallest size over an empty control file and one of K keys")
    args = a.parse_args()
    if not args.dravelt:
        sys.exit("bench_impressao: no dravelt binary; build it (bash scripts/run.sh) or give --dravelt")
    dravelt = os.path.abspath(args.dravelt)  # each run starts in its own work folder
    glabels = shutil.which("glabels-3-batch")

    base = args.pasta or tempfile.mkdtemp(prefix="bench-impressao-")
    falhas = []
    resultados = []
    try:
        for n in args.tamanhos:
            pasta = os.path.join(base, str(n))
            os.makedirs(pasta, exist_ok=True)
            projeto, dados = preparar(pasta, n)
            codigo, segundos, memoria, pdf, caixas = rodar_dravelt(dravelt, pasta, projeto)
            por_segundo = n / segundos
            pags = paginas(pdf) if os.path.exists(pdf) else 0
            fotos, usos, outras = imagens(pdf) if os.path.exists(pdf) else (0, 0, 0)
            r = dict(n=n, segundos=segundos, por_segundo=por_segundo, memoria=memoria, pdf=mb(pdf),
                     paginas=pags, codigo=codigo)
            print("dravelt  N=%-6d %7.2f s  %8.0f records/s  peak %6.1f MB  PDF %7.2f MB  %d pages"
                  "  %d photo images for %d photos drawn, %d other images  (exit code %d)"
                  % (n, segundos, por_segundo, memoria, r["pdf"], pags, fotos, usos, outras, codigo))
            for c in caixas[:5]:
                print("         box: %s" % c)
            if codigo != 0:
                falhas.append("N=%d: exit code %d" % (n, codigo))
            if pags != math.ceil(n / POR_FOLHA):
                falhas.append("N=%d: %d pages, %d expected" % (n, pags, math.ceil(n / POR_FOLHA)))
            if por_segundo < META_REGISTROS_POR_SEGUNDO:
                falhas.append("N=%d: %.0f records/s < %d" % (n, por_segundo, META_REGISTROS_POR_SEGUNDO))
            if memoria >= META_MEMORIA_MB:
                falhas.append("N=%d: peak memory %.1f MB >= %d" % (n, memoria, META_MEMORIA_MB))
            if fotos != FOTOS or usos != n:
                falhas.append("N=%d: %d photo images for %d photos drawn, %d and %d expected" % (n, fotos, usos, FOTOS, n))
            if glabels:
                gc, gs, gm, gpdf = rodar_glabels(pasta, dados)
                r["glabels"] = gs
                print("glabels  N=%-6d %7.2f s  %8.0f records/s  peak %6.1f MB  PDF %7.2f MB  (exit code %d)"
                      "  -> dravelt %.1f x as fast" % (n, gs, n / gs, gm, mb(gpdf), gc, gs / segundos))
            resultados.append(r)
        if len(resultados) > 1:
            p, u = resultados[0], resultados[-1]
            crescimento = (u["segundos"] / u["n"]) / (p["segundos"] / p["n"])
            print("time per record from N=%d to N=%d: x %.2f (1.00 = linear)" % (p["n"], u["n"], crescimento))
        if not glabels:
            print("glabels-3-batch is not installed: no comparison")
        if args.controle:
            falha = medir_controle(dravelt, base, min(args.tamanhos), args.controle)
            if falha:
                falhas.append(falha)
    finally:
        if not args.pasta:
            shutil.rmtree(base, ignore_errors=True)
    for f in falhas:
        print("GOAL MISSED: " + f)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
