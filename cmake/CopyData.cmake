# data/Programas/* goes beside the executables; every other folder of data/
# ("Funcoes", "Impressoras", "Modelos", "ESTRUTURAS DE DADOS", "Exemplos" with
# the example projects, their data files and photos) goes into the parent of
# the program folder.
file(MAKE_DIRECTORY "${DST}/Programas")
foreach(pasta Funcoes Impressoras Modelos "ESTRUTURAS DE DADOS" Exemplos)
  file(MAKE_DIRECTORY "${DST}/${pasta}")
endforeach()
file(GLOB itens RELATIVE "${SRC}" "${SRC}/*")
foreach(item IN LISTS itens)
  if(IS_DIRECTORY "${SRC}/${item}")
    file(COPY "${SRC}/${item}" DESTINATION "${DST}")
  endif()
endforeach()
