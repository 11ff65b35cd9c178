# Unity builds (DRAVELT_UNITY, on in CI's test tree): the sources of each
# library and test suite are compiled DRAVELT_UNITY_LOTE at a time, each batch
# as one translation unit. A sanitized source spends most of its compile time
# on what every source of its target shares (the precompiled header loaded
# again, the same inline functions of Qt's headers instrumented and emitted
# again); a batch pays for it once.
#
# In a batch the file-local names of its sources (anonymous namespaces,
# statics, a macro) meet. Each source below defines a file-local name that an
# earlier source of its batch defines too, so it is compiled alone: most
# clashes fail the unity build with clang's message (a redefinition, a name
# of another kind), but two file-local functions of one name and different
# parameters would compile as overloads, and a call could silently pick the
# other file's, so those sources are listed too. A new source that fails the
# unity build, or brings a file-local function whose name another source of
# its target uses, goes here. Taking a source out shifts the batches after
# it. The syntax pass (scripts/sintaxe.sh) still compiles every source on its
# own.
set(DRAVELT_FORA_DAS_UNIDADES
  src/designer/dados/PreenchimentoDados.cpp
  src/designer/projeto/FormSenhaProjeto.cpp
  src/designer/projeto/PreenchimentoProjeto.cpp
  src/designer/projeto/PreenchimentoVariaveis.cpp
  src/engine/arquivo/ChavesGeral.cpp
  src/engine/arquivo/EstiloProjeto.cpp
  src/engine/arquivo/GravacaoProjeto.cpp
  src/engine/arquivo/IniProjeto.cpp
  src/engine/arquivo/LeituraProjeto.cpp
  src/engine/arquivo/RegrasLegadas.cpp
  src/engine/barras/SegmentosCodigoBarras.cpp
  src/engine/barras/codificacao/Code25.cpp
  src/engine/barras/codificacao/Code39.cpp
  src/engine/barras/codificacao/Code93.cpp
  src/engine/edicao/FuncoesEdicaoValores.cpp
  src/engine/imagens/RastreioImagem.cpp
  src/engine/pintura/TarjaComponente.cpp
  src/platform/ArquivoInteiro.cpp
  src/platform/IndicePastas.cpp
  src/platform/IniFile.cpp
  src/platform/tabelas/MemoParadox.cpp
  src/platform/tabelas/TabelaDbf.cpp
  src/platform/tabelas/TabelaParadox.cpp
  src/production/banco/DriverOdbc.cpp
  src/production/controle/DiarioControle.cpp
  src/production/impressao/PassagensImpressao.cpp
  src/production/macros/PassosMacro.cpp
  src/production/smartcard/LeitorSmartCard.cpp
  src/production/verificacao/VerificacaoDados.cpp
  tests/designer/aplicacao/EntregaImpressaoProgramaTest.cpp
  tests/designer/aplicacao/ImpressaoProgramaTest.cpp
  tests/designer/propriedades/PaginasDisposicaoTest.cpp
  tests/designer/propriedades/PaginasTextoTest.cpp
  tests/engine/barras/SegmentosCodigoBarrasTest.cpp
  tests/engine/edicao/FuncoesEdicaoValoresTest.cpp
  tests/engine/imagens/JpegTest.cpp
  tests/engine/linguagem/CondicaoTest.cpp
  tests/engine/linguagem/ExpansaoTest.cpp
  tests/engine/pintura/AreaTrabalhoTest.cpp
  tests/engine/pintura/BarrasImpressasTest.cpp
  tests/engine/pintura/ImpressaoPdfTest.cpp
  tests/engine/pintura/MobiliaPaginaTest.cpp
  tests/engine/pintura/TextoComponenteTest.cpp
  tests/platform/CupsdPrivado.cpp
  tests/production/impressao/ImagensAdianteTest.cpp
)

# The folders whose targets compile the sources above.
set(_pastas_alvos src/platform src/platform/tabelas src/platform/video src/platform_ui src/engine
                  src/production src/designer src/fenwisp)
if(DRAVELT_TESTS)
  list(APPEND _pastas_alvos tests)
endif()
if(DRAVELT_FUZZ)
  list(APPEND _pastas_alvos tests/fuzz)
endif()
list(TRANSFORM DRAVELT_FORA_DAS_UNIDADES PREPEND ${CMAKE_SOURCE_DIR}/)
set_source_files_properties(${DRAVELT_FORA_DAS_UNIDADES} DIRECTORY ${_pastas_alvos}
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# Every build checks the batches for the silent case (cmake/verificar_unidades.py).
find_program(DRAVELT_PYTHON NAMES python3)
add_custom_target(dravelt_verificar_unidades ALL
  COMMAND ${DRAVELT_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/verificar_unidades.py ${CMAKE_BINARY_DIR}
  COMMENT "Checking the unity batches for file-local functions of one name"
  VERBATIM)
