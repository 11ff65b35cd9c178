# One CTest test per GoogleTest suite (TEST(Suite, Caso) groups), not one per
# case: a test binary takes about half a second to start under the sanitizers
# (loading and relocating the Qt libraries, the sanitizers' own start), which
# for a thousand cases was half of the whole test run. The cases of a suite
# run in one process, in their order, as GoogleTest runs them; ctest still
# runs the suites side by side, the longest first.
#
# Each suite writes GoogleTest's XML report into ${DRAVELT_RESULTADOS_TESTES},
# from which scripts/test.sh counts the cases that passed, failed and were
# skipped.
set(DRAVELT_RESULTADOS_TESTES ${CMAKE_BINARY_DIR}/resultados-testes)

# dravelt_registrar_suites(alvo PESO p AMBIENTE "A=1;B=2"): after each build
# of alvo, its suites are listed and written as tests for ctest. PESO tells
# ctest how long a case of this binary takes compared with the others, so the
# suites that take longest start first.
function(dravelt_registrar_suites alvo)
  cmake_parse_arguments(ARG "" "PESO" "AMBIENTE" ${ARGN})
  if(NOT ARG_PESO)
    set(ARG_PESO 1)
  endif()
  set(arquivo ${CMAKE_CURRENT_BINARY_DIR}/${alvo}_suites.cmake)
  add_custom_command(TARGET ${alvo} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
            -D "EXECUTAVEL=$<TARGET_FILE:${alvo}>"
            -D "ARQUIVO=${arquivo}"
            -D "RESULTADOS=${DRAVELT_RESULTADOS_TESTES}"
            -D "PESO=${ARG_PESO}"
            -D "AMBIENTE=${ARG_AMBIENTE}"
            -P ${CMAKE_SOURCE_DIR}/cmake/SuitesTesteListar.cmake
    BYPRODUCTS ${arquivo}
    VERBATIM)
  # ctest reads the list when it starts; before the first build it is empty.
  if(NOT EXISTS ${arquivo})
    file(WRITE ${arquivo} "")
  endif()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${arquivo})
endfunction()
