/*
 * Brings records read from older project files up to date, using which keys were present, and
 * builds the notice for text variables whose step event changed meaning.
 */
#include "engine/projeto/RegistrosProjeto.h"

void ProcAjustarCampoLido(TPropriedadesCampo& campo, quint8 estiloDados, bool temChaveOrdem,
                          bool temChaveExeFunEdc) {
  if (campo.CopiarDe.contains(QLatin1Char('<'))) campo.CopiarDe = QStringLiteral("<Não>");
  if (estiloDados == 0 && !temChaveOrdem) {
    // Only the absence of the key triggers the move: Posicao 3 becomes Ordem 3 and Posicao 0.
    campo.Ordem = campo.Posicao;
    campo.Posicao = 0;
  }
  if (!temChaveExeFunEdc) campo.ExeFunEdc = campo.Edicao.FuncaoFinal > 0;
}

qint32 FuncIndiceParametroLido(qint32 itemIndex, qint32 index) {
  return itemIndex != IndiceParametroAusente ? itemIndex : index;
}

void ProcAjustarVarPrjLida(TVarPrj& variavel, std::optional<qint32> zerosEsquerda) {
  // A key present with 0 still sets CmpCar to 1; only an absent key leaves both fields alone.
  if (!zerosEsquerda) return;
  variavel.CmpTam = *zerosEsquerda;
  variavel.CmpCar = 1;
}

QString FuncAvisoVersaoVarPrj(const TVarPrj& variavel, const QString& versaoProjeto) {
  // An empty version sorts before any text, so it passes this test.
  if (QString::compare(versaoProjeto, QLatin1String("1.0.20")) >= 0) return {};
  if (variavel.TipoClasse != 0 || variavel.PrcsIncremento == 0) return {};
  return QStringLiteral("ATUALIZAÇÃO DE VERSÃO !\r\r") +
         QStringLiteral("Ajuste a definição da variável do projeto \"%1\" para o tipo \"Inteiro\" devido ao "
                        "\"Processar o Incremento\" agora tratar o caracter e não o valor !")
             .arg(variavel.Nome);
}
