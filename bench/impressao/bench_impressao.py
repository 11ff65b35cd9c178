#!/usr/bin/env python3
"""Print benchmark of the real dravelt binary: badge records to PDF.

  python3 bench/impressao/bench_impressao.py [--dravelt PATH] [--tamanhos 1000 10000]
      [--corridas compartilhadas proprias] [--glabels-ate N] [--pasta DIR] [--vezes R]
      [--primeira] [--controle K] [--memoria [folha|cartao ...]] [--so-ligado]

Two runs for each size N, on the same badge records (glabels/gen.py: name
with accents, job title, 8-digit registration number, a photo):

  compartilhadas  each record names one of five photos, in a folder of five;
  proprias        each record names its own photo, in a folder of 10,000
                  (distinct JPEGs made from the five, generated once).

The photos' folder is the data-images folder of a copy of the shipped badge
example (data/Exemplos/Crachá); every record is printed with "dravelt /C:IE2"
to the built-in "PDF" printer (DRAVELT_PDF) under /usr/bin/time -v, R times
(3 unless --vezes says otherwise; the median time counts, and the highest
peak memory), and the script reports badges per second (start-up included),
how the time per badge
grows with N, the peak memory, the PDF's size, its pages and how many times
the photos are embedded (pdfimages -list: the portrait images are the
photos, the wide ones the barcodes). Where glabels-3-batch is installed the
same records go through glabels/badge.glabels too, and the ratio is shown.

Goals: at least 2,000 badges per second with shared photos and 1,000 with own
photos at every size, peak memory below 300 MB at every size, each distinct
photo embedded once however many badges show it (five shared photos; an own
photo per badge, the folder's 10,000 above 10,000 records, where it goes round
again); above 10,000 records (--tamanhos 1000 10000 100000 1000000) a rate
within 20% of the rate at 10,000 beside it (10,000 is printed again right
after each larger size, and the mean of its rates just before and just after
counts, as the machine's pace drifts over a long run); where glabels-3-batch
runs, the own-photo run at 1,000 records at least 10 times as fast. The exit
code is 1 when a goal is missed ("GOAL MISSED").

With --primeira the smallest size is printed again, each record with its own
photo, from a copy of the 10,000 photos made just before the run (the run
users make right after copying the photos in, the folder changed a moment
before; R copies, the median counts), and then from that folder once it is
older (the next runs): the goal is that the first costs at most 10% more.

With --controle K the smallest size is printed again with print control on
and a job per sheet, once over an empty control file and once over one that
already holds K keys: the goal is that the second costs at most 10% more.

With --memoria only the memory runs are made: each size (--tamanhos 10000
100000 1000000) with shared photos in one printer job, with print control
off and on (by MATRICULA, over a control file holding its heading alone),
on the A4 sheet of ten badges (folha) and on pages of one card (cartao), or
on the pages named; --so-ligado leaves out the runs with print control off.
It reports the time and the peak memory of each run and checks the pages and
the control file the run left (each distinct key once); the goal is the
peak memory below 300 MB at every size.
"""
import argparse
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
EXEMPLO = os.path.join(RAIZ, "data", "Exemplos", "Crachá")
GLABELS = os.path.join(AQUI, "glabels")
POR_FOLHA = 10  # the example's A4 sheet holds 2 x 5 badges
VEZES = 3  # runs of dravelt per measure (--vezes); the median counts

# Badges per second that each run must reach, at every size.
METAS = {"compartilhadas": 2000, "proprias": 1000}
META_MEMORIA_MB = 300
# Above REFERENCIA records the rate keeps to this share of the rate at
# REFERENCIA: the run's time grows with its records, not faster.
REFERENCIA = 10000
META_LINEAR = 0.8
# How many times as fast as glabels-3-batch the own-photo run is at 1,000
# records.
META_GLABELS = {"proprias": 10}

sys.path.insert(0, GLABELS)
import gen  # noqa: E402  (the gLabels job's own generator, so both print the same records)


def dravelt_padrao():
    for pasta in ("build-run", "build"):
        caminho = os.path.join(RAIZ, pasta, "Dravelt", "Programas", "dravelt")
        if os.access(caminho, os.X_OK):
            return caminho
    return None


def datar_antes(pasta):
    """Dates the folder an hour back, as a photo folder filled before the
    print run is, so the measures are of the run and not of the generation
    that just wrote the folder (--primeira measures a run right after a
    copy)."""
    antes = time.time() - 3600
    os.utime(pasta, (antes, antes))


