# Script of dravelt_registrar_suites (cmake/SuitesTeste.cmake): lists the
# suites of a test binary and writes a ctest file with one test per suite,
# or one test per case for the suites named in POR_CASO ("*": every suite).
#   EXECUTAVEL  the test binary      ARQUIVO  the ctest file to write
#   RESULTADOS  folder of the XML reports
#   PESO        cost of one case     AMBIENTE environment of the tests
#   POR_CASO    suites run one case a test   CUSTO_CASO  cost of one of those
#   CUSTOS      file of the tests' measured seconds ("name seconds" lines),
#               which take the place of the estimates
cmake_policy(VERSION 3.25)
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
      set(nomes_${suite} "")
    endif()
  elseif(suite AND linha MATCHES "^  ([^ ]+)")
    set(caso "${CMAKE_MATCH_1}")
    if(NOT caso MATCHES "^DISABLED_")
      math(EXPR casos_${suite} "${casos_${suite}} + 1")
      list(APPEND nomes_${suite} "${caso}")
    endif()
  endif()
endforeach()

# The measured seconds, by test name.
if(CUSTOS AND EXISTS "${CUSTOS}")
  file(STRINGS "${CUSTOS}" medidas REGEX "^[^#]")
  foreach(medida IN LISTS medidas)
    if(medida MATCHES "^([^ ]+) +([0-9]+(\\.[0-9]+)?)$")
      set("medido_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()

get_filename_component(binario "${EXECUTAVEL}" NAME)
set(texto "")
# One ctest test: its name, the GoogleTest filter it runs and its cost.
macro(escrever nome filtro estimado)
  string(REPLACE "/" "_" relatorio "${binario}-${nome}")
  if(DEFINED "medido_${nome}")
    set(custo "${medido_${nome}}")
  else()
    set(custo "${estimado}")
  endif()
  string(APPEND texto
    "add_test([==[${nome}]==] [==[${EXECUTAVEL}]==] [==[--gtest_filter=${filtro}]==]"
    " [==[--gtest_output=xml:${RESULTADOS}/${relatorio}.xml]==])\n"
    "set_tests_properties([==[${nome}]==] PROPERTIES COST ${custo}"
    " ENVIRONMENT [==[${AMBIENTE}]==] SKIP_RETURN_CODE 77)\n")
endmacro()
foreach(suite IN LISTS suites)
  if(casos_${suite} EQUAL 0)
    continue()
  endif()
  if(POR_CASO STREQUAL "*" OR suite IN_LIST POR_CASO)
    foreach(caso IN LISTS nomes_${suite})
      escrever("${suite}.${caso}" "${suite}.${caso}" ${CUSTO_CASO})
    endforeach()
  else()
    math(EXPR estimado "${casos_${suite}} * ${PESO}")
    escrever("${suite}" "${suite}.*" ${estimado})
  endif()
endforeach()
file(WRITE "${ARQUIVO}" "${texto}")
