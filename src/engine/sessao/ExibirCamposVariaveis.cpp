/*
 * Lists the tokens a content text may use and works out what a chosen one stands for. A type
 * number goes to FuncItensExibirCampos, one of its items then goes to FuncValorItemExibir, and
 * item and value together go to FuncStatusExibirCampos. The lists are rebuilt from the project
 * record, the function catalogue or the environment on each call, so they follow the project's
 * current state. Nothing here changes the project.
 */
#include "engine/sessao/ExibirCamposVariaveis.h"

#include <QDir>

#include <algorithm>

#include "engine/ambiente/Pastas.h"
#include "engine/comum/Textos.h"
#include "engine/edicao/CatalogoFuncoes.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"

TEstadoExibirCampos EstadoExibirCampos;

namespace {

constexpr int MaxNomeFuncao = 99;

// VarTxtLin counts from 0, unlike the field and project-variable tables below, which are read from
// 1. The clamp keeps a count outside the table from indexing past it.
QStringList VariaveisTexto() {
  QStringList l;
  for (int i = 0; i < std::clamp<int>(Projeto.VarTxtQtd, 0, MaxVarTxt); ++i) {
    // The first "=" ends the name: "Lote=A=B" lists Lote. "=5" gives 0 and "abc" gives -1, so
    // neither is listed.
    const qsizetype igual = Projeto.VarTxtLin[i].indexOf(u'=');
    if (igual >= 1) l << FuncReferenciaVarTexto(Projeto.VarTxtLin[i].left(igual));  // "=" at position 2 or later
  }
  return l;
}

// A catalogue line "NNN=Name" gives the name from its fifth character.
QStringList FuncoesEdicao() {
  QStringList l;
  // In "012=Soma" the characters 0 to 3 are "012=", so mid(4) leaves "Soma". A line with nothing
  // after them still adds an empty item.
  for (const QString& linha : CatalogoFuncoes.FuncoesPorIdx) l << linha.mid(4, MaxNomeFuncao);
  return l;
}

}  // namespace

// The order must follow TipoExibir, because a caption's position is its type number: "&1" is at 0,
// ExibirCamposDados.
QStringList FuncLegendasExibirCampos() {
  return {QStringLiteral("&1  Campos de Dados"),      QStringLiteral("&2  Campos do SmartCard"),
          QStringLiteral("&3  Variáveis do Projeto"), QStringLiteral("&4  Variáveis de Texto"),
          QStringLiteral("&5  Variáveis do Programa"), QStringLiteral("&6  Variáveis do Windows"),
          QStringLiteral("&7  Funções de Edição")};
}

// Items keep the order of their source. An unknown type gives an empty list.
QStringList FuncItensExibirCampos(int tipo) {
  QStringList l;
  switch (tipo) {
    case ExibirCamposDados:
      for (int i = 1; i <= std::clamp<int>(Projeto.CampoFinal, 0, MaxCampos); ++i)
        l << FuncReferenciaCampoDados(Projeto.Campos[i].Nome);
      break;
    case ExibirCamposSmartCard:
      for (int i = 1; i <= std::clamp<int>(Projeto.MfrCpoFim, 0, MaxMfrCpo); ++i)
        l << FuncReferenciaCampoSmartCard(Projeto.MfrCpo[i].MfrCpoNom);
      break;
    case ExibirVarPrj:
      for (int i = 1; i <= std::clamp<int>(Projeto.VarPrjFinal, 0, MaxVarPrj); ++i)
        l << FuncReferenciaVarPrj(Projeto.VarPrj[i].Nome);
      break;
    case ExibirVarTexto: l = VariaveisTexto(); break;
    case ExibirVarPrograma:
      for (const QString& c : FuncCodigosVarPrograma()) l << FuncReferenciaVarPrograma(c);
      break;
    case ExibirVarWindows:
      for (const QString& nome : FuncNomesVariaveisAmbiente())
        if (!FuncTextoVazio(nome)) l << FuncReferenciaVarWindows(nome);
      break;
    case ExibirFuncoesEdicao: l = FuncoesEdicao(); break;
    default: break;
  }
  return l;
}

// Looks only at the project's counts and builds no list, so it is cheap to call for each type.
bool FuncTipoExibirHabilitado(int tipo) {
  switch (tipo) {
    case ExibirCamposDados: return Projeto.CampoFinal > 0;
    case ExibirCamposSmartCard: return Projeto.MfrCpoFim > 0;
    case ExibirVarPrj: return Projeto.VarPrjFinal > 0;
    case ExibirVarTexto: return Projeto.VarTxtQtd > 0;
    default: return true;
  }
}

QString FuncValorItemExibir(int tipo, const QString& item) {
  if (tipo != ExibirFuncoesEdicao) return FuncRestaurarCircunflexo(FuncExpandirConteudo(item));
  // One ";" is added per parameter: 2 gives "$FE{?;NAME;;}" and 0 gives "$FE{?;NAME}". A negative
  // result counts as 0.
  const int parametros = std::max(0, FuncParametroFinal(FuncTipoFuncaoEdicao(item)));
  return QStringLiteral("$FE{?;") + item + QString(parametros, u';') + u'}';
}

QString FuncArquivoDescricoesVariaveis() {
  return QDir(FuncPastaPrograma()).filePath(QStringLiteral("variavel.ini"));
}

QString FuncStatusExibirCampos(int tipo, int posicao, int total, const QString& item, const QString& valor) {
  QString status = QStringLiteral("%1 de %2").arg(posicao).arg(total);
  // Drops the first and last character, so "%PATH%" looks up "path". An empty or one-character
  // item leaves no key, and the status stops at the position.
  const QString chave = item.mid(1, item.size() - 2).toLower();
  if (FuncTextoVazio(chave)) return status;
  status += QStringLiteral(" : %1 Caracteres").arg(valor.size());
  const QString secao = tipo == ExibirVarPrograma ? QStringLiteral("VarPgm")
                        : tipo == ExibirVarWindows ? QStringLiteral("VarWin")
                                                   : QString();
  if (secao.isEmpty()) return status;
  // A missing entry reads as an empty text, and then no description is added.
  const QString descricao = IniFile(FuncArquivoDescricoesVariaveis()).ReadString(secao, chave, QString());
  if (!FuncTextoVazio(descricao)) status += QStringLiteral(" : %1").arg(descricao);
  return status;
}