def fotos_proprias(base):
    """The folder of the 10,000 own photos, made once for all the sizes."""
    pasta = os.path.join(base, "fotos-proprias")
    if len(os.listdir(pasta) if os.path.isdir(pasta) else []) != gen.NOWN:
        gen.write_own_photos(os.path.join(EXEMPLO, "Fotos"), pasta)
    datar_antes(pasta)
    return pasta


def preparar(pasta, n, corrida, proprias):
    """The records, their photos' folder and the badge project over them;
    returns the project, the data file and the photos' folder."""
    if corrida == "proprias":
        fotos = proprias
    else:
        fotos = os.path.join(pasta, "fotos")
        os.makedirs(fotos, exist_ok=True)
        for k in range(1, gen.NPHOTOS + 1):
            shutil.copy(os.path.join(EXEMPLO, "Fotos", "foto%d.jpg" % k), fotos)
        datar_antes(fotos)
    dados = os.path.join(pasta, "dados%d.csv" % n)
    gen.write_csv(n, dados, own=corrida == "proprias")
    projeto = os.path.join(pasta, "Crachá.vqp")
    shutil.copy(os.path.join(EXEMPLO, "Crachá.vqp"), projeto)
    # The example's companion file, naming these records and, as the
    # data-images folder, their photos' folder.
    with open(os.path.join(EXEMPLO, "Crachá.ini"), "rb") as f:
        companheiro = f.read().decode("cp1252")
    companheiro = re.sub(r"(?m)^Conexao\.Arquivo=.*$", lambda _: "Conexao.Arquivo=[PP]/" + os.path.basename(dados),
                         companheiro)
    companheiro = re.sub(r"(?m)^Conexao\.ImagensDadosPasta=.*$", lambda _: "Conexao.ImagensDadosPasta=" + fotos,
                         companheiro)
    with open(os.path.join(pasta, "Crachá.ini"), "wb") as f:
        f.write(companheiro.encode("cp1252"))
    return projeto, dados, fotos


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


def rodar_dravelt(dravelt, pasta, projeto, vezes=None, antes=None):
    runtime = tempfile.mkdtemp(prefix="runtime-", dir=pasta)
    os.chmod(runtime, 0o700)
    pdf = os.path.join(pasta, "dravelt.pdf")
    mensagens = os.path.join(pasta, "mensagens.txt")
    ambiente = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
                    DRAVELT_MENSAGENS=mensagens, DRAVELT_PDF=pdf)
    ambiente.pop("DRAVELT_SEM_PDF", None)
    ambiente.pop("DRAVELT_RESPOSTAS", None)
    # The median of a few runs: one run on a shared machine can be slowed by
    # anything else; the peak memory is the highest of them.
    tempos, memorias, codigo = [], [], 0
    for _ in range(vezes or VEZES):
        # A run with a job per sheet writes "dravelt (2).pdf" and on beside
        # the first: those of an earlier run would make this one look for
        # free names.
        antigos = [os.path.join(pasta, f) for f in os.listdir(pasta) if re.fullmatch(r"dravelt( \(\d+\))?\.pdf", f)]
        for f in antigos + [mensagens]:
            if os.path.exists(f):
                os.remove(f)
        if antes:
            antes()
        c, segundos, memoria, _ = medir([dravelt, "/C:IE2", "/P:" + projeto], ambiente, pasta)
        codigo = codigo or c
        tempos.append(segundos)
        memorias.append(memoria)
    shutil.rmtree(runtime, ignore_errors=True)
    segundos, memoria = statistics.median(tempos), max(memorias)
    caixas = []
    if os.path.exists(mensagens):
        with open(mensagens, encoding="utf-8", errors="replace") as f:
            caixas = [l[len("texto: "):] for l in f.read().splitlines() if l.startswith("texto: ")]
    return codigo, segundos, memoria, pdf, caixas


def rodar_glabels(pasta, dados, fotos):
    """gLabels finds the records' photos relative to the folder it is run
    from: it runs in the photos' folder, writing nothing there."""
    pdf = os.path.join(pasta, "glabels.pdf")
    shutil.copy(os.path.join(GLABELS, "badge.glabels"), pasta)
    codigo, segundos, memoria, _ = medir(
        ["glabels-3-batch", "-o", pdf, "-i", dados, os.path.join(pasta, "badge.glabels")], dict(os.environ), fotos)
    return codigo, segundos, memoria, pdf


