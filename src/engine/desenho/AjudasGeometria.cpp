/*
 * Checks whether the project's paper is filled in, steps the measures typed in edit boxes and
 * builds the status bar texts. The paper check and the status texts read the global Projeto and
 * leave it unchanged. The two steppers start from the text and default they are given.
 */
#include "engine/desenho/AjudasGeometria.h"

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Medidas.h"
#include "engine/desenho/Escalas.h"
#include "engine/desenho/Predicados.h"
#include "engine/projeto/Projeto.h"

bool FuncValidarPapel(bool avisar) {
  const TPropriedadesPapel& p = Projeto.Papel;
  QString falta;
  // The tests form one chain, so only the first gap lands in falta, and an empty falta means the
  // paper is complete.
  if (p.Carreiras.X == 0 || p.Carreiras.Y == 0)
    falta = QStringLiteral(" - Carreiras (Linhas/Colunas) Não Informado !");
  else if (p.TamanhoPerfil.X == 0 || p.TamanhoPerfil.Y == 0)
    falta = QStringLiteral(" - ") + FuncNomeMidia() + QStringLiteral(" (Largura/Altura) Não Informado !");
  else if (Projeto.EstiloProjetoForma != 1 && (p.TamanhoPapel.X == 0 || p.TamanhoPapel.Y == 0))
    falta = QStringLiteral(" - Papel (Largura/Altura) Não Informado !");
  if (falta.isEmpty()) return true;
  if (avisar) ProcAviso(FuncTituloPropriedadesMidia() + falta);
  return false;
}

// With no project open the paper is not examined, so FuncValidarPapel gives no notice even with
// avisar set.
bool FuncPapelValido(bool avisar) { return FuncProjetoAberto() && FuncValidarPapel(avisar); }

QString FuncPassoMedida3(const QString& texto, int direcao, double padrao) {
  double valor = 0;
  if (!FuncTentarStrToFloat(texto, valor)) {
    // The default is returned without the step: 2.5 becomes "2,5" where the locale's decimal point
    // is a comma.
    QString geral = QString::number(padrao, 'g', 15);
    return geral.replace(u'.', LocaleSistema().decimalPoint());
  }
  return FuncFormatarMedida(valor + (direcao == 0 ? 0.1 : -0.1));
}

QString FuncPassoMedida(const QString& texto, bool diminuir, double padrao) {
  return FuncMedidaTexto(FuncLerMedida(texto, padrao) + (diminuir ? -1.0 : 1.0));
}

std::array<QString, 5> FuncStatusComponente(double x, double y, double largura, double altura) {
  std::array<QString, 5> paineis;
  if (!FuncProjetoAberto()) return paineis;
  const TLado& lado = Projeto.Lados[FuncLadoAtualValido()];
  const int n = lado.ComponenteAtual;
  // Checked before n indexes Componentes; outside the range all five panels stay empty.
  if (n < 1 || n > MaxComponentesLado) return paineis;
  const TPropriedadesComponente& c = lado.Componentes[n];
  // Component 7 named "Logo" reads "007 : Logo".
  paineis[0] = QStringLiteral("%1 : %2").arg(n, 3, 10, QLatin1Char('0')).arg(c.Nome);
  if (c.TipoDados != 0) {
    const QString conteudo = FuncRetirarCircunflexoFinal(c.ConteudoExibido);
    paineis[0] = QStringLiteral("%1 -> %2 -> \"%3\" (%4 caracteres)")
                     .arg(paineis[0], c.Campo, conteudo)
                     .arg(conteudo.size());
  }
  if (c.Tipo == TipoComponenteBase) {
    x = lado.Papel.MargensPapel.X;
    y = lado.Papel.MargensPapel.Y;
  }
  paineis[1] = QStringLiteral("X:") + FuncMedidaTexto(x);
  paineis[2] = QStringLiteral("Y:") + FuncMedidaTexto(y);
  paineis[3] = QStringLiteral("L:") + FuncMedidaTexto(largura);
  paineis[4] = QStringLiteral("A:") + FuncMedidaTexto(altura);
  return paineis;
}
