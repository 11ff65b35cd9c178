#!/usr/bin/env python3
"""Writes the line index of a text data file, computed on its own, to check
the program's ".vqx" file byte for byte.

Record 0: the file's MS-DOS date-time stamp (local time, two-second steps;
0 outside 1980..2107) and its size. Record k: the offset of line k's first
byte and its length without carriage returns and the line feed, at most
16384. Both are little-endian signed 32-bit integers. A last line without a
line feed gets a record when its length is above 0.

usage: indice_vqx.py DATA_FILE INDEX_FILE
"""
import os
import struct
import sys
import time

MAXIMO = 16384


def carimbo_dos(caminho):
    t = time.localtime(os.stat(caminho).st_mtime)
    if not 1980 <= t.tm_year <= 2107:
        return 0
    valor = ((t.tm_year - 1980) << 25) | (t.tm_mon << 21) | (t.tm_mday << 16) | \
        (t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec // 2)
    return struct.unpack("<i", struct.pack("<I", valor))[0]


def registros(dados):
    inicio = 0
    while inicio < len(dados):
        fim = dados.find(b"\n", inicio)
        ultima = fim < 0
        linha = dados[inicio:] if ultima else dados[inicio:fim]
        tamanho = len(linha) - linha.count(b"\r")
        if not ultima or tamanho > 0:
            yield inicio, min(tamanho, MAXIMO)
        if ultima:
            break
        inicio = fim + 1


def main():
    origem, destino = sys.argv[1], sys.argv[2]
    with open(origem, "rb") as f:
        dados = f.read()
    saida = [struct.pack("<ii", carimbo_dos(origem), len(dados))]
    saida += [struct.pack("<ii", a, b) for a, b in registros(dados)]
    with open(destino, "wb") as f:
        f.write(b"".join(saida))


if __name__ == "__main__":
    main()
