#!/usr/bin/env python3
"""What a PCL spool print sends, computed over whole files: macro 1, macro 2
(duplex only) and the spool with every page start ESC "&l0E" followed by the
call of macro 1, or of macros 1, 2, 1 ... in duplex.

usage: spool_pcl.py MACRO1 MACRO2 SPOOL DUPLEX(0|1)   -> the bytes on stdout
"""
import re
import sys


def main():
    macro1, macro2, spool, duplex = sys.argv[1:5]
    duplex = duplex == "1"
    dados = open(spool, "rb").read()
    contador = [0]

    def chamada(_):
        n = 1 + (contador[0] % 2 if duplex else 0)
        contador[0] += 1
        return b"\x1b&l0E\x1b&f" + str(n).encode() + b"y3X"

    convertido = re.sub(re.escape(b"\x1b&l0E"), chamada, dados)
    saida = open(macro1, "rb").read()
    if duplex:
        saida += open(macro2, "rb").read()
    sys.stdout.buffer.write(saida + convertido)


if __name__ == "__main__":
    main()
