#!/usr/bin/env python3
"""Writes the seeds of fuzz_tabelas: each seed a list of files, each file a
tag byte, its length in three bytes (little endian) and its bytes.

The tables are those of the native-access tests: the dBase ones written by
tests/support/gerar_dbf.py (python3-dbf) in three dialects, the Paradox one by
tests/support/TabelaParadoxTeste.h (pxlib, built here with c++), once more
encrypted with a password, given with it and with a wrong one. Beside them,
damaged headers: a last field of kind T one byte long, a memo pointer past 32
bits, a count of 2^31 records, no fields, a record length of 65,535 and a
".cpg" naming a code page that does not exist.

Run it with Debian's python3 (python3-dbf), from anywhere: python3 gerar.py
"""

import os
import struct
import subprocess
import sys
import tempfile

PASTA = os.path.dirname(os.path.abspath(__file__))
TESTES = os.path.normpath(os.path.join(PASTA, "..", "..", ".."))

PARADOX = r"""
#include "support/TabelaParadoxTeste.h"
int main(int argc, char** argv) { return GravarTabelaParadoxTeste(QString::fromLocal8Bit(argv[1]), argc > 2 ? argv[2] : nullptr) ? 0 : 1; }
"""


def semente(nome, *arquivos):
    dados = b"".join(tag + struct.pack("<I", len(b))[:3] + b for tag, b in arquivos)
    with open(os.path.join(PASTA, nome), "wb") as f:
        f.write(dados)


def ler(caminho):
    with open(caminho, "rb") as f:
        return f.read()


def dbf(versao, campos, registros, contagem=None, tamanho_registro=None):
    """A dBase file written byte by byte, as a damaged one can be."""
    registro = tamanho_registro or 1 + sum(t for _, _, t in campos)
    cabecalho = 32 + 32 * len(campos) + 1
    n = len(registros) if contagem is None else contagem
    b = struct.pack("<B3BIHH", versao, 126, 12, 16, n, cabecalho, registro) + b"\0" * 17 + b"\x03\0\0"
    for nome, tipo, tam in campos:
        b += nome.encode().ljust(11, b"\0") + tipo.encode() + b"\0" * 4 + bytes([tam, 0]) + b"\0" * 14
    b += b"\x0d"
    for r in registros:
        b += (b" " + r).ljust(registro, b" ")[:registro]
    return b + b"\x1a"


def main():
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([sys.executable, os.path.join(TESTES, "support", "gerar_dbf.py"), tmp], check=True)
        fonte = os.path.join(tmp, "paradox.cpp")
        with open(fonte, "w") as f:
            f.write(PARADOX)
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6Core", "pxlib"], check=True,
                               capture_output=True, text=True).stdout.split()
        programa = os.path.join(tmp, "paradox")
        subprocess.run(["c++", "-std=c++20", "-fPIC", "-I" + TESTES, fonte, "-o", programa] + flags, check=True)
        subprocess.run([programa, os.path.join(tmp, "PESSOASPX.db")], check=True)
        subprocess.run([programa, os.path.join(tmp, "CIFRADA.db"), "segredo"], check=True)
        arquivos = {n.upper(): ler(os.path.join(tmp, n)) for n in os.listdir(tmp) if "." in n}

    semente("dbase3", (b"D", arquivos["PESSOAS.DBF"]), (b"T", arquivos["PESSOAS.DBT"]))
    semente("foxpro", (b"D", arquivos["PESSOASFP.DBF"]), (b"F", arquivos["PESSOASFP.FPT"]))
    semente("visual-foxpro", (b"D", arquivos["PESSOASVFP.DBF"]), (b"F", arquivos["PESSOASVFP.FPT"]))
    semente("paradox", (b"P", arquivos["PESSOASPX.DB"]), (b"M", arquivos["PESSOASPX.MB"]))
    semente("paradox-senha", (b"P", arquivos["CIFRADA.DB"]), (b"M", arquivos["CIFRADA.MB"]), (b"S", b"segredo"))
    semente("paradox-senha-errada", (b"P", arquivos["CIFRADA.DB"]), (b"M", arquivos["CIFRADA.MB"]), (b"S", b"errada"))
    semente("cpg-sem-sentido", (b"D", arquivos["PESSOASFP.DBF"]), (b"F", arquivos["PESSOASFP.FPT"]),
            (b"C", b"OEM 99999 ZZ\r\n"))

    dbt = b"\0" * 16 + b"\x03" + b"\0" * 495 + b"memo do bloco 1\x1a\x1a".ljust(512, b"\0")
    semente("ultimo-campo-t", (b"D", dbf(0x30, [("NOME", "C", 4), ("QUANDO", "T", 1)], [b"Ana x"])))
    semente("memo-alem-de-32-bits", (b"D", dbf(0x83, [("NOME", "C", 4), ("OBS", "M", 10)], [b"Ana 4294967297"])),
            (b"T", dbt))
    muitos = bytearray(arquivos["PESSOAS.DBF"])
    muitos[4:8] = struct.pack("<I", 1 << 31)
    semente("contagem-2-31", (b"D", bytes(muitos)), (b"T", arquivos["PESSOAS.DBT"]))
    semente("sem-campos", (b"D", dbf(0x03, [], [b"", b""])))
    semente("registro-enorme", (b"D", dbf(0x03, [("NOME", "C", 4)], [b"Ana "], tamanho_registro=65535)))


if __name__ == "__main__":
    main()
