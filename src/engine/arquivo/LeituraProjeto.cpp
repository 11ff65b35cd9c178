// The project file reader: the keys of each record read through its table
// (engine/arquivo/ChavesProjeto.h), each record then handed to its legacy
// rules (engine/arquivo/RegrasLegadas.h).
#include <algorithm>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/arquivo/EstiloProjeto.h"
#include "engine/arquivo/ChavesProjeto.h"
#include "engine/arquivo/RegrasLegadas.h"
#include "engine/comum/Progresso.h"
#include "engine/papel/Papel.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"

namespace {

const QString Geral = QStringLiteral("Geral");

void LerCartao(LeituraChaves& l) {
  TProjeto& p = Projeto;
  l.Ler(Geral, ChavesTravasECartao(), p);
  for (int n = 1; n <= p.MfrCpoFim; ++n) l.Ler(FuncSecaoMfrCpo(n), ChavesMfrCpo(), p.MfrCpo[n] = TMfrCpo{});
  for (int n = 0; n <= 63; ++n) l.Ler(FuncSecaoMfrBlc(n), ChavesMfrBlc(), p.MfrBlc[n]);
  for (int n = 0; n <= 15; ++n) l.Ler(FuncSecaoMfrSet(n), ChavesMfrSet(), p.MfrSet[n]);
}

void LerVarPrj(LeituraChaves& l) {
  TProjeto& p = Projeto;
  l.Ler(Geral, ChavesQtdVarPrj(), p);
  for (int n = 1; n <= p.VarPrjFinal; ++n) {
    const QString secao = FuncSecaoVarPrj(n);
    TVarPrj& v = p.VarPrj[n] = TVarPrj{};
    l.Ler(secao, ChavesVarPrj(), v);
    ProcRegrasLegadasVarPrj(l.Ini(), secao, p.Produto.Versao, v);
  }
}

void LerVarTexto(LeituraChaves& l) {
  TProjeto& p = Projeto;
  l.Ler(Geral, ChavesQtdVarTexto(), p);
  for (int i = 0; i < p.VarTxtQtd; ++i) l.Ler(Geral, ChavesLinhaVarTexto(i), p);
}

// The sections "Lado<s>Componente<k>" for k = 1..200: the file has no end
// marker but the first unnamed component, so every numbered section is
// looked at and the unnamed ones are skipped.
void LerComponentes(LeituraChaves& l, int s, ProgressoLeitura* progresso) {
  TLado& lado = Projeto.Lados[s];
  lado.ComponenteFinal = 0;
  for (int k = 1; k <= MaxComponentesLado; ++k) {
    const QString secao = FuncSecaoComponente(s, k);
    if (l.Ini().ReadString(secao, QStringLiteral("Nome"), QString()).isEmpty()) continue;
    const int n = lado.ComponenteFinal + 1;
    TPropriedadesComponente& c = lado.Componentes[n] = TPropriedadesComponente{};
    for (const GrupoChavesComponente& grupo : GruposChavesComponente()) l.Ler(secao, grupo.chaves, c);
    ProcRegrasLegadasComponente(l.Ini(), secao, Projeto.Produto.Versao, lado, n, c);
    // Counted at once: the picture paths of later components expand the
    // project folder only while a project is open (a front with components).
    lado.ComponenteFinal = n;
    if (progresso) ProcProgressoPercentual(++progresso->lidos, progresso->total);
  }
}

void LerMacrosEAtualizacoes(LeituraChaves& l) {
  TProjeto& p = Projeto;
  for (int m = 1; m <= MaxMacPrd; ++m) {
    const QString secao = FuncSecaoMacPrd(m);
    TMacPrd& macro = p.MacPrd[m] = TMacPrd{};
    l.Ler(secao, ChavesMacPrd(), macro);
    for (int i = 1; i <= macro.Fim; ++i) l.Ler(secao, ChavesPassoMacPrd(i), macro);
    ProcRegrasLegadasMacro(macro);
  }
  for (int n = 1; n <= 2; ++n) l.Ler(FuncSecaoAtuDad(n), ChavesAtuDad(n), p);
}

}  // namespace

void ProcLerProjeto(const IniFile& ini, ProgressoLeitura* progresso) {
  TProjeto& p = Projeto;
  LeituraChaves l(ini);
  l.Ler(Geral, ChavesIdentificacao(), p);
  LerVarTexto(l);
  l.Ler(Geral, ChavesCores(), p);
  LerCartao(l);
  l.Ler(Geral, ChavesImpressaoEDados(), p);
  LerVarPrj(l);

  // The name and the cut marks here, the style and the grid with the paper,
  // which then normalises them.
  l.Ler(Geral, ChavesPapel(), p.Papel);
  ProcLerEstiloPapel(p, ini, true, true);
  ProcNormalizarPapel();

  for (int s = 1; s <= MaxLados; ++s) {
    l.Ler(FuncSecaoLado(s), ChavesLado(), p.Lados[s]);
    LerComponentes(l, s, progresso);
  }
  ProcRegrasLegadasCabecalho(ini, p);

  l.Ler(Geral, ChavesSenhaEOpcoes(), p);
  LerMacrosEAtualizacoes(l);
}

void ProcLerCamposDados(const IniFile& ini) {
  TProjeto& p = Projeto;
  LeituraChaves l(ini);
  l.Ler(Geral, ChavesLeiauteDados(), p);
  for (int n = 1; n <= p.CampoFinal; ++n) {
    const QString secao = FuncSecaoCampo(n);
    TPropriedadesCampo& c = p.Campos[n] = TPropriedadesCampo{};
    l.Ler(secao, ChavesCampo(), c);
    for (int j = 1; j <= c.Edicao.FuncaoFinal; ++j) l.Ler(secao, ChavesFuncaoEdicao(j), c);
    ProcRegrasLegadasCampo(ini, secao, p.Estilo, c);
  }
}
