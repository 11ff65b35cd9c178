# Script of dravelt_registrar_suites (cmake/SuitesTeste.cmake): lists the
# suites of a test binary and writes a ctest file with one test per suite.
#   EXECUTAVEL  the test binary      ARQUIVO  the ctest file to write
#   RESULTADOS  folder of the XML reports
#   PESO        cost of one case     AMBIENTE environment of the tests
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${EXECUTAVEL}" --gtest_list_tests
                OUTPUT_VARIABLE lista ERROR_VARIABLE erros RESULT_VARIABLE codigo
                TIMEOUT 120)
if(NOT codigo EQUAL 0)
  file(REMOVE "${ARQUIVO}")
  message(FATAL_ERROR "${EXECUTAVEL} --gtest_list_tests failed (${codigo}):\n${lista}${erros}")
endif()

string(REPLACE ";" "\\;" lista "${lista}")
string(REPLACE "\n" ";" linhas "${lista}")
set(suites "")
set(suite "")
foreach(linha IN LISTS linhas)
  if(linha MATCHES "^([^ #][^ ]*)\\.")
    # "Suite." or "Prefixo/Suite/0.  # TypeParam = ..."
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_|/DISABLED_")
      set(suite "")
    else()
      list(APPEND suites "${suite}")
      set(casos_${suite} 0)
    endif()
  elseif(suite AND linha MATCHES "^  ([^ ]+)")
    if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
      math(EXPR casos_${suite} "${casos_${suite}} + 1")
    endif()
  endif()
endforeach()

get_filename_component(binario "${EXECUTAVEL}" NAME)
set(texto "")
foreach(suite IN LISTS suites)
  if(casos_${suite} EQUAL 0)
    continue()
  endif()
  string(REPLACE "/" "_" relatorio "${binario}-${suite}")
  math(EXPR custo "${casos_${suite}} * ${PESO}")
  string(APPEND texto
    "add_test([==[${suite}]==] [==[${EXECUTAVEL}]==] [==[--gtest_filter=${suite}.*]==]"
    " [==[--gtest_output=xml:${RESULTADOS}/${relatorio}.xml]==])\n"
    "set_tests_properties([==[${suite}]==] PROPERTIES COST ${custo}"
    " ENVIRONMENT [==[${AMBIENTE}]==] SKIP_RETURN_CODE 77)\n")
endforeach()
file(WRITE "${ARQUIVO}" "${texto}")