META_CONTROLE = 1.10  # a full control file may cost at most 10% more


def com_controle(pasta, projeto, chaves):
    """Print control on (by MATRICULA), a job per sheet, and a control file
    holding that many keys, none of them a record's."""
    definir(projeto, ["CtlImpExe=1", "CtlImpCpo=MATRICULA"])
    definir(os.path.join(pasta, "Crachá.ini"), ["QuebraSpool=1"])
    with open(os.path.join(pasta, "Crachá (Controle de Impressão).csv"), "wb") as f:
        f.write(b"MATRICULA\r\n" + b"".join(b"A%07d\r\n" % i for i in range(chaves)))
    # A control file at rest, as a user's is: written just now, its megabyte
    # would still be on its way to the disk, and the run's first sync of a
    # job's file would wait for it.
    os.sync()


def medir_controle(dravelt, base, n, chaves):
    """Seconds of the same run over an empty control file and over a full
    one; a missed goal as text, or None."""
    pasta = os.path.join(base, "controle-%d" % n)
    os.makedirs(pasta, exist_ok=True)
    projeto, _, _ = preparar(pasta, n, "compartilhadas", None)
    # The two files take turns, run after run: a job per sheet syncs each of
    # its files to the disk, whose pace drifts, and runs of one kind after
    # the other would measure the drift.
    tempos = {0: [], chaves: []}
    for _ in range(VEZES):
        for k in (0, chaves):
            com_controle(pasta, projeto, k)
            codigo, segundos, _, _, caixas = rodar_dravelt(dravelt, pasta, projeto, 1)
            tempos[k].append(segundos)
            for c in caixas[:5]:
                print("         box: %s" % c)
            if codigo != 0:
                return "N=%d with %d control keys: exit code %d" % (n, k, codigo)
    for k in (0, chaves):
        segundos = statistics.median(tempos[k])
        print("control  N=%-6d %7.2f s  %8.0f records/s  with %d keys already in the control file"
              % (n, segundos, n / segundos, k))
    razao = statistics.median(tempos[chaves]) / statistics.median(tempos[0])
    print("control  %d keys already there: x %.2f the time of an empty file (goal <= %.2f)" % (chaves, razao, META_CONTROLE))
    if razao > META_CONTROLE:
        return "N=%d: %d control keys cost x %.2f > %.2f" % (n, chaves, razao, META_CONTROLE)
    return None


def definir(arquivo, linhas):
    """Sets keys of the [Geral] section of a project or companion file
    (Windows-1252, CR LF): each "key=value" of linhas replaces the key's line,
    or goes in right after the section's heading."""
    with open(arquivo, "rb") as f:
        texto = f.read().decode("cp1252")
    for linha in linhas:
        chave = linha.split("=", 1)[0]
        padrao = re.compile(r"(?m)^" + re.escape(chave) + r"=.*?\r$")
        if padrao.search(texto):
            texto = padrao.sub(lambda _: linha + "\r", texto, count=1)
        else:
            texto = texto.replace("[Geral]\r\n", "[Geral]\r\n" + linha + "\r\n", 1)
    with open(arquivo, "wb") as f:
        f.write(texto.encode("cp1252"))


# The pages of the memory runs: the example's A4 sheet of ten badges, and a
# page of one card (a card printer's), the card's own size without margins.
PAGINAS = {
    "folha": (POR_FOLHA, []),
    "cartao": (1, ["Papel.Carreiras.X=1", "Papel.Carreiras.Y=1", "Papel.TamanhoPapel.X=85000",
                   "Papel.TamanhoPapel.Y=54000", "Papel.MargensPapel.X=0", "Papel.MargensPapel.Y=0",
                   "Papel.MargensPerfil.X=0", "Papel.MargensPerfil.Y=0"]),
}


