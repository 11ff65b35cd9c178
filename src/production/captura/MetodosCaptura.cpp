/*
 * Maps a field's Imagem.Metodo to the routine that captures it and to the text shown beside the
 * method.
 */
#include "production/captura/MetodosCaptura.h"

#include <iterator>

#include "engine/projeto/Projeto.h"

namespace {
// The position is the stored index, so reordering rows would change the method of existing fields:
// 2 is "Comando", 6 is "Fenwisp".
const TMetodoCaptura Metodos[] = {
    {"Pasta", nullptr, false, false, FuncCapturarPasta},
    {"Arquivo", nullptr, true, false, FuncCapturarArquivo},
    {"Comando", nullptr, false, false, FuncCapturarComando},
    {"Twain", "SELECIONE ->", true, true, FuncCapturarScanner},
    {"DirectX", "SELECIONE ->", true, true, FuncCapturarVideo},
    {"Área de Transferência", "COPIE", false, false, FuncCapturarAreaTransferencia},
    {"Fenwisp", "FENWISP", false, false, FuncCapturarFenwisp},
};
}  // namespace

const TMetodoCaptura* FuncMetodoCaptura(int metodo) {
  return metodo >= 0 && metodo < int(std::size(Metodos)) ? &Metodos[metodo] : nullptr;
}

QString FuncComplementoMetodo(const TPropriedadesCampo& campo) {
  const TMetodoCaptura* m = FuncMetodoCaptura(campo.Imagem.Metodo);
  if (!m) return {};
  if (m->complemento) return QString::fromUtf8(m->complemento);
  // Only rows with a null complemento get here, so default serves index 2, the command.
  switch (campo.Imagem.Metodo) {
    case 0: return Projeto.Conexao.Galeria;
    case 1: return campo.Imagem.Arquivo;
    default: return campo.Imagem.Comando;
  }
}
