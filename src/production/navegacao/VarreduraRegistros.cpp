/*
 * Moves a scan along between two ways of making a record current: the full renewal, and a direct
 * read through leitor_ and the shared IndiceAtual. Carregar tries the direct read when direto_
 * allows it and falls back to the renewal, after which it decides anew whether the next record can
 * be read directly.
 */
#include "production/navegacao/VarreduraRegistros.h"

#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EntradaNavegacao.h"
#include "production/dados/ErroDados.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/LeituraRegistros.h"
#include "production/dados/MapeamentoCampos.h"
#include "production/dados/RenovacaoRegistro.h"

TVarreduraRegistros::~TVarreduraRegistros() {
  if (usada_) EstadoDados.FlagRecarregarRegistro = true;
}

// The state changes only after the line was read, so a failed read leaves the current record's
// numbers as they were and Carregar can still renew. Entry 0 gets order number 1. The fields are
// mapped last, once the project and the expansion state name the new record.
bool TVarreduraRegistros::LerDireto(int i) {
  const QString entrada = entradas_[i];
  const qint32 linha = FuncLinhaNavegacao(entrada);
  if (linha <= 0 || linha > IndiceAtual.QtdLinhas()) return false;
  try {
    ProcLerLinhaDados(leitor_, linha, false);
  } catch (const ErroDados&) {
    return false;
  }
  EstadoDados.LinhaDadosAtual = linha;
  EstadoDados.OrdemNavegacaoAtual = i + 1;
  EstadoDados.RegistroCarregado = entrada;
  Projeto.LinhaRegistro = linha;
  EstadoExpansao.OrdemRegistro = i + 1;
  ProcMapearCampos();
  return true;
}

bool TVarreduraRegistros::LerLinha(int i, QString& linha) {
  if (!direto_ || i < 0 || i >= entradas_.size()) return false;
  const qint32 k = FuncLinhaNavegacao(entradas_[i]);
  QString erro;
  return k > 0 && k <= IndiceAtual.QtdLinhas() && leitor_.Ler(IndiceAtual, k, linha, erro);
}

void TVarreduraRegistros::Carregar(int i) {
  if (i < 0 || i >= entradas_.size()) return;
  if (direto_ && LerDireto(i)) {
    usada_ = true;
    return;
  }
  direto_ = false;
  ProcRenovarRegistroDados(entradas_[i], false);
  // Read straight on only when the renewal read this very record from a
  // text file through the index it holds now.
  QString erro;
  // The conditions run from left to right, so the file is opened only when all the others hold.
  direto_ = Projeto.EstiloProjetoDados != 0 && EstadoDados.RegistroCarregado == entradas_[i] &&
            !EstadoDados.FlagReconstruirListas && EstadoDados.LinhaDadosAtual > 0 &&
            leitor_.Abrir(FuncArquivoDados(), erro);
}
