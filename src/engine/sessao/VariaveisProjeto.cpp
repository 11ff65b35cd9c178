/*
 * Maintains the project's variable table, whose used entries run from 1 to VarPrjFinal. QtdVarPrj
 * limits that count to the table's size for the loops and index checks here, so index 0 can mean
 * no variable. Including and deleting adjust the count; renaming changes the references and then
 * the name.
 */
#include "engine/sessao/VariaveisProjeto.h"

#include <algorithm>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/ConteudoVarPrj.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/RenomearReferencia.h"

namespace {

int QtdVarPrj() { return std::clamp<int>(Projeto.VarPrjFinal, 0, MaxVarPrj); }

QString Referencia(const QString& nome) { return u'=' + nome + u'='; }

void AvisarDesativada(const char* legenda, const QString& outra, int numero) {
  ProcAviso(QStringLiteral("\"%1\" da variável \"%2\" foi desativada porque é igual a \"%3\" !")
                .arg(QString::fromUtf8(legenda), outra)
                .arg(numero));
}

}  // namespace

bool FuncVarPrjExiste(const QString& nome) {
  if (FuncIndiceVarPrj(nome) == 0) return false;
  ProcAviso(FuncMaiusculas(QStringLiteral("VARIÁVEL DO PROJETO JÁ EXISTE ! (%1)").arg(nome.trimmed())));
  return true;
}

bool FuncVarPrjDigitavel(int indice) {
  if (indice < 1 || indice > QtdVarPrj()) return false;
  const TVarPrj& v = Projeto.VarPrj[indice];
  return (v.ExibirCaixa > 0 && v.DigitarAntesImprimir) || v.DigitarIndividual > 0;
}

int FuncQtdVarPrjDigitaveis() {
  int qtd = 0;
  for (int i = 1; i <= QtdVarPrj(); ++i) qtd += FuncVarPrjDigitavel(i) ? 1 : 0;
  return qtd;
}

bool FuncTeclaValidaVarPrj(const QString& nome, QChar tecla) {
  const int i = FuncIndiceVarPrj(nome);
  // Codes below the blank, such as Backspace (8), are control keys and pass for every type.
  if (i == 0 || tecla.unicode() < u' ' || Projeto.VarPrj[i].TipoClasse != TipoVarPrjInteiro) return true;
  if (tecla == u'+' || tecla == u'-' || (tecla >= u'0' && tecla <= u'9')) return true;
  ProcAviso(QStringLiteral("Tipo de Conteúdo = INTEIRO (18 DÍGITOS NO MÁXIMO) !"));
  return false;
}

void ProcNormalizarRegistroVarPrj(int indice) {
  if (indice < 1 || indice > QtdVarPrj()) return;
  TVarPrj& v = Projeto.VarPrj[indice];
  if (v.ConteudoIncremento == 0) v.ConteudoIncremento = 1;
  // This goes before the TamDig test, which depends on it: a variable that is not typed loses
  // TamMax and with it TamDig.
  if (!FuncVarPrjDigitavel(indice)) v.TamMax = 0;
  if (v.TamMax == 0) v.TamDig = false;
  // With a batch of 5, a block of 0 becomes 5 and one of 2 stays; without a batch the block is 0.
  if (v.ConteudoLote == 0) v.ConteudoBloco = 0;
  else if (v.ConteudoBloco == 0) v.ConteudoBloco = v.ConteudoLote;
  if (v.DigitoVerificador == 0) v.DigitoTratamento = 0;
  else if (v.DigitoTratamento == 0) v.DigitoTratamento = 1;
  bool semTeste = false;
  ProcNormalizarConteudoVarPrj(indice, v.ConteudoAtual, semTeste, v.ConteudoAtual, false, false);
  ProcNormalizarConteudoVarPrj(indice, v.ConteudoInicio, semTeste, v.ConteudoInicio, true, false);
  v.ConteudoReutilizar = std::max(v.ConteudoReutilizar, 1);
}

void ProcTornarCaixaOrdemUnicas(int indice, int caixa, int ordem) {
  // If variable 5 takes box 3 from variable 2, variable 2 ends with box 0. Zero means none, so
  // several variables may share it.
  for (int i = 1; i <= QtdVarPrj(); ++i) {
    if (i == indice) continue;
    TVarPrj& outra = Projeto.VarPrj[i];
    if (caixa > 0 && outra.ExibirCaixa == caixa) {
      outra.ExibirCaixa = 0;
      AvisarDesativada("Caixa de Impressão", outra.Nome, caixa);
    }
    if (ordem > 0 && outra.DigitarIndividual == ordem) {
      outra.DigitarIndividual = 0;
      AvisarDesativada("Ordem de Digitação", outra.Nome, ordem);
    }
  }
  if (indice < 1 || indice > QtdVarPrj()) return;
  Projeto.VarPrj[indice].ExibirCaixa = caixa;
  Projeto.VarPrj[indice].DigitarIndividual = ordem;
}

int FuncIncluirVarPrj(const QString& nome) {
  // A full table gives 0 and stays as it was. Duplicate names are not tested here;
  // FuncVarPrjExiste does that.
  if (QtdVarPrj() >= MaxVarPrj) return 0;
  Projeto.VarPrjFinal = QtdVarPrj() + 1;
  Projeto.VarPrj[Projeto.VarPrjFinal] = TVarPrj{};
  Projeto.VarPrj[Projeto.VarPrjFinal].Nome = nome.trimmed();
  return Projeto.VarPrjFinal;
}

void ProcExcluirVarPrj(const QString& nome) {
  // destino is the next slot to keep. Deleting A from A, B, A, C moves B to 1 and C to 2, clears 3
  // and 4 and leaves a count of 2.
  int destino = 1;
  for (int i = 1; i <= QtdVarPrj(); ++i) {
    if (FuncTextosIguais(Projeto.VarPrj[i].Nome, nome)) continue;
    if (destino != i) Projeto.VarPrj[destino] = Projeto.VarPrj[i];
    ++destino;
  }
  for (int i = destino; i <= QtdVarPrj(); ++i) Projeto.VarPrj[i] = TVarPrj{};
  // Set last, because QtdVarPrj reads this count and the loops above need the old one.
  Projeto.VarPrjFinal = destino - 1;
}

QString FuncNomeVarPrjDigitado(const QString& texto) { return FuncCompactarEspacos(texto.trimmed()); }

void ProcRenomearVarPrj(int indice, const QString& novo) {
  if (indice < 1 || indice > QtdVarPrj()) return;
  const QString antigo = Projeto.VarPrj[indice].Nome;
  // The references are changed first, while the variable still has its old name; novo is used as
  // given, without trimming.
  ProcRenomearReferencia(ReferenciaVarPrj, antigo, novo, Referencia(antigo), Referencia(novo));
  Projeto.VarPrj[indice].Nome = novo;
}
