/*
 * Checks the paper grid and the options for printing the back, and puts right settings that
 * contradict each other. The position counts read the global Projeto, while the grid and
 * side-by-side checks work on values handed in, so settings can be tested before they are applied;
 * those two answer with a message, empty when nothing is wrong. ProcConferirOpcoesVerso is the
 * part that changes state: it corrects Projeto in place, warns about some corrections and raises
 * FlagReorganizarJanela when it warned.
 */
#include "engine/papel/ConferenciaPapel.h"

#include <algorithm>

#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"

namespace {

constexpr int MinPosicoes = 1;

QStringList Orientacoes() { return {QStringLiteral("Retrato (Vertical)"), QStringLiteral("Paisagem (Horizontal)")}; }

QString LegendaMetodo(int metodo) {
  const QStringList itens = FuncItensMetodoVerso();
  // An index outside the list gives an empty caption instead of failing.
  return itens.value(metodo);
}

bool CampoExiste(const QString& nome) {
  // Fields count from 1, and the clamp keeps a bad CampoFinal from running the index past
  // MaxCampos.
  for (int i = 1; i <= std::clamp<int>(Projeto.CampoFinal, 0, MaxCampos); ++i)
    if (FuncTextosIguais(Projeto.Campos[i].Nome, nome)) return true;
  return false;
}

// Field 2 needs field 1 and field 3 needs field 2, each naming a data field.
void ConferirCamposEncadeados(QString& c1, QString& c2, QString& c3) {
  // Field 1 is only tested for being empty, not looked up. This line must run first: a field 2
  // cleared here makes the next line clear field 3 too.
  if (c1.trimmed().isEmpty() || !CampoExiste(c2)) c2.clear();
  if (c2.trimmed().isEmpty() || !CampoExiste(c3)) c3.clear();
}

}  // namespace

QStringList FuncItensMetodoVerso() {
  return {QStringLiteral("Lado Oposto (Virar Manualmente)"), QStringLiteral("Lado Frente (Lado a Lado)"),
          QStringLiteral("Páginas Pares (Duplex ou Flip-Over)"),
          QStringLiteral("Páginas Pares (Sem Inverter Posições)")};
}

int FuncPosicoesPorFolha() {
  // Multiplied in 64 bits and then clamped, so huge counts cannot overflow the int result.
  return int(std::clamp<qint64>(qint64(Projeto.Papel.Carreiras.X) * Projeto.Papel.Carreiras.Y, 0, 1 << 30));
}
bool FuncFolhaPosicaoUnica() { return FuncPosicoesPorFolha() == 1; }
bool FuncFolhaPosicoesMultiplas() { return FuncPosicoesPorFolha() > 1; }

QString FuncConferirCarreiras(const TPropriedadesPapel& p, const QString& midia) {
  const qint64 posicoes = qint64(p.Carreiras.X) * p.Carreiras.Y;
  if (posicoes < MinPosicoes || posicoes > MaxPosicoes)
    return QStringLiteral("Carreiras Linhas * Carreiras Colunas < %1 ou > %2").arg(MinPosicoes).arg(MaxPosicoes);
  // Compared in thousandths of a millimetre, the unit the files keep, so
  // 3 x 66.5 - 3 is not taken for 196.49999.
  auto milesimos = [](double mm) { return qint64(std::llround(mm * 1000)); };
  // N columns have N - 1 gaps, so one gap is taken off: 3 labels of 63.5 with gaps of 3 give 3 *
  // 66500 - 3000 = 196500.
  const qint64 largura = p.Carreiras.X * milesimos(p.TamanhoPerfil.X + p.MargensPerfil.X) - milesimos(p.MargensPerfil.X);
  if (largura > milesimos(p.TamanhoPapel.X))
    return QStringLiteral("Carreiras Colunas * %1 Largura > Papel Largura").arg(midia);
  const qint64 altura = p.Carreiras.Y * milesimos(p.TamanhoPerfil.Y + p.MargensPerfil.Y) - milesimos(p.MargensPerfil.Y);
  if (altura > milesimos(p.TamanhoPapel.Y))
    return QStringLiteral("Carreiras Linhas * %1 Altura > Papel Altura").arg(midia);
  return QString();
}

bool FuncCarreirasImpar(const TPropriedadesPapel& p) {
  return (p.MargemIncHor != 0 && p.Carreiras.X % 2 != 0) || (p.MargemIncVer != 0 && p.Carreiras.Y % 2 != 0);
}

QString FuncRecusaLadoALado(int metodo, int colunas, int linhas, const QString& midiaPlural) {
  // A 3 x 5 grid (15) is refused, a 3 x 4 one (12) passes.
  if (metodo != MetodoVersoLadoALado || (qint64(colunas) * linhas) % 2 == 0) return QString();
  return QStringLiteral("\"%1\" não pode ser \"%2\", porque total de \"%3\" na página não é par !")
      .arg(QStringLiteral("Verso - Estilo da Impressão"), LegendaMetodo(metodo), midiaPlural);
}

bool ProcConferirOpcoesVerso() {
  TImprimir& imp = Projeto.Imprimir;
  // This reset and the field clearing below are silent: they neither warn nor count in the result.
  if (FuncQuantidadeLados() < 2) imp.ImprimirMetodo = 0;
  ConferirCamposEncadeados(Projeto.SaltoPagCpo1, Projeto.SaltoPagCpo2, Projeto.SaltoPagCpo3);
  ConferirCamposEncadeados(imp.PrefPosQuebra1, imp.PrefPosQuebra2, imp.PrefPosQuebra3);
  if (!FuncVersoTemComponentes()) return false;
  bool avisou = false;
  if (FuncFolhaPosicaoUnica() && imp.ImprimirMetodo == MetodoVersoLadoALado) {
    ProcAviso(QStringLiteral("\"%1\" não pode ser \"%2\" !\r\r\"%3 %4 x %5\" igual \"%6\" !")
                  .arg(QStringLiteral("Verso - Estilo da Impressão"), LegendaMetodo(imp.ImprimirMetodo),
                       QStringLiteral("Carreiras"), QStringLiteral("Linhas"), QStringLiteral("Colunas"))
                  .arg(FuncPosicoesPorFolha()));
    // Method 0 also makes the orientation test below pass, so at most one of the two warnings
    // appears per call.
    imp.ImprimirMetodo = 0;
    avisou = true;
  }
  TLado& frente = Projeto.Lados[1];
  TLado& verso = Projeto.Lados[2];
  if (imp.ImprimirMetodo != 0 && verso.Orientacao != frente.Orientacao) {
    ProcAviso(QStringLiteral("\"Verso - %1\" não pode ser \"%2\" !\r\r\"%3\" igual \"%4\" !")
                  .arg(FuncTextoCaption(QStringLiteral("O&rientação da Página")), Orientacoes().value(verso.Orientacao),
                       QStringLiteral("Verso - Estilo da Impressão"), LegendaMetodo(imp.ImprimirMetodo)));
    verso.Orientacao = frente.Orientacao;
    avisou = true;
  }
  if (avisou) FlagReorganizarJanela = true;
  return avisou;
}