def medir_memoria(dravelt, base, n, paginas_pedidas, controles, falhas):
    """The shared-photo run of n records with print control off and on (by
    MATRICULA, over a control file holding its heading alone, in one printer
    job), on each kind of page: the peak memory, the time, and with print
    control on the control file as the run left it (every distinct key of
    the records once, after the heading). Returns the rows of the table."""
    distintas = len({m for _, _, m, _ in gen.records(n)})
    linhas = []
    for pagina in paginas_pedidas:
        por_pagina, papel = PAGINAS[pagina]
        pasta = os.path.join(base, "memoria-%s-%d" % (pagina, n))
        os.makedirs(pasta, exist_ok=True)
        projeto, _, _ = preparar(pasta, n, "compartilhadas", None)
        definir(projeto, papel)
        controle = os.path.join(pasta, "Crachá (Controle de Impressão).csv")
        diario = os.path.join(pasta, ".Crachá (Controle de Impressão).csv.diario")

        def vazio():
            with open(controle, "wb") as f:
                f.write(b"MATRICULA\r\n")
            if os.path.exists(diario):
                os.remove(diario)
            os.sync()

        for ligado in controles:
            definir(projeto, ["CtlImpExe=1", "CtlImpCpo=MATRICULA"] if ligado else ["CtlImpExe=0"])
            codigo, segundos, memoria, pdf, caixas = rodar_dravelt(dravelt, pasta, projeto, antes=vazio)
            pags = paginas(pdf) if os.path.exists(pdf) else 0
            nome = "%s, print control %s" % ("sheets of ten" if pagina == "folha" else "one-card pages",
                                             "on" if ligado else "off")
            chaves = -1
            if ligado and os.path.exists(controle):
                with open(controle, "rb") as f:
                    chaves = len(f.read().splitlines()) - 1
            print("memory   %-36s N=%-7d %8.2f s  %8.0f badges/s  peak %6.1f MB  %d pages%s  (exit code %d)"
                  % (nome, n, segundos, n / segundos, memoria, pags,
                     "  %d keys in the control file" % chaves if ligado else "", codigo), flush=True)
            for c in caixas[:5]:
                print("         box: %s" % c)
            onde = "memory %s N=%d" % (nome, n)
            if codigo != 0:
                falhas.append("%s: exit code %d" % (onde, codigo))
            if pags != math.ceil(n / por_pagina):
                falhas.append("%s: %d pages, %d expected" % (onde, pags, math.ceil(n / por_pagina)))
            if ligado and chaves != distintas:
                falhas.append("%s: %d keys in the control file, %d expected" % (onde, chaves, distintas))
            if memoria >= META_MEMORIA_MB:
                falhas.append("%s: peak memory %.1f MB >= %d" % (onde, memoria, META_MEMORIA_MB))
            linhas.append((nome, n, segundos, memoria))
    return linhas


def mb(caminho):
    return os.path.getsize(caminho) / 1e6 if os.path.exists(caminho) else float("nan")


def medir_dravelt(dravelt, pasta, n, corrida, proprias, falhas):
    projeto, dados, fotos = preparar(pasta, n, corrida, proprias)
    codigo, segundos, memoria, pdf, caixas = rodar_dravelt(dravelt, pasta, projeto)
    por_segundo = n / segundos
    pags = paginas(pdf) if os.path.exists(pdf) else 0
    objetos, usos, outras = imagens(pdf) if os.path.exists(pdf) else (0, 0, 0)
    r = dict(n=n, corrida=corrida, segundos=segundos, por_segundo=por_segundo, memoria=memoria, pdf=mb(pdf),
             dados=dados, fotos=fotos)
    print("dravelt  %-14s N=%-6d %7.2f s  %8.0f badges/s  peak %6.1f MB  PDF %7.2f MB  %d pages"
          "  %d photo images for %d photos drawn, %d other images  (exit code %d)"
          % (corrida, n, segundos, por_segundo, memoria, r["pdf"], pags, objetos, usos, outras, codigo), flush=True)
    for c in caixas[:5]:
        print("         box: %s" % c)
    onde = "%s N=%d" % (corrida, n)
    distintas = gen.NPHOTOS if corrida == "compartilhadas" else min(n, gen.NOWN)
    # The picture cache keeps the pictures drawn most (five slots): the
    # shared photos, as a logo would be, are embedded once however many
    # badges show them. An own photo is embedded for its badge; drawn again
    # after thousands of others (the folder of 10,000 goes round again above
    # 10,000 records) it is decoded again, and the PDF job, which knows the
    # files it wrote, draws it as the object it wrote for the file: each
    # distinct photo once.
    embutidas = objetos == distintas
    if codigo != 0:
        falhas.append("%s: exit code %d" % (onde, codigo))
    if pags != math.ceil(n / POR_FOLHA):
        falhas.append("%s: %d pages, %d expected" % (onde, pags, math.ceil(n / POR_FOLHA)))
    if por_segundo < METAS[corrida]:
        falhas.append("%s: %.0f badges/s < %d" % (onde, por_segundo, METAS[corrida]))
    if memoria >= META_MEMORIA_MB:
        falhas.append("%s: peak memory %.1f MB >= %d" % (onde, memoria, META_MEMORIA_MB))
    if not embutidas or usos != n:
        falhas.append("%s: %d photo images for %d photos drawn, %d and %d expected" % (onde, objetos, usos, distintas, n))
    return r


