# One CTest test per GoogleTest suite (TEST(Suite, Caso) groups), not one per
# case: a test binary takes about half a second to start under the sanitizers
# (loading and relocating the Qt libraries, the sanitizers' own start), which
# for a thousand cases was half of the whole test run. The cases of a suite
# run in one process, in their order, as GoogleTest runs them; ctest still
# runs the suites side by side, the longest first. A suite of a few long
# cases (the real programs driven through their windows) is one test per case
# instead, so that no single suite holds the end of the run: POR_CASO names
# such suites, "*" every suite of the binary. The other way, the short suites
# of a binary (a second or two each) run a few in one test, named after them
# joined with "+", as the start of a process would otherwise cost as much as
# their cases.
#
# The order: ctest starts the tests that take longest first, by the time
# each took on the last run in this build tree (ctest's own record) or, in a
# fresh tree, by its COST: the seconds tests/custos-testes.txt gives it (a
# whole run's times on two cores, from the suites' reports; a group of
# suites costs what they add up to), else an estimate from its number of
# cases. Without them the long tests of a fresh tree (CI's) may start last
# and end the run alone.
set(DRAVELT_CUSTOS_TESTES ${CMAKE_SOURCE_DIR}/tests/custos-testes.txt)

# Each suite writes GoogleTest's XML report into ${DRAVELT_RESULTADOS_TESTES},
# from which scripts/test.sh counts the cases that passed, failed and were
# skipped.
set(DRAVELT_RESULTADOS_TESTES ${CMAKE_BINARY_DIR}/resultados-testes)

# dravelt_registrar_suites(alvo PESO p AMBIENTE "A=1;B=2" POR_CASO s1 s2
# CUSTO_CASO c): after each build of alvo, its suites are listed and written
# as tests for ctest. PESO tells ctest how long a case of this binary takes
# compared with the others, so the suites that take longest start first;
# CUSTO_CASO (PESO unless given) is that of a case of the POR_CASO suites.
function(dravelt_registrar_suites alvo)
  cmake_parse_arguments(ARG "" "PESO;CUSTO_CASO" "AMBIENTE;POR_CASO" ${ARGN})
  if(NOT ARG_PESO)
    set(ARG_PESO 1)
  endif()
  if(NOT ARG_CUSTO_CASO)
    set(ARG_CUSTO_CASO ${ARG_PESO})
  endif()
  set(arquivo ${CMAKE_CURRENT_BINARY_DIR}/${alvo}_suites.cmake)
  add_custom_command(TARGET ${alvo} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
            -D "EXECUTAVEL=$<TARGET_FILE:${alvo}>"
            -D "ARQUIVO=${arquivo}"
            -D "RESULTADOS=${DRAVELT_RESULTADOS_TESTES}"
            -D "PESO=${ARG_PESO}"
            -D "AMBIENTE=${ARG_AMBIENTE}"
            -D "POR_CASO=${ARG_POR_CASO}"
            -D "CUSTO_CASO=${ARG_CUSTO_CASO}"
            -D "CUSTOS=${DRAVELT_CUSTOS_TESTES}"
            -P ${CMAKE_SOURCE_DIR}/cmake/SuitesTesteListar.cmake
    BYPRODUCTS ${arquivo}
    VERBATIM)
  # ctest reads the list when it starts; before the first build it is empty.
  if(NOT EXISTS ${arquivo})
    file(WRITE ${arquivo} "")
  endif()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${arquivo})
endfunction()
