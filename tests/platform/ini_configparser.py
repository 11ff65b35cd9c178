#!/usr/bin/env python3
"""Reads an INI file with Python's configparser and prints what it finds.

An independent reader for the INI tests: the file is decoded as UTF-8 when it
starts with a UTF-8 byte-order mark and as Windows-1252 otherwise, and read
with no interpolation, '=' as the only delimiter and case-preserving keys. The
output is JSON, an array of [section, [[key, value], ...]] in file order, with
non-ASCII characters escaped so the console encoding does not matter.
"""

import configparser
import json
import sys


def main() -> int:
    with open(sys.argv[1], "rb") as arquivo:
        dados = arquivo.read()
    codificacao = "utf-8-sig" if dados.startswith(b"\xef\xbb\xbf") else "cp1252"
    texto = dados.decode(codificacao)
    leitor = configparser.ConfigParser(interpolation=None, strict=False, delimiters=("=",))
    leitor.optionxform = str
    # The writer ends every line with CRLF; splitting on exactly that keeps
    # characters that Python would also take as line breaks inside the values.
    leitor.read_file(texto.split("\r\n"), source=sys.argv[1])
    saida = [[secao, [[chave, valor] for chave, valor in leitor.items(secao, raw=True)]]
             for secao in leitor.sections()]
    print(json.dumps(saida, ensure_ascii=True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