def medir_primeira(dravelt, base, n, proprias):
    """The first run right after the photos were copied in, against the next
    runs over the same folder."""
    pasta = os.path.join(base, "primeira-%d" % n)
    os.makedirs(pasta, exist_ok=True)
    copia = os.path.join(pasta, "fotos-copiadas")
    shutil.rmtree(copia, ignore_errors=True)
    projeto, _, _ = preparar(pasta, n, "proprias", proprias)
    with open(os.path.join(pasta, "Crachá.ini"), "rb") as f:
        companheiro = f.read().decode("cp1252")
    companheiro = re.sub(r"(?m)^Conexao\.ImagensDadosPasta=.*$", lambda _: "Conexao.ImagensDadosPasta=" + copia,
                         companheiro)
    with open(os.path.join(pasta, "Crachá.ini"), "wb") as f:
        f.write(companheiro.encode("cp1252"))
    # Each first run on a copy of its own made just before it (the median
    # counts); the next runs once the copy is an older folder.
    primeiras, c1 = [], 0
    for _ in range(VEZES):
        shutil.rmtree(copia, ignore_errors=True)
        shutil.copytree(proprias, copia)
        os.utime(copia)  # copytree gives the copy the source's times; a copy is new
        c, segundos, _, _, _ = rodar_dravelt(dravelt, pasta, projeto, vezes=1)
        c1 = c1 or c
        primeiras.append(segundos)
    primeira = statistics.median(primeiras)
    datar_antes(copia)
    c2, seguintes, _, _, _ = rodar_dravelt(dravelt, pasta, projeto)
    custo = primeira / seguintes
    print("dravelt  primeira       N=%-6d right after the copy %7.2f s  %8.0f badges/s;  next runs %7.2f s  %8.0f badges/s"
          "  -> first x %.2f  (exit codes %d, %d)" % (n, primeira, n / primeira, seguintes, n / seguintes, custo, c1, c2),
          flush=True)
    if c1 or c2:
        return "first run after the copy: exit codes %d, %d" % (c1, c2)
    if custo > 1.10:
        return "first run after the copy: %.2f s, %.0f%% more than the next (%.2f s)" % (
            primeira, (custo - 1) * 100, seguintes)
    return None


def medir_memorias(args, dravelt, base, falhas):
    """--memoria: the memory runs alone, and their table."""
    linhas = []
    for n in args.tamanhos:
        linhas += medir_memoria(dravelt, base, n, args.memoria or ["folha", "cartao"],
                                [True] if args.so_ligado else [False, True], falhas)
    print("\n| run | N | time | peak |\n|---|---|---|---|")
    for nome, n, segundos, memoria in linhas:
        print("| %s | %s | %.1f s, %.0f badges/s | %.0f MB |"
              % (nome, format(n, ","), segundos, n / segundos, memoria))


