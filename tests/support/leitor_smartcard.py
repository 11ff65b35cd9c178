#!/usr/bin/env python3
"""A scripted contactless card reader on a pseudo-terminal, for the tests.

Opens a pseudo-terminal pair, prints the path of its terminal end on one
line of standard output and then answers the reader's ASCII commands on the
other end until standard input closes:

  s                     -> the card's id (8 characters) or N when no card
  l<sector><ff|aa|bb><12 hex digits or CR>  -> L when the key opens the sector
  r<block>              -> the block's 32 hexadecimal digits
  w<block><32 digits>   -> the same 32 digits echoed

Every reply ends with a carriage return. The card is described by a JSON
argument: {"id": "1A2B3C4D", "blocos": {"4": "<32 digits>"},
"chaves": {"1": "A0A1A2A3A4A5"}, "ilegiveis": [5]} (a sector without a key
opens with the reader's own default key "ff" only; the blocks listed as
"ilegiveis" answer every read with E, those listed as "ecoerrado" echo
every write as 32 zeros). Each line written to standard input
is a JSON object whose members replace the card's ({"id": null} takes the
card away, {"id": "5E6F7A8B"} brings another, logged out); the line
"ok" on standard output tells it was applied. Each command received is
appended, one per line, to the file given with --registro, a login's key
digits as "*".
"""
import argparse
import json
import os
import select
import sys
import tty


def comprimento(buffer):
    """Length of the first complete command in buffer, 0 when incomplete."""
    if not buffer:
        return 0
    c = buffer[:1].lower()
    if c == b"s":
        return 1
    if c == b"r":
        return 3 if len(buffer) >= 3 else 0
    if c == b"w":
        return 35 if len(buffer) >= 35 else 0
    if c == b"l":
        if len(buffer) < 5:
            return 0
        chave = buffer[3:5].lower()
        if len(buffer) >= 6 and buffer[5:6] == b"\r":
            return 6
        if chave == b"ff":
            return 5
        return 17 if len(buffer) >= 17 else 0
    return 1  # an unknown byte is answered as one command


def responder(comando, cartao, logado):
    c = comando[:1].lower()
    if cartao.get("id") is None:
        return b"N" if c == b"s" else b"E"
    if c == b"s":
        return cartao["id"].encode()
    if c == b"l":
        setor = int(comando[1:3], 16)
        chave = comando[3:5].lower()
        esperada = cartao.get("chaves", {}).get(str(setor))
        dada = comando[5:17].decode(errors="replace").upper()
        if (esperada is None and chave == b"ff") or (esperada and dada == esperada.upper()):
            logado.add(setor)
            return b"L"
        return b"E"
    bloco = int(comando[1:3], 16)
    if bloco // 4 not in logado:
        return b"E"
    if c == b"r":
        if bloco in cartao.get("ilegiveis", []):
            return b"E"
        return cartao.get("blocos", {}).get(str(bloco), "0" * 32).upper().encode()
    if c == b"w":
        dados = comando[3:35].decode(errors="replace").upper()
        cartao.setdefault("blocos", {})[str(bloco)] = dados
        if bloco in cartao.get("ecoerrado", []):
            return b"0" * 32
        return dados.encode()
    return b"?"


def main():
    argumentos = argparse.ArgumentParser()
    argumentos.add_argument("cartao")
    argumentos.add_argument("--registro")
    opcoes = argumentos.parse_args()
    cartao = json.loads(opcoes.cartao)
    mestre, terminal = os.openpty()
    tty.setraw(terminal)
    print(os.ttyname(terminal), flush=True)
    logado = set()
    buffer = b""
    linhas = b""
    while True:
        prontos, _, _ = select.select([mestre, sys.stdin], [], [])
        if sys.stdin in prontos:
            lido = sys.stdin.buffer.read1(4096)
            if not lido:
                return
            linhas += lido
            while b"\n" in linhas:
                linha, linhas = linhas.split(b"\n", 1)
                if linha.strip():
                    mudanca = json.loads(linha)
                    if "id" in mudanca and mudanca["id"] != cartao.get("id"):
                        logado.clear()
                    cartao.update(mudanca)
                    print("ok", flush=True)
        if mestre not in prontos:
            continue
        try:
            buffer += os.read(mestre, 4096)
        except OSError:
            continue
        while (n := comprimento(buffer)) > 0:
            comando, buffer = buffer[:n], buffer[n:]
            if opcoes.registro:
                texto = comando.decode("ascii", errors="replace")
                if texto[:1].lower() == "l":
                    texto = texto[:5] + "*" * len(texto[5:].rstrip("\r")) + texto[5:][len(texto[5:].rstrip("\r")):]
                with open(opcoes.registro, "a", encoding="ascii", errors="replace") as f:
                    f.write(texto.replace("\r", "<CR>") + "\n")
            os.write(mestre, responder(comando, cartao, logado) + b"\r")


if __name__ == "__main__":
    main()
