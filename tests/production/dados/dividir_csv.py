#!/usr/bin/env python3
"""Splits the lines of a delimited data file with Python's csv module and
prints one JSON list of columns per line, each column stripped of blanks at
both ends (the program trims its columns). The file is read as UTF-8.

usage: dividir_csv.py FILE SEPARATOR DELIMITER
"""
import csv
import json
import sys


def main():
    arquivo, separador, delimitador = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(arquivo, encoding="utf-8", newline="") as f:
        linhas = f.read().splitlines()
    for linha in linhas:
        if not linha.strip():
            print(json.dumps([]))
            continue
        colunas = next(csv.reader([linha.strip()], delimiter=separador, quotechar=delimitador, doublequote=True))
        print(json.dumps([c.strip() for c in colunas], ensure_ascii=False))


if __name__ == "__main__":
    main()