def medir_velocidades(args, dravelt, glabels, base, falhas):
    """The runs of each size and kind of photos, beside gLabels's, and the
    runs --primeira and --controle ask for."""
    resultados = []
    proprias = fotos_proprias(base) if "proprias" in args.corridas or args.primeira else None
    for n in args.tamanhos:
        for corrida in args.corridas:
            pasta = os.path.join(base, "%s-%d" % (corrida, n))
            os.makedirs(pasta, exist_ok=True)
            r = medir_dravelt(dravelt, pasta, n, corrida, proprias, falhas)
            if glabels and (args.glabels_ate is None or n <= args.glabels_ate):
                gc, gs, gm, gpdf = rodar_glabels(pasta, r["dados"], r["fotos"])
                r["glabels"] = gs
                print("glabels  %-14s N=%-6d %7.2f s  %8.0f badges/s  peak %6.1f MB  PDF %7.2f MB  (exit code %d)"
                      "  -> dravelt %.1f x as fast"
                      % (corrida, n, gs, n / gs, gm, mb(gpdf), gc, gs / r["segundos"]), flush=True)
                meta = META_GLABELS.get(corrida)
                if meta and n == 1000 and gs / r["segundos"] < meta:
                    falhas.append("%s N=%d: %.1f x as fast as glabels < %d" % (corrida, n, gs / r["segundos"], meta))
            resultados.append(r)
            # The machine's pace drifts over the minutes a large size
            # takes: the reference size is printed again right after it,
            # and its rate beside the large one is the mean of the
            # reference's measures just before and just after.
            if n > REFERENCIA and REFERENCIA in args.tamanhos:
                antes = [x for x in resultados if x["corrida"] == corrida and x["n"] == REFERENCIA]
                depois = medir_dravelt(dravelt, os.path.join(base, "%s-%d" % (corrida, REFERENCIA)), REFERENCIA,
                                       corrida, proprias, falhas)
                depois["referencia_depois"] = True
                r["referencia"] = (antes[-1]["por_segundo"] + depois["por_segundo"]) / 2
                resultados.append(depois)
    for corrida in args.corridas:
        rs = [r for r in resultados if r["corrida"] == corrida and not r.get("referencia_depois")]
        if len(rs) > 1:
            p, u = rs[0], rs[-1]
            crescimento = (u["segundos"] / u["n"]) / (p["segundos"] / p["n"])
            print("%s: time per badge from N=%d to N=%d: x %.2f (1.00 = linear)"
                  % (corrida, p["n"], u["n"], crescimento))
        for r in rs:
            if "referencia" not in r:
                continue
            print("%s: rate at N=%d: %.2f of the rate at N=%d beside it (%.0f/s)"
                  % (corrida, r["n"], r["por_segundo"] / r["referencia"], REFERENCIA, r["referencia"]))
            if r["por_segundo"] < META_LINEAR * r["referencia"]:
                falhas.append("%s N=%d: %.0f badges/s, below %.0f%% of the %.0f/s at N=%d"
                              % (corrida, r["n"], r["por_segundo"], META_LINEAR * 100, r["referencia"], REFERENCIA))
    if not glabels:
        print("glabels-3-batch is not installed: no comparison")
    if args.primeira:
        falha = medir_primeira(dravelt, base, min(args.tamanhos), proprias)
        if falha:
            falhas.append(falha)
    if args.controle:
        falha = medir_controle(dravelt, base, min(args.tamanhos), args.controle)
        if falha:
            falhas.append(falha)


def main():
    global VEZES
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("--dravelt", default=dravelt_padrao(), help="the dravelt binary of a runnable tree")
    a.add_argument("--tamanhos", type=int, nargs="+", default=[1000, 10000])
    a.add_argument("--corridas", nargs="+", choices=sorted(METAS), default=["compartilhadas", "proprias"])
    a.add_argument("--glabels-ate", type=int, default=None, metavar="N",
                   help="run glabels-3-batch only up to N records (its 10,000-record runs take minutes)")
    a.add_argument("--pasta", help="work folder, kept (default: a temporary folder, removed)")
    a.add_argument("--controle", type=int, metavar="K",
                   help="also print the smallest size over an empty control file and one of K keys")
    a.add_argument("--memoria", nargs="*", choices=sorted(PAGINAS), metavar="PAGE",
                   help="only the memory runs: each size with print control off and on, on sheets of ten"
                        " (folha) and one-card pages (cartao), or on the pages named")
    a.add_argument("--so-ligado", action="store_true", help="the memory runs with print control on only")
    a.add_argument("--primeira", action="store_true",
                   help="also print the smallest size right after copying the 10,000 photos, and again")
    a.add_argument("--vezes", type=int, default=VEZES, metavar="R",
                   help="runs of dravelt per measure; the median time is reported (default %d)" % VEZES)
    args = a.parse_args()
    VEZES = max(1, args.vezes)
    if not args.dravelt:
        sys.exit("bench_impressao: no dravelt binary; build it (bash scripts/run.sh) or give --dravelt")
    dravelt = os.path.abspath(args.dravelt)  # each run starts in its own work folder
    glabels = shutil.which("glabels-3-batch")

    base = os.path.abspath(args.pasta or tempfile.mkdtemp(prefix="bench-impressao-"))
    falhas = []
    try:
        if args.memoria is not None:
            medir_memorias(args, dravelt, base, falhas)
        else:
            medir_velocidades(args, dravelt, glabels, base, falhas)
    finally:
        if not args.pasta:
            shutil.rmtree(base, ignore_errors=True)
    for f in falhas:
        print("GOAL MISSED: " + f)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
