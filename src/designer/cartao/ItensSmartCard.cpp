/*
 * Supplies the texts offered by the smart-card properties: fixed lists for ports, speeds, waits
 * and captions, and name lists gathered from the project, the program or the environment. Each
 * call builds a new list, so the names reflect the project at that moment. Where a setting can be
 * absent, the shared "<Não>" text comes first in the list, and FuncTextoOuNao turns an empty value
 * into that same text so it matches the item.
 */
#include "designer/cartao/ItensSmartCard.h"

#include <QProcessEnvironment>

#include <algorithm>

#include "designer/comum/ImpressorasCompativeis.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/PortaSerial.h"

namespace {
const QString Nao = QStringLiteral("<Não>");
}

QStringList FuncItensTipoDados() {
  QStringList l;
  ProcListarTiposCampo(l);
  return l;
}

QStringList FuncItensCompletarConteudo() {
  return {QStringLiteral("Não"), QStringLiteral("Zeros Esquerda"), QStringLiteral("Zeros Direita"),
          QStringLiteral("Espaços Esquerda"), QStringLiteral("Espaços Direita")};
}

// With "<Não>" at row 0, the row equals the port number: row 3 is "COM3".
QStringList FuncItensPortaLeitor() {
  QStringList l{Nao};
  for (int n = 1; n <= MaxPortasSerial; ++n) l << QStringLiteral("COM%1").arg(n);
  return l;
}

// The row is not the speed: 9600, for example, is at row 11, so look a speed up by its text.
QStringList FuncItensVelocidade() {
  QStringList l;
  for (int v : {75, 110, 134, 150, 300, 600, 1200, 1800, 2400, 4800, 7200, 9600, 14400, 19200, 38400, 57600, 115200,
                128000})
    l << QString::number(v);
  return l;
}

QStringList FuncItensPortaImpressora() {
  return {Nao, QStringLiteral("DRIVER"), QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3")};
}

// Row 0 means no wait, and row s reads s seconds.
QStringList FuncItensAguardarEjetar() {
  QStringList l{Nao};
  for (int s = 1; s <= 9; ++s) l << QStringLiteral("%1 Segundos").arg(s);
  return l;
}

QStringList FuncLegendasAcionarSmartCard() {
  return {QStringLiteral("Acionar \"Controle do SmartCard\""), QStringLiteral("Acionar \"Carregar Cartão\""),
          QStringLiteral("Acionar \"Rejeitar Cartão\""), QStringLiteral("Acionar \"Gravar Campos\""),
          QStringLiteral("Acionar \"Gravar Condições\"")};
}

QStringList FuncItensImpressoraCompativel() { return FuncImpressorasCompativeis(QStringLiteral("Comandos")); }

// The lists of fields, project variables and card fields count from 1 up to a last index, while
// the text variables count from 0 up to a quantity. Each bound is capped at its maximum constant,
// so a larger number in the project does not read past that limit.
QStringList FuncNomesPorTipo(int tipo) {
  QStringList l;
  switch (tipo) {
    case TipoCampoDados:
      for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i) l << Projeto.Campos[i].Nome;
      break;
    case TipoVarPrj:
      for (int i = 1; i <= std::min<int>(Projeto.VarPrjFinal, MaxVarPrj); ++i) l << Projeto.VarPrj[i].Nome;
      break;
    case TipoVarPrograma: l = FuncCodigosVarPrograma(); break;
    case TipoVarTexto:
      for (int i = 0; i < std::clamp<int>(Projeto.VarTxtQtd, 0, MaxVarTxt); ++i) {
        // Keeps the part before the first "=": "A = B=C" offers "A". A line without "=" gives -1
        // and one that starts with it gives 0, so both are skipped.
        const qsizetype igual = Projeto.VarTxtLin[i].indexOf(u'=');
        if (igual >= 1) l << Projeto.VarTxtLin[i].left(igual).trimmed();
      }
      break;
    case TipoVarWindows:
      l = QProcessEnvironment::systemEnvironment().keys();
      l.sort(Qt::CaseInsensitive);
      break;
    case TipoCampoSmartCard:
      for (int i = 1; i <= std::min<int>(Projeto.MfrCpoFim, MaxMfrCpo); ++i) l << Projeto.MfrCpo[i].MfrCpoNom;
      break;
    default: break;
  }
  return l;
}

// Trimming serves only the test: a value of blanks alone becomes "<Não>", but any other value is
// returned with its own spaces.
QString FuncTextoOuNao(const QString& valor) { return valor.trimmed().isEmpty() ? Nao : valor; }
