/*
 * Runs the project check through three hooks: one makes the checks, one shows the window and one
 * enables the main window's action. ProcIncluirErroProjeto numbers and stores each finding; the
 * list and its count live in Projeto, and the lines are indexed from 1.
 */
#include "engine/sessao/VerificacaoProjeto.h"

#include "engine/comum/Dialogos.h"
#include "engine/comum/Gancho.h"
#include "engine/projeto/Projeto.h"

bool FlagErrosProjetoAberto = false;

namespace {

Gancho<void(bool)> GanchoItens{"ItensVerificacao"};
Gancho<void()> GanchoJanela{"JanelaErrosProjeto"};
Gancho<void(bool)> GanchoAcao{"AcaoErrosProjeto"};
// A count rather than a flag, so that ErrosProjetoSemJanela objects can overlap: windows return
// when the last one is destroyed.
int SemJanela = 0;

}  // namespace

ErrosProjetoSemJanela::ErrosProjetoSemJanela() { ++SemJanela; }
ErrosProjetoSemJanela::~ErrosProjetoSemJanela() { --SemJanela; }

void DefinirItensVerificacao(std::function<void(bool)> verificar) { GanchoItens.Definir(std::move(verificar)); }
void DefinirJanelaErrosProjeto(std::function<void()> exibir) { GanchoJanela.Definir(std::move(exibir)); }
void DefinirAcaoErrosProjeto(std::function<void(bool)> habilitar) { GanchoAcao.Definir(std::move(habilitar)); }

QString FuncRetirarAceleradores(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    // "&Dados && Texto" becomes "Dados & Texto"; a lone "&" at the end is dropped.
    if (texto.at(i) != u'&') {
      r += texto.at(i);
    } else if (i + 1 < texto.size() && texto.at(i + 1) == u'&') {
      r += u'&';
      ++i;
    }
  }
  return r;
}

void ProcIncluirErroProjeto(const QString& texto) {
  if (Projeto.ErrosQtd >= MaxErros) return;
  ++Projeto.ErrosQtd;
  // As the first finding, the text "X" is stored as "001 -> X".
  Projeto.ErrosLinhas[Projeto.ErrosQtd] = FuncRetirarAceleradores(
      QStringLiteral("%1 -> %2").arg(Projeto.ErrosQtd, 3, 10, QChar(u'0')).arg(texto));
}

bool FuncVerificarErrosProjeto(bool exibirSempre, bool perguntarFontes) {
  GanchoAcao(false);
  Projeto.ErrosQtd = 0;
  Projeto.FontesNaoInstaladas = 0;
  for (int i = 1; i <= MaxErros; ++i) Projeto.ErrosLinhas[i].clear();
  const bool temFonteDados = !FuncDadosFixos();
  if (FlagErrosProjetoAberto || Projeto.FlagNovoProjeto || !FuncProjetoAberto()) return false;

  GanchoItens(temFonteDados);
  GanchoAcao(Projeto.ErrosQtd > 0);

  if (Projeto.ErrosQtd == 0) return true;
  // exibirSempre overrides only ErrosDesativados, not a living ErrosProjetoSemJanela. Returning
  // here also skips the question about fonts.
  if (SemJanela > 0 || (!exibirSempre && Projeto.ErrosDesativados)) return true;
  GanchoJanela();
  if (perguntarFontes && Projeto.FontesNaoInstaladas > 0)
    return FuncConfirmar(QStringLiteral("EXISTEM FONTES NÃO INSTALADAS ! (%1)\r\rDESEJA CONTINUAR ASSIM MESMO ?")
                             .arg(Projeto.FontesNaoInstaladas),
                         1);
  return true;
}
