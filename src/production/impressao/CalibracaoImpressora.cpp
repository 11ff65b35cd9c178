/*
 * Moves the four page offsets between the project, in millimetres, and the companion file, in
 * thousandths of a millimetre. Loading and saving walk the same key table and use the same clamp,
 * so a new offset needs only a new table row. Both first ask ArquivoSecao for the file and
 * section, and leave the project untouched when it refuses.
 */
#include "production/impressao/CalibracaoImpressora.h"

#include <QFileInfo>

#include <algorithm>

#include "engine/arquivo/IniProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/desenho/Impressora.h"
#include "engine/desenho/Escalas.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"

namespace {

constexpr double LimiteCalibracao = 99;

struct TChaveCalibracao {
  const char* Chave;
  double TProjeto::* Valor;
};
constexpr TChaveCalibracao ChavesCalibracao[] = {
    {"CbrFreEsq", &TProjeto::CalibracaoFrenteX},
    {"CbrFreTop", &TProjeto::CalibracaoFrenteY},
    {"CbrVerEsq", &TProjeto::CalibracaoVersoX},
    {"CbrVerTop", &TProjeto::CalibracaoVersoY},
};

// The companion file and the printer's section, or empty when either is
// missing. A run prints with the margins of the printer that prints: the
// start-up default's, while the project's own printer is missing.
bool ArquivoSecao(QString& arquivo, QString& secao) {
  arquivo = FuncArquivoIniProjeto();
  secao = (FuncImprimindo() ? FuncImpressoraAtual() : Projeto.Imprimir.NomeImpressora).trimmed();
  return !arquivo.isEmpty() && !secao.isEmpty() && QFileInfo(arquivo).isFile();
}

}  // namespace

// Values beyond the limit are pulled to it, not refused: -120 gives -99.
double FuncLimitarCalibracao(double mm) { return std::clamp(mm, -LimiteCalibracao, LimiteCalibracao); }

void ProcCarregarCalibracao() {
  QString arquivo, secao;
  if (!ArquivoSecao(arquivo, secao)) return;
  const IniFile ini(arquivo);
  // A key absent from the section reads as 0, which means no offset.
  for (const TChaveCalibracao& c : ChavesCalibracao)
    Projeto.*c.Valor = FuncLimitarCalibracao(FuncDeMilesimos(ini.ReadInteger(secao, QLatin1String(c.Chave), 0)));
}

void ProcGravarCalibracao() {
  QString arquivo, secao;
  if (!ArquivoSecao(arquivo, secao)) return;
  // Held until the function returns, so the load, the changes and the rewrite happen under one
  // lock.
  const Descritor trava = FuncTravarIniProjeto(arquivo);
  IniFile ini;
  QString erro;
  if (!ini.Load(arquivo, &erro)) {
    ProcErroEntradaSaida(erro);
    return;
  }
  for (const TChaveCalibracao& c : ChavesCalibracao) {
    // The clamped value also goes back to the project, so memory and file agree: 120 becomes 99 in
    // both.
    Projeto.*c.Valor = FuncLimitarCalibracao(Projeto.*c.Valor);
    ini.WriteInteger(secao, QLatin1String(c.Chave), FuncMilesimos(Projeto.*c.Valor));
  }
  if (ini.Modified() && !ini.UpdateFile(&erro)) ProcErroEntradaSaida(erro);
}
