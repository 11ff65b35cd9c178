/*
 * Moves the text variables between a multi-line box and the project record, and holds the checks
 * for dropping the back side and switching on the password. FuncAplicarVariaveisTexto is the one
 * function here that writes the project. Lines are normalised both when stored and when read back,
 * which does no harm because normalising twice gives the same text.
 */
#include "engine/sessao/PropriedadesProjeto.h"

#include <algorithm>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/projeto/Projeto.h"

QString FuncNormalizarVariavelTexto(const QString& linha) {
  QString t = linha.trimmed();
  if (t.isEmpty()) return t;
  const qsizetype igual = t.indexOf(u'=');
  if (igual < 0) return t + QStringLiteral("=?");
  const QString nome = t.left(igual).trimmed();
  const QString valor = t.mid(igual + 1).trimmed();
  // " Lote = A = B " becomes "Lote=A = B", and "= 5" becomes "?=5".
  return (nome.isEmpty() ? QStringLiteral("?") : nome) + u'=' + valor;
}

QStringList FuncLinhasMemo(const QString& texto) {
  if (texto.isEmpty()) return {};
  QStringList linhas = texto.split(u'\n');
  // "a\r\nb\r\n" splits into "a\r", "b\r" and an empty piece. The empty piece goes here and the
  // "\r" below.
  if (linhas.last().isEmpty()) linhas.removeLast();
  for (QString& l : linhas)
    if (l.endsWith(u'\r')) l.chop(1);
  return linhas;
}

QStringList FuncVariaveisTextoProjeto() {
  QStringList linhas;
  for (int i = 0; i < std::clamp<int>(Projeto.VarTxtQtd, 0, MaxVarTxt); ++i)
    linhas << FuncNormalizarVariavelTexto(Projeto.VarTxtLin[i]);
  return linhas;
}

bool FuncAplicarVariaveisTexto(const QStringList& linhas) {
  const int qtd = int(std::min<qsizetype>(linhas.size(), MaxVarTxt));
  Projeto.VarTxtQtd = qtd;
  // Runs over the whole table, so a shorter list also blanks the old lines after it.
  for (int i = 0; i < MaxVarTxt; ++i) Projeto.VarTxtLin[i] = i < qtd ? FuncNormalizarVariavelTexto(linhas[i]) : QString();
  if (linhas.size() <= MaxVarTxt) return true;
  ProcAviso(QStringLiteral("MÁXIMO INCLUÍDO ! (%1)").arg(MaxVarTxt));
  return false;
}

int FuncComponentesVersoExcluidos(int estiloLados) {
  const int qtd = FuncComponenteFinal(2);
  return estiloLados == 0 && qtd >= 2 ? qtd : 0;
}

bool FuncConfirmarExclusaoVerso(int componentes) {
  const QString texto =
      QStringLiteral("TODOS COMPONENTES DO VERSO SERÃO EXCLUÍDOS ! (%1)\r\rDESEJA MODIFICAR ESTE PROJETO PARA ESTILO \"%2\" ?")
          .arg(componentes)
          .arg(QStringLiteral("Frente"));
  return FuncConfirmar(FuncMaiusculas(texto), 1);
}

bool FuncPodeAtivarSenha(const QString& texto, bool abrir, bool editar, bool alterar) {
  return !Projeto.SenPrjAtv && (abrir || editar || alterar) && !texto.trimmed().isEmpty();
}
