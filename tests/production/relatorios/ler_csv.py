#!/usr/bin/env python3
"""Reads a report's CSV file with Python's csv module (";" between cells,
double quotes around a cell that needs them) and prints its rows as JSON.

usage: ler_csv.py FILE
"""
import csv
import json
import sys

with open(sys.argv[1], encoding="utf-8", newline="") as f:
    print(json.dumps(list(csv.reader(f, delimiter=";")), ensure_ascii=False))
