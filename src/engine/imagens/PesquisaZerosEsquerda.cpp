/*
 * Looks for a missing picture under its name with other numbers of leading zeros and tells the
 * user how to make the component find it. ProcPesquisarZerosEsquerda goes on only when Ligar
 * allows it, then hands each padded name to the picture search and each hit to AvisarSimilar. The
 * user's answer is kept in Projeto.RespostaZerosEsquerda, and the caller gets nothing back.
 */
#include "engine/imagens/PesquisaZerosEsquerda.h"

#include <QFileInfo>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Avisos.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"

namespace {

constexpr qint32 ZerosLigada = 1;
constexpr qint32 ZerosDesligada = 2;
constexpr int TamanhoMaximo = 22;

const QString& Titulo() {
  static const QString t = QStringLiteral("PESQUISA DE IMAGENS AUSENTES NOMEADAS COM ZEROS NA ESQUERDA !\r\r");
  return t;
}

// Any stored value other than 1 or 2 counts as not asked. Once stored, the answer is returned
// without a dialog.
bool Ligar() {
  if (Projeto.RespostaZerosEsquerda == ZerosLigada) return true;
  if (Projeto.RespostaZerosEsquerda == ZerosDesligada) return false;
  const bool sim = FuncConfirmar(Titulo() + QStringLiteral("É possível o programa pesquisar o ambiente e \"tentar\" "
                                                           "localizar as imagens ausentes nomeadas com zeros na "
                                                           "esquerda !\r\rDESEJA ATIVAR ESTA PESQUISA ?"),
                                 0);
  Projeto.RespostaZerosEsquerda = sim ? ZerosLigada : ZerosDesligada;
  ProcAviso(Titulo() + (sim ? QStringLiteral("A pesquisa foi ativada, dependendo da performance do seu computador "
                                             "e/ou rede, isto poderá causar lentidão !")
                            : QStringLiteral("A pesquisa foi desativada, somente será reativada quando abrir este "
                                             "projeto novamente !")));
  return sim;
}

// Without maisLongo the advice is not to fill at all; with it, step 6 gives the length, so "123"
// found as "000123" says 6.
void AvisarSimilar(const QString& achado, int tamanhoPreenchido, bool maisLongo) {
  const QFileInfo info(achado);
  QString texto = Titulo() + QStringLiteral(
      "FOI LOCALIZADO UM \"ARQUIVO SIMILAR\" TRATANDO OS \"ZEROS NA ESQUERDA\" !\r\rPASTA: \"%1\"\r\rARQUIVO: "
      "\"%2\"\r\rSE ESTE É O ARQUIVO ESPERADO E VINCULADO COM \"COMPONENTE IMAGEM\":\r\r1 - SELECIONE \"COMPONENTE "
      "IMAGEM\"\r2 - MENU \"COMPONENTES / PROPRIEDADES DOS COMPONENTES\"\r3 - GUIA \"EDIÇÃO / BÁSICA\"\r4 - MARQUE "
      "\"ANTES REMOVER -> ZEROS ESQUERDA\"\r").arg(FuncCaminhoMensagem(info.path()), FuncCaminhoMensagem(info.fileName()));
  texto += maisLongo ? QStringLiteral("5 - CAIXA \"COMPLETAR CONTEÚDO CARACTER\" -> ZEROS ESQUERDA\r6 - CAIXA "
                                      "\"COMPLETAR CONTEÚDO TAMANHO\" -> %1").arg(tamanhoPreenchido)
                     : QStringLiteral("5 - CAIXA \"COMPLETAR CONTEÚDO CARACTER\" -> NÃO");
  ProcAvisarUmaVez(FuncMaiusculas(texto));
}

}  // namespace

void ProcPesquisarZerosEsquerda(const QString& nome) {
  if (!Ligar()) return;
  // The name without its leading zeros, as the edit function that removes
  // zeros (15, the "ANTES REMOVER" the advice points to) gives it.
  const QString semZeros = FuncAparaModo(nome, AparaEsquerda, [](QChar c) { return c == u'0'; }, u'0');
  // A hit does not end the loop, so several lengths can each give a notice. "00123" is tried as
  // "123", "0123" and so on; an extension in the name counts towards the 22 characters.
  for (int tamanho = int(semZeros.size()); tamanho <= TamanhoMaximo; ++tamanho) {
    const QString preenchido = semZeros.rightJustified(tamanho, u'0');
    // The search returns the name itself when it finds nothing, so the result must be tested as a
    // file.
    const QString achado = FuncRastrearImagem(preenchido, nullptr, false, nullptr);
    if (FuncArquivoValidoExiste(achado)) AvisarSimilar(achado, tamanho, preenchido.size() > semZeros.size());
  }
}
