# Script of dravelt_registrar_suites (cmake/SuitesTeste.cmake): lists the
# suites of a test binary and writes a ctest file with one test per suite,
# or one test per case for the suites named in POR_CASO ("*": every suite).
# The short suites of the binary share a test, a few together (see LEVE).
#   EXECUTAVEL  the test binary      ARQUIVO  the ctest file to write
#   RESULTADOS  folder of the XML reports
#   PESO        cost of one case     AMBIENTE environment of the tests
#   POR_CASO    suites run one case a test   CUSTO_CASO  cost of one of those
#   CUSTOS      file of the measured seconds of each suite and of each case
#               of the POR_CASO suites ("name seconds" lines), which take the
#               place of the estimates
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
# The short suites: a test binary takes about half a second of processor
# time to start and end under the sanitizers (relocating its libraries, the
# leak check at exit), as much as a short suite's own cases take. So the
# suites measured (or, unmeasured, estimated) under LEVE seconds run a few in
# one process, in their order, up to GRUPO seconds a test. Such a test is
# named after its suites joined with "+" (at most NOME characters, the name
# of its report being a file's), so `ctest -R Suite` still finds each, and
# costs what they add up to. Long suites, and the suites whose cases run one
# a test, stand alone.
# (Seconds in tenths: CMake's arithmetic is integral.)
set(LEVE 25)
set(GRUPO 60)
set(NOME 180)
function(decimos segundos saida)
  if(segundos MATCHES "^([0-9]+)$")
    math(EXPR d "${CMAKE_MATCH_1} * 10")
  elseif(segundos MATCHES "^([0-9]+)\\.([0-9])")
    math(EXPR d "${CMAKE_MATCH_1} * 10 + ${CMAKE_MATCH_2}")
  else()
    set(d 10)
  endif()
  set(${saida} ${d} PARENT_SCOPE)
endfunction()
set(grupo "")
set(custo_grupo 0)
macro(fechar_grupo)
  if(grupo)
    list(JOIN grupo "+" nome_grupo)
    list(TRANSFORM grupo APPEND ".*" OUTPUT_VARIABLE filtro_grupo)
    list(JOIN filtro_grupo ":" filtro_grupo)
    math(EXPR inteiros "${custo_grupo} / 10")
    math(EXPR fracao "${custo_grupo} % 10")
    escrever("${nome_grupo}" "${filtro_grupo}" "${inteiros}.${fracao}")
  endif()
  set(grupo "")
  set(custo_grupo 0)
endmacro()
foreach(suite IN LISTS suites)
  if(casos_${suite} EQUAL 0)
    continue()
  endif()
  if(POR_CASO STREQUAL "*" OR suite IN_LIST POR_CASO)
    foreach(caso IN LISTS nomes_${suite})
      escrever("${suite}.${caso}" "${suite}.${caso}" ${CUSTO_CASO})
    endforeach()
    continue()
  endif()
  math(EXPR estimado "${casos_${suite}} * ${PESO}")
  if(DEFINED "medido_${suite}")
    decimos("${medido_${suite}}" decimos_suite)
  else()
    decimos("${estimado}" decimos_suite)
  endif()
  if(decimos_suite GREATER_EQUAL LEVE)
    escrever("${suite}" "${suite}.*" ${estimado})
    continue()
  endif()
  math(EXPR soma "${custo_grupo} + ${decimos_suite}")
  list(JOIN grupo "+" nome_grupo)
  string(LENGTH "${nome_grupo}+${suite}" tamanho)
  if(soma GREATER GRUPO OR tamanho GREATER NOME)
    fechar_grupo()
    set(soma ${decimos_suite})
  endif()
  list(APPEND grupo "${suite}")
  set(custo_grupo ${soma})
endforeach()
fechar_grupo()
file(WRITE "${ARQUIVO}" "${texto}")
