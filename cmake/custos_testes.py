#!/usr/bin/env python3
"""Writes tests/custos-testes.txt from the GoogleTest reports of a whole run.

    python3 cmake/custos_testes.py build/resultados-testes > tests/custos-testes.txt

after `bash scripts/test.sh` on two cores (CI's machine). One line a suite,
and one a case for the suites that run one case a ctest test, with the
seconds it took, longest first: the costs that cmake/SuitesTesteListar.cmake
orders and groups the tests by. The reports hold the time of each suite even
where several suites shared one process, so the file does not depend on how
they were grouped.
"""
import glob
import os
import sys
import xml.etree.ElementTree as ET

CABECALHO = """\
# The seconds each suite (and each case of the suites that run one case a
# test) took in a whole run of scripts/test.sh on two cores, longest first:
# ctest starts the longest first from these in a tree that has no record of
# its own yet, and the short suites share a test (see
# cmake/SuitesTeste.cmake). Written from that run's reports:
#   python3 cmake/custos_testes.py build/resultados-testes > tests/custos-testes.txt
"""


def main():
    pasta = sys.argv[1] if len(sys.argv) > 1 else "build/resultados-testes"
    custos = {}
    for arquivo in glob.glob(os.path.join(pasta, "*.xml")):
        raiz = ET.parse(arquivo).getroot()
        suites = raiz.findall("testsuite")
        # The report of a ctest test is BINARY-NAME.xml; a NAME with a dot is
        # one case.
        nome = os.path.basename(arquivo)[: -len(".xml")].partition("-")[2]
        if "." in nome or len(suites) == 1:
            # A process of its own: the whole run of it, its setup included.
            chave = suites[0].get("name")
            if "." in nome:
                chave += "." + suites[0].find("testcase").get("name")
            custos[chave] = float(raiz.get("time", "0"))
        else:
            for suite in suites:
                custos[suite.get("name")] = float(suite.get("time", "0"))
    sys.stdout.write(CABECALHO)
    for nome, segundos in sorted(custos.items(), key=lambda item: (-item[1], item[0])):
        sys.stdout.write(f"{nome} {segundos:.1f}\n")


if __name__ == "__main__":
    main()
