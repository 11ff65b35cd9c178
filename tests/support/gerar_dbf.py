#!/usr/bin/env python3
"""Writes the dBase tables of the native-access tests with python3-dbf.

The same people go into three tables of one folder, each in another dialect
and code page: PESSOAS (dBase III, code page 850, memos in PESSOAS.DBT),
PESSOASFP (FoxPro, code page 1252, memos in PESSOASFP.FPT) and PESSOASVFP
(Visual FoxPro, code page 1252, binary memo pointers). The third row is
deleted in every table; a reader must leave it out.

Usage: gerar_dbf.py FOLDER
"""
import datetime
import os
import sys

import dbf

CAMPOS = "NOME C(30); CARGO C(25); MATRICULA N(6,0); NASC D; ATIVO L; SALARIO N(10,2); OBS M"
LINHAS = [
    ("José Conceição", "Analista; TI", 1001, datetime.date(1990, 3, 15), True, 1234.5,
     'Linha um\r\nLinha "dois" do memorando de José, longa o bastante para passar de um bloco? ' * 8),
    ("Ângela Müller", "Diretora", 1002, None, False, 0, ""),
    ("Apagado", "Nunca", 9999, datetime.date(2000, 1, 1), True, 1, "removido"),
    ("Ênio Çarvalho", "Técnico", 1003, datetime.date(1985, 12, 31), None, 98765.43, "Curto"),
]
TABELAS = [("PESSOAS", "db3", "cp850"), ("PESSOASFP", "fp", "cp1252"), ("PESSOASVFP", "vfp", "cp1252")]


def main():
    pasta = sys.argv[1]
    for nome, tipo, pagina in TABELAS:
        tabela = dbf.Table(os.path.join(pasta, nome + ".DBF"), CAMPOS, dbf_type=tipo, codepage=pagina)
        tabela.open(dbf.READ_WRITE)
        for linha in LINHAS:
            tabela.append(linha)
        dbf.delete(tabela[2])
        tabela.close()


if __name__ == "__main__":
    main()
