#!/usr/bin/env python3
"""Reads a Windows BMP file on its own, as another program would: prints its
header fields and the colours of the pixels asked for, as one JSON object.

usage: ler_bmp.py FILE [X Y]...
"""
import json
import struct
import sys


def main():
    caminho = sys.argv[1]
    pontos = [(int(a), int(b)) for a, b in zip(sys.argv[2::2], sys.argv[3::2])]
    with open(caminho, "rb") as f:
        dados = f.read()
    if dados[:2] != b"BM":
        print(json.dumps({"erro": "not a BMP file"}))
        return 1
    _, _, _, inicio = struct.unpack_from("<IHHI", dados, 2)
    tamanho_cab, largura, altura, planos, bits, compressao = struct.unpack_from("<IiiHHI", dados, 14)
    saida = {"largura": largura, "altura": abs(altura), "bits": bits, "compressao": compressao,
             "cabecalho": tamanho_cab, "planos": planos, "pixels": []}
    if bits == 24 and compressao == 0:
        passo = (largura * 3 + 3) // 4 * 4
        if inicio + passo * abs(altura) > len(dados):
            saida["erro"] = "file shorter than its pixels"
        else:
            for x, y in pontos:
                linha = abs(altura) - 1 - y if altura > 0 else y
                b, g, r = dados[inicio + linha * passo + 3 * x: inicio + linha * passo + 3 * x + 3]
                saida["pixels"].append("%02x%02x%02x" % (r, g, b))
    print(json.dumps(saida))
    return 0


if __name__ == "__main__":
    sys.exit(main())
