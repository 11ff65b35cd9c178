// The project file reader: the current keys read plainly into the record,
// each record then handed to its legacy rules (engine/arquivo/RegrasLegadas.h).
#include <QSet>

#include <algorithm>

#include "engine/arquivo/EstiloProjeto.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Ferramentas.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/papel/Papel.h"
#include "engine/comum/Processamento.h"
#include "engine/comum/Progresso.h"
#include "engine/projeto/Projeto.h"
#include "engine/arquivo/RegrasLegadas.h"
#include "platform/IniFile.h"
#include "platform/Protecao.h"

namespace {

constexpr qint32 CorBranca = 0xFFFFFF;
constexpr qint32 UmMilesimos = 1000;  // a factor of 1.0 in thousandths

// One section of the file, read into fields of the record's types. A value
// that does not fit its field (a byte outside 0..255) reads as the key's
// absent value, like a number that is not one.
class Secao {
 public:
  Secao(const IniFile& ini, QString nome) : ini_(ini), nome_(std::move(nome)) {}

  const QString& Nome() const { return nome_; }
  bool Existe(const QString& chave) const { return ini_.ValueExists(nome_, chave); }
  QString Texto(const QString& chave) const { return ini_.ReadString(nome_, chave, QString()); }

  void Ler(const QString& chave, QString& v, const QString& padrao = {}) const {
    v = ini_.ReadString(nome_, chave, padrao);
  }
  void Ler(const QString& chave, bool& v, bool padrao = false) const { v = ini_.ReadBool(nome_, chave, padrao); }
  void Ler(const QString& chave, qint32& v, qint32 padrao = 0) const { v = ini_.ReadInteger(nome_, chave, padrao); }
  void Ler(const QString& chave, qint64& v, qint64 padrao) const { v = ini_.ReadInt64(nome_, chave, padrao); }
  void Ler(const QString& chave, quint8& v, quint8 padrao = 0) const {
    const int lido = ini_.ReadInteger(nome_, chave, padrao);
    v = lido >= 0 && lido <= 255 ? quint8(lido) : padrao;
  }
  // Lengths: thousandths of a millimetre.
  void LerMedida(const QString& chave, double& v, qint32 milesimosPadrao = 0) const {
    v = ini_.ReadInteger(nome_, chave, milesimosPadrao) / 1000.0;
  }
  void LerApostrofado(const QString& chave, QString& v) const { v = FuncDesapostrofar(Texto(chave)); }

 private:
  const IniFile& ini_;
  QString nome_;
};

// State of one reading: counts cut to the record's room are told once per key.
class Leitura {
 public:
  explicit Leitura(const IniFile& ini) : ini(ini), geral(ini, QStringLiteral("Geral")) {}

  // A count of items, 0..maximo; a larger one is cut with a notice.
  qint32 Contagem(const Secao& s, const QString& chave, int maximo) {
    qint32 n = 0;
    s.Ler(chave, n);
    if (n <= maximo) return std::max(n, 0);
    if (!avisados_.contains(chave)) {
      avisados_.insert(chave);
      ProcAviso(FuncMaiusculas(
          QStringLiteral("O arquivo do projeto informa %1 = %2, acima do limite de %3 !\r\r"
                         "Somente os %3 primeiros foram lidos.")
              .arg(chave)
              .arg(n)
              .arg(maximo)));
    }
    return maximo;
  }

  const IniFile& ini;
  const Secao geral;

 private:
  QSet<QString> avisados_;
};

void LerMfr(Leitura& l) {
  TProjeto& p = Projeto;
  const Secao& g = l.geral;
  g.Ler("MfrCanLei", p.MfrCanLei);
  g.Ler("MfrVelCom", p.MfrVelCom, 9600);
  g.Ler("MfrLocCrd", p.MfrLocCrd);
  g.Ler("MfrLocReg", p.MfrLocReg);
  g.Ler("MfrCanImp", p.MfrCanImp);
  g.Ler("MfrImpCom", p.MfrImpCom);
  g.Ler("MfrMaxLog", p.MfrMaxLog, 3);
  g.Ler("MfrSegEje", p.MfrSegEje);
  g.Ler("MfrLogEnt", p.MfrLogEnt);
  p.MfrCpoFim = l.Contagem(g, "MfrCpoFim", MaxMfrCpo);
  for (int n = 1; n <= p.MfrCpoFim; ++n) {
    const Secao s(l.ini, QStringLiteral("MfrCpoDef%1").arg(n));
    TMfrCpo& c = p.MfrCpo[n] = TMfrCpo{};
    s.Ler("MfrCpoNom", c.MfrCpoNom);
    s.Ler("MfrCpoBlc", c.MfrCpoBlc);
    s.Ler("MfrCpoPos", c.MfrCpoPos);
    s.Ler("MfrCpoTam", c.MfrCpoTam);
    s.Ler("MfrCpoFmt", c.MfrCpoFmt);
    s.Ler("MfrCpoInv", c.MfrCpoInv);
    s.Ler("MfrCpoZer", c.MfrCpoZer);
    s.Ler("MfrCpoGrv", c.MfrCpoGrv);
    s.Ler("MfrCpoTpo", c.MfrCpoTpo);
    s.Ler("MfrCpoCmp", c.MfrCpoCmp);
    s.Ler("MfrCpoCpo", c.MfrCpoCpo);
    s.Ler("MfrCpoFix", c.MfrCpoFix);
  }
  for (int n = 0; n <= 63; ++n)
    Secao(l.ini, QStringLiteral("MfrBlcDef%1").arg(n)).Ler("MfrBlcCmp", p.MfrBlc[n].MfrBlcCmp);
  for (int n = 0; n <= 15; ++n) {
    const Secao s(l.ini, QStringLiteral("MfrSetDef%1").arg(n));
    TMfrSet& t = p.MfrSet[n];
    s.Ler("MfrCndAcs", t.MfrCndAcs);
    s.Ler("MfrSetCnd", t.MfrSetCnd);
    s.Ler("MfrSetBL0", t.MfrSetBL0);
    s.Ler("MfrSetBL1", t.MfrSetBL1);
    s.Ler("MfrSetBL2", t.MfrSetBL2);
    s.Ler("MfrSetCAA", t.MfrSetCAA);
    s.Ler("MfrSetCBA", t.MfrSetCBA);
    s.Ler("MfrSetCAN", t.MfrSetCAN);
    s.Ler("MfrSetCBN", t.MfrSetCBN);
  }
}

void LerImpressao(const Secao& g) {
  TProjeto& p = Projeto;
  TImprimir& im = p.Imprimir;
  g.Ler("Imprimir.ConfigUnico", im.ConfigUnico);
  g.Ler("Imprimir.DigVarImp", im.DigVarImp);
  g.Ler("Imprimir.ImpVerUlt", im.ImpVerUlt);
  g.Ler("Imprimir.SalvarVezes", im.SalvarVezes);
  g.Ler("Imprimir.SalvarPosicao", im.SalvarPosicao);
  g.Ler("Imprimir.LimparSelecao", im.LimparSelecao);
  g.Ler("Imprimir.VoltarJanImp", im.VoltarJanImp);
  g.Ler("Imprimir.MoverDispImp", im.MoverDispImp);
  g.Ler("Imprimir.PrefPosMontar", im.PrefPosMontar);
  g.Ler("Imprimir.PrefPosQuebra1", im.PrefPosQuebra1);
  g.Ler("Imprimir.PrefPosQuebra2", im.PrefPosQuebra2);
  g.Ler("Imprimir.PrefPosQuebra3", im.PrefPosQuebra3);
  im.TextoSalto = FuncIniParaLinhas(g.Texto("Imprimir.TextoSalto"));
  g.Ler("SaltoPagCpo1", p.SaltoPagCpo1);
  g.Ler("SaltoPagCpo2", p.SaltoPagCpo2);
  g.Ler("SaltoPagCpo3", p.SaltoPagCpo3);
  g.Ler("SalQbrFonNom", p.SalQbrFonNom, QStringLiteral("Arial"));
  g.Ler("SalQbrFonTam", p.SalQbrFonTam, 10);
  g.Ler("SalQbrFonNeg", p.SalQbrFonNeg);
  g.Ler("SalQbrFonIta", p.SalQbrFonIta);
  g.Ler("SalQbrFonSub", p.SalQbrFonSub);
  g.Ler("SalQbrFonRis", p.SalQbrFonRis);
  g.Ler("SalQbrFonCor", p.SalQbrFonCor);
  g.Ler("SalQbrCorFun", p.SalQbrCorFun, CorBranca);
  g.Ler("SalQbrImpPri", p.SalQbrImpPri);
  g.Ler("Imprimir.ImprimirMetodo", im.ImprimirMetodo);
  g.Ler("Imprimir.ImprimirVirar", im.ImprimirVirar);

  g.Ler("CtlImpExe", p.CtlImpExe);
  g.Ler("CtlImpEst", p.CtlImpEst);
  g.Ler("CtlImpCpo", p.CtlImpCpo);
  g.Ler("CtlGrpExe", p.CtlGrpExe);
  g.Ler("CtlGrpCpo", p.CtlGrpCpo);
}

void LerConexao(const Secao& g) {
  TProjeto& p = Projeto;
  TConexao& c = p.Conexao;
  g.Ler("Conexao.Arquivo", c.Arquivo);
  g.Ler("Conexao.BancoTabela", c.BancoTabela);
  g.Ler("Conexao.CfgOdbcAtv", c.CfgOdbcAtv);
  g.Ler("Conexao.CfgOdbcDrv", c.CfgOdbcDrv);
  g.Ler("Conexao.Conectar", c.Conectar);
  g.Ler("Conexao.BancoConectar", c.BancoConectar);
  g.Ler("Conexao.SuporteDBF", c.SuporteDBF);
  g.Ler("Conexao.Crescente", c.Crescente);
  g.Ler("Conexao.Selecao", c.Selecao);
  g.Ler("Conexao.CampoDetalhes1", c.CampoDetalhes1);
  g.Ler("Conexao.CampoDetalhes2", c.CampoDetalhes2);
  g.Ler("Conexao.CampoDetalhes3", c.CampoDetalhes3);
  g.Ler("Conexao.CampoDetalhes4", c.CampoDetalhes4);
  g.Ler("Conexao.CampoPerfil", c.CampoPerfil);
  g.Ler("Conexao.FiltroCampoVezes", c.FiltroCampoVezes);
  g.Ler("Conexao.FiltroImagem", c.FiltroImagem);
  g.Ler("Conexao.FiltroTrilhas", c.FiltroTrilhas);
  g.Ler("Conexao.FiltroCondicoesAtv", c.FiltroCondicoesAtv);
  g.Ler("Conexao.FiltroCondicoesTxt", c.FiltroCondicoesTxt);
  g.Ler("CampoCopy", p.CampoCopy);
  g.Ler("QtdRegEdc", p.QtdRegEdc);
  g.Ler("VldImgAll", p.VldImgAll);
}

void LerVarPrj(Leitura& l) {
  TProjeto& p = Projeto;
  p.VarPrjFinal = l.Contagem(l.geral, "VarPrjFinal", MaxVarPrj);
  for (int n = 1; n <= p.VarPrjFinal; ++n) {
    const Secao s(l.ini, FuncSecaoVarPrj(n));
    TVarPrj& v = p.VarPrj[n] = TVarPrj{};
    s.Ler("Nome", v.Nome);
    s.Ler("TipoClasse", v.TipoClasse);
    s.Ler("PrcsInicializacao", v.PrcsInicializacao);
    s.Ler("PrcsIncremento", v.PrcsIncremento);
    s.Ler("ExibirCaixa", v.ExibirCaixa);
    s.Ler("DigitarIndividual", v.DigitarIndividual);
    s.Ler("DigitarAntesImprimir", v.DigitarAntesImprimir);
    s.Ler("CmpCar", v.CmpCar);
    s.Ler("CmpTam", v.CmpTam);
    s.Ler("TamMin", v.TamMin);
    s.Ler("TamMax", v.TamMax);
    s.Ler("TamDig", v.TamDig);
    s.Ler("ConteudoInicio", v.ConteudoInicio);
    s.Ler("ConteudoEstilo", v.ConteudoEstilo);
    s.Ler("ConteudoIncremento", v.ConteudoIncremento, 1);
    s.Ler("ConteudoLimite", v.ConteudoLimite, 0);
    s.Ler("ConteudoReutilizar", v.ConteudoReutilizar, 1);
    s.Ler("ConteudoLote", v.ConteudoLote);
    s.Ler("ConteudoBloco", v.ConteudoBloco);
    s.Ler("DigitoVerificador", v.DigitoVerificador);
    s.Ler("DigitoTratamento", v.DigitoTratamento);
    s.Ler("TabelaItens", v.TabelaItens);
    ProcRegrasLegadasVarPrj(l.ini, s.Nome(), p.Produto.Versao, v);
  }
}

void LerVarTexto(Leitura& l) {
  TProjeto& p = Projeto;
  p.VarTxtQtd = l.Contagem(l.geral, "VarTxtQtd", MaxVarTxt);
  for (int i = 0; i < p.VarTxtQtd; ++i) l.geral.Ler(QStringLiteral("VarTxtLin%1").arg(i), p.VarTxtLin[i]);
}

void LerCores(const Secao& g) {
  TProjeto& p = Projeto;
  qint32* cores[] = {&p.Cor01, &p.Cor02, &p.Cor03, &p.Cor04, &p.Cor05,
                     &p.Cor06, &p.Cor07, &p.Cor08, &p.Cor09, &p.Cor10};
  for (int i = 0; i < 10; ++i) g.Ler(QStringLiteral("Cor%1").arg(i + 1, 2, 10, QLatin1Char('0')), *cores[i], CorBranca);
}

void LerMarcasCorte(const Secao& g) {
  TPropriedadesPapel& pp = Projeto.Papel;
  g.Ler("Papel.Papel", pp.Papel);
  g.Ler("Papel.LadosMarcas", pp.LadosMarcas);
  g.Ler("Papel.MrcCrtImpExt", pp.MrcCrtImpExt);
  g.Ler("Papel.MrcCrtVerEst", pp.MrcCrtVerEst, 5);
  g.Ler("Papel.MrcCrtVerCor", pp.MrcCrtVerCor);
  g.LerMedida("Papel.MrcCrtVerGro", pp.MrcCrtVerGro);
  g.LerMedida("Papel.MrcCrtVerMar", pp.MrcCrtVerMar);
  g.LerMedida("Papel.MrcCrtVerSan", pp.MrcCrtVerSan);
  g.LerMedida("Papel.MrcCrtVerInc", pp.MrcCrtVerInc);
  g.Ler("Papel.MrcCrtHorEst", pp.MrcCrtHorEst, 5);
  g.Ler("Papel.MrcCrtHorCor", pp.MrcCrtHorCor);
  g.LerMedida("Papel.MrcCrtHorGro", pp.MrcCrtHorGro);
  g.LerMedida("Papel.MrcCrtHorMar", pp.MrcCrtHorMar);
  g.LerMedida("Papel.MrcCrtHorSan", pp.MrcCrtHorSan);
  g.LerMedida("Papel.MrcCrtHorInc", pp.MrcCrtHorInc);
}

void LerAlinhamento(const Secao& s, const QString& eixo, TComponenteAlinhaX& a) {
  s.Ler(eixo + ".Componente", a.Componente);
  s.Ler(eixo + ".Estilo", a.Estilo);
  s.Ler(eixo + ".Lado", a.Lado);
  s.LerMedida(eixo + ".Valor", a.Valor);
  s.LerMedida(eixo + ".Somar", a.Somar);
}

void LerRepeticao(const Secao& s, const QString& eixo, TComponenteRepete& r) {
  s.Ler(eixo + ".Vezes", r.Vezes, 1);
  s.LerMedida(eixo + ".Somar", r.Somar);
  s.Ler(eixo + ".Componente", r.Componente);
}

void LerDimensao(const Secao& s, const QString& nome, TComponenteDimensao& d) {
  s.LerMedida(nome + ".Valor", d.Valor);
  s.LerMedida(nome + ".Somar", d.Somar);
  s.LerMedida(nome + ".Fator", d.Fator, UmMilesimos);
  s.Ler(nome + ".Estilo", d.Estilo);
  s.Ler(nome + ".Componente", d.Componente);
}

void LerComponenteGeral(const Secao& s, TPropriedadesComponente& c) {
  s.Ler("Tipo", c.Tipo);
  s.Ler("Nome", c.Nome);
  s.Ler("OcultarImpressao", c.OcultarImpressao);
  s.Ler("OcultarCndAtv", c.OcultarCndAtv);
  s.Ler("OcultarCndLst", c.OcultarCndLst);
  TComponenteMoldura& m = c.Moldura;
  s.Ler("Moldura.Estilo", m.Estilo);
  s.LerMedida("Moldura.Largura", m.Largura);
  s.Ler("Moldura.Superior", m.Superior);
  s.Ler("Moldura.Inferior", m.Inferior);
  s.Ler("Moldura.Esquerda", m.Esquerda);
  s.Ler("Moldura.Direita", m.Direita);
  s.Ler("Moldura.DiagSup", m.DiagSup);
  s.Ler("Moldura.DiagInf", m.DiagInf);
  s.Ler("Moldura.Cor", m.Cor);
  s.Ler("Moldura.Pintar", m.Pintar);

  s.Ler("ComponenteLimitador", c.ComponenteLimitador);
  s.Ler("TravarComponente.X", c.TravarComponente.X);
  s.Ler("TravarComponente.Y", c.TravarComponente.Y);
  s.Ler("TravarComponente.Largura", c.TravarComponente.Largura);
  s.Ler("TravarComponente.Altura", c.TravarComponente.Altura);
  LerAlinhamento(s, "AlinhamentoX", c.AlinhamentoX);
  LerAlinhamento(s, "AlinhamentoY", c.AlinhamentoY);
  LerRepeticao(s, "RepeticaoX", c.RepeticaoX);
  LerRepeticao(s, "RepeticaoY", c.RepeticaoY);
  LerDimensao(s, "Largura", c.Largura);
  LerDimensao(s, "Altura", c.Altura);

  s.Ler("Cor.Estilo", c.Cor.Estilo);
  s.Ler("Cor.Cor", c.Cor.Cor);
  s.Ler("Cor.Pintar", c.Cor.Pintar);
  TComponenteContorno& k = c.Contorno;
  s.Ler("Contorno.Estilo", k.Estilo);
  s.LerMedida("Contorno.Largura", k.Largura);
  s.LerMedida("Contorno.CurvaX", k.CurvaX);
  s.LerMedida("Contorno.CurvaY", k.CurvaY);
  s.Ler("Contorno.CurvaXMaximo", k.CurvaXMaximo);
  s.Ler("Contorno.CurvaYMaximo", k.CurvaYMaximo);
  s.Ler("Contorno.Cor", k.Cor);
  s.Ler("Contorno.Pintar", k.Pintar);
}

void LerComponenteConteudo(const Secao& s, TPropriedadesComponente& c) {
  TComponenteFonte& f = c.Fonte;
  s.Ler("Fonte.Nome", f.Nome);
  s.Ler("Fonte.TamanhoInformado", f.TamanhoInformado, 10);
  s.Ler("Fonte.TamanhoComponente", f.TamanhoComponente);
  s.Ler("Fonte.Origem", f.Origem);
  s.Ler("Fonte.Pintar", f.Pintar);
  s.Ler("Fonte.Cor", f.Cor);
  s.Ler("Fonte.Negrito", f.Negrito);
  s.Ler("Fonte.Italico", f.Italico);
  s.Ler("Fonte.Sublinhado", f.Sublinhado);
  s.Ler("Fonte.Riscado", f.Riscado);

  s.Ler("TipoDados", c.TipoDados);
  s.Ler("Campo", c.Campo);
  TComponenteEfeitos& e = c.Efeitos;
  s.Ler("Efeitos.CopyMode", e.CopyMode);
  s.Ler("Efeitos.Metodo", e.Metodo);
  s.Ler("Efeitos.Rotacao", e.Rotacao);
  s.Ler("Efeitos.RotacaoMetodo", e.RotacaoMetodo);
  s.Ler("Efeitos.Espelho", e.Espelho);
  s.Ler("Efeitos.Transparente", e.Transparente);
  s.Ler("Efeitos.TransparenteCor", e.TransparenteCor, CorBranca);
  s.LerApostrofado("ForMskTxt", c.ForMskTxt);
  s.Ler("ForMskCmp", c.ForMskCmp);
  s.Ler("ForMskTam", c.ForMskTam);
  s.Ler("ForMskRem", c.ForMskRem);
  s.Ler("ForMskDir", c.ForMskDir);
  s.Ler("ForMskNum", c.ForMskNum);
  s.Ler("ForMskDvc", c.ForMskDvc);
  s.Ler("CodigoBarras.DigitoVerificador", c.CodigoBarras.DigitoVerificador);
  s.Ler("CodigoBarras.DigitoTratamento", c.CodigoBarras.DigitoTratamento);
  s.Ler("SomenteNumeros", c.SomenteNumeros);
  s.Ler("LimparZerosEsq", c.LimparZerosEsq);
  s.Ler("LimparLinhas", c.LimparLinhas);
  s.Ler("LmpLinInt", c.LmpLinInt);
  s.Ler("CodigoBarras.FormatarConteudo", c.CodigoBarras.FormatarConteudo);
  s.Ler("CodigoBarras.FormatarTamanho", c.CodigoBarras.FormatarTamanho);
}

void LerComponenteTexto(const Secao& s, TPropriedadesComponente& c) {
  s.LerApostrofado("Texto", c.Texto);
  s.Ler("TextoQuebra", c.TextoQuebra);
  s.Ler("AbreviarNomes", c.AbreviarNomes);
  TComponenteFonte& f = c.Fonte;
  s.Ler("Fonte.Justificar", f.Justificar);
  s.Ler("Fonte.SimMet", f.SimMet);
  s.LerMedida("Fonte.SimLar", f.SimLar, UmMilesimos);
  s.LerMedida("Fonte.SimAlt", f.SimAlt);
  s.LerMedida("Fonte.EspHor", f.EspHor);
  s.LerMedida("Fonte.EspVer", f.EspVer);
  for (int n = 1; n <= 3; ++n) {
    TMacFon& m = c.MacFon[n];
    s.Ler(FuncChaveMacFon("Exe", n), m.Exe);
    s.Ler(FuncChaveMacFon("Neg", n), m.Neg);
    s.Ler(FuncChaveMacFon("Ita", n), m.Ita);
    s.Ler(FuncChaveMacFon("Sub", n), m.Sub);
    s.Ler(FuncChaveMacFon("Ris", n), m.Ris);
    s.Ler(FuncChaveMacFon("Cor", n), m.Cor);
    s.Ler(FuncChaveMacFon("Ini", n), m.Ini);
    s.Ler(FuncChaveMacFon("Fim", n), m.Fim);
  }
}

void LerComponenteImagemBarras(const Secao& s, TPropriedadesComponente& c) {
  c.Imagem.Arquivo = FuncExpandirMacrosPasta(s.Texto("Imagem.Arquivo"), FuncProjetoAberto()).replace(QLatin1Char('\\'), QLatin1Char('/'));
  s.Ler("Imagem.Ajustar", c.Imagem.Ajustar);
  s.Ler("Imagem.Ausente", c.Imagem.Ausente);
  s.Ler("Imagem.SomenteDados", c.Imagem.SomenteDados);

  TComponenteCodigoBarras& b = c.CodigoBarras;
  s.Ler("CodigoBarras.Padrao", b.Padrao);
  s.Ler("CodigoBarras.Conteudo", b.Conteudo);
  s.Ler("CodigoBarras.AlturaBarras", b.AlturaBarras);
  s.Ler("CodigoBarras.ProporBarras", b.ProporBarras);
  s.Ler("CodigoBarras.LeituraHumana", b.LeituraHumana);
  s.Ler("CodigoBarras.CorBG", b.CorBG, CorBranca);
  s.Ler("CodigoBarras.CorFG", b.CorFG);
  s.Ler("CodigoBarras.EAN14LeiHum", b.EAN14LeiHum);
  s.Ler("CodigoBarras.EAN14SpcSep", b.EAN14SpcSep);
  s.Ler("CodigoBarras.EAN14MskFmt", b.EAN14MskFmt);
  s.Ler("CodigoBarras.EAN14TrcHor", b.EAN14TrcHor);
  s.Ler("CodigoBarras.EAN14TrcVer", b.EAN14TrcVer);
  s.Ler("CodigoBarras.EAN14MarLat", b.EAN14MarLat);
}

void LerComponenteTarja(const Secao& s, TTarMag& t) {
  s.Ler("TarMagVis", t.TarMagVis, true);
  s.Ler("TarMagExb", t.TarMagExb);
  s.Ler("TarMagCoe", t.TarMagCoe);
  s.Ler("TarMagMac", t.TarMagMac);
  s.Ler("TarMagImp", t.TarMagImp);
  for (int n = 1; n <= 3; ++n) {
    TTarMagTrilha& tr = t.Trilhas[n];
    s.Ler(FuncChaveTarMag("Grv", n), tr.Grv);
    s.Ler(FuncChaveTarMag("Lmp", n), tr.Lmp);
    s.Ler(FuncChaveTarMag("Tpo", n), tr.Tpo);
    s.Ler(FuncChaveTarMag("Fmt", n), tr.Fmt);
    s.Ler(FuncChaveTarMag("Tam", n), tr.Tam);
    s.Ler(FuncChaveTarMag("Cpo", n), tr.Cpo);
    s.LerApostrofado(FuncChaveTarMag("Cnt", n), tr.Cnt);
  }
}

// The sections "Lado<s>Componente<k>" for k = 1..200: the file has no end
// marker but the first unnamed component, so every numbered section is
// looked at and the unnamed ones are skipped.
void LerComponentes(Leitura& l, int s, ProgressoLeitura* progresso) {
  TLado& lado = Projeto.Lados[s];
  lado.ComponenteFinal = 0;
  for (int k = 1; k <= MaxComponentesLado; ++k) {
    const Secao secao(l.ini, FuncSecaoComponente(s, k));
    if (secao.Texto("Nome").isEmpty()) continue;
    const int n = lado.ComponenteFinal + 1;
    TPropriedadesComponente& c = lado.Componentes[n] = TPropriedadesComponente{};
    LerComponenteGeral(secao, c);
    LerComponenteConteudo(secao, c);
    LerComponenteTexto(secao, c);
    LerComponenteImagemBarras(secao, c);
    LerComponenteTarja(secao, c.TarMag);
    ProcRegrasLegadasComponente(l.ini, secao.Nome(), Projeto.Produto.Versao, lado, n, c);
    // Counted at once: the picture paths of later components expand the
    // project folder only while a project is open (a front with components).
    lado.ComponenteFinal = n;
    if (progresso) ProcProgressoPercentual(++progresso->lidos, progresso->total);
  }
}

void LerLado(Leitura& l, int s, ProgressoLeitura* progresso) {
  TLado& lado = Projeto.Lados[s];
  const Secao g(l.ini, FuncSecaoLado(s));
  g.LerMedida("CabPagX", lado.CabPagX);
  g.LerMedida("CabPagY", lado.CabPagY);
  g.Ler("CabPagImp", lado.CabPagImp);
  g.Ler("CabPagTxt", lado.CabPagTxt);
  g.Ler("CabPagRot", lado.CabPagRot);
  g.Ler("CabPagFonNom", lado.CabPagFonNom);
  g.Ler("CabPagFonTam", lado.CabPagFonTam);
  g.Ler("CabPagFonNeg", lado.CabPagFonNeg);
  g.Ler("CabPagFonIta", lado.CabPagFonIta);
  g.Ler("CabPagFonSub", lado.CabPagFonSub);
  g.Ler("CabPagFonRis", lado.CabPagFonRis);
  g.Ler("CabPagFonCor", lado.CabPagFonCor);
  g.Ler("Orientacao", lado.Orientacao);
  LerComponentes(l, s, progresso);
}

void LerSenhaEOpcoes(const Secao& g) {
  TProjeto& p = Projeto;
  const QString senha = g.Texto("SenPrjTxt");
  p.SenPrjTxt = senha.isEmpty() || FuncEhHashSenha(senha) ? senha : FuncDecodificarTexto(senha, p.CriadoEm);
  g.Ler("SenPrjAtv", p.SenPrjAtv);
  g.Ler("SenPrjAbr", p.SenPrjAbr);
  g.Ler("SenPrjEdt", p.SenPrjEdt);
  g.Ler("SenPrjAlt", p.SenPrjAlt);
  g.Ler("MsgImgAus", p.MsgImgAus);
  g.Ler("BanDadEsp", p.BanDadEsp);
  g.Ler("BanDadUso", p.BanDadUso);
  g.Ler("NaoAssDir", p.NaoAssDir);
  g.Ler("DigVarAbrir", p.DigVarAbrir);
  g.Ler("DepoisAbrirCamPas", p.DepoisAbrirCamPas);
  g.Ler("DepoisAbrirCtlSmc", p.DepoisAbrirCtlSmc);
  g.Ler("RenovarAuto", p.RenovarAuto);
  g.Ler("DetPrjExb", p.DetPrjExb);
  g.Ler("DetPrjTxt", p.DetPrjTxt);
}

void LerMacrosEAtualizacoes(Leitura& l) {
  TProjeto& p = Projeto;
  for (int m = 1; m <= MaxMacPrd; ++m) {
    const Secao s(l.ini, FuncSecaoMacPrd(m));
    TMacPrd& macro = p.MacPrd[m] = TMacPrd{};
    s.Ler("Nom", macro.Nom);
    macro.Fim = l.Contagem(s, "Fim", MaxPassosMacro);
    for (int i = 1; i <= macro.Fim; ++i) {
      s.Ler(FuncChaveDef(i), macro.Def[i]);
      s.Ler(FuncChaveArg(i), macro.Arg[i]);
    }
    ProcRegrasLegadasMacro(macro);
  }
  for (int n = 1; n <= 2; ++n) {
    const Secao s(l.ini, FuncSecaoAtuDad(n));
    s.Ler("AtuDadExe", p.AtuDadExe[n]);
    p.AtuDadSql[n] = FuncIniParaLinhas(s.Texto("AtuDadSql"));
  }
}

void LerCampo(Leitura& l, const Secao& s, TPropriedadesCampo& c) {
  s.Ler("Nome", c.Nome);
  s.Ler("CopiarDe", c.CopiarDe);
  s.Ler("Preenchido", c.Preenchido);
  s.Ler("Ordem", c.Ordem);
  s.Ler("OrdemBak", c.OrdemBak);
  s.Ler("Posicao", c.Posicao);
  s.Ler("Tamanho", c.Tamanho);
  s.Ler("ExeFunEdc", c.ExeFunEdc);
  TEdicaoConteudo& e = c.Edicao;
  s.Ler("Edicao.ConteudoInicial", e.ConteudoInicial);
  e.FuncaoFinal = l.Contagem(s, "Edicao.FuncaoFinal", MaxFuncoesEdicao);
  TCampoImagem& im = c.Imagem;
  s.Ler("Imagem.Captura", im.Captura);
  s.Ler("Imagem.AutoCrop", im.AutoCrop);
  s.Ler("Imagem.Tipo", im.Tipo);
  s.Ler("Imagem.Tamanho", im.Tamanho);
  s.Ler("Imagem.LarAlt", im.LarAlt);
  s.Ler("Imagem.AlturaMin", im.AlturaMin);
  s.Ler("Imagem.SimetriaTipo", im.SimetriaTipo);
  s.Ler("Imagem.SimetriaLargura", im.SimetriaLargura);
  s.Ler("Imagem.SimetriaAltura", im.SimetriaAltura);
  s.Ler("Imagem.Metodo", im.Metodo);
  s.Ler("NaoEdtVaz", e.NaoEdtVaz);
  s.Ler("NaoEdtZer", e.NaoEdtZer);
  s.Ler("CorDisOpc", c.CorDisOpc);
  s.LerMedida("CorDisFat", c.CorDisFat);
  s.Ler("NaoVldTab", c.NaoVldTab);
  s.Ler("DigGrvExe", c.DigGrvExe);
  s.Ler("DigGrvVaz", c.DigGrvVaz);
  s.Ler("DigGrvNum", c.DigGrvNum);
  s.Ler("DigGrvRed", c.DigGrvRed);
  s.Ler("DigGrvOrd", c.DigGrvOrd);
  s.Ler("DigGrvFmt", c.DigGrvFmt);
  s.Ler("DigGrvTam", c.DigGrvTam);
  for (int j = 1; j <= e.FuncaoFinal; ++j) {
    TFuncaoEdicao& f = e.Funcoes[j];
    s.Ler(FuncChaveFuncao(j) + "TipoFuncao", f.TipoFuncao);
    for (int k = 1; k <= MaxParametrosFuncao; ++k) {
      const QString chave = FuncChaveFuncaoParametro(j, k);
      s.Ler(chave + "Texto", f.Parametros[k].Texto);
      s.Ler(chave + "Index", f.Parametros[k].Index);
    }
  }
}

}  // namespace

void ProcLerVarPrj(const IniFile& ini) {
  Leitura l(ini);
  LerVarPrj(l);
}

void ProcLerVarTexto(const IniFile& ini) {
  Leitura l(ini);
  LerVarTexto(l);
}

void ProcLerCoresPersonalizadas(const IniFile& ini) { LerCores(Secao(ini, QStringLiteral("Geral"))); }

void ProcLerProjeto(const IniFile& ini, ProgressoLeitura* progresso) {
  TProjeto& p = Projeto;
  Leitura l(ini);
  const Secao& g = l.geral;
  g.Ler("Produto.Versao", p.Produto.Versao, QStringLiteral("1.0.00"));
  p.CriadoEm = g.Texto("CriadoEm").remove(QLatin1Char(' '));
  g.Ler("GrupoProj", p.GrupoProj);
  g.Ler("CpoUniExe", p.CpoUniExe);
  g.Ler("CpoUniNom1", p.CpoUniNom1);
  g.Ler("CpoUniNom2", p.CpoUniNom2);
  g.Ler("CpoUniNom3", p.CpoUniNom3);
  LerVarTexto(l);
  LerCores(g);

  g.Ler("TravarComponentes.Todos", p.TravarComponentes.Todos);
  g.Ler("PreenchidoExe", p.PreenchidoExe);
  g.Ler("ExibirPastas", p.ExibirPastas);
  g.Ler("ForcarPastas", p.ForcarPastas);
  g.Ler("TraduzPastas", p.TraduzPastas);
  g.Ler("AcionarMfrSmtCrd", p.AcionarMfrSmtCrd);
  g.Ler("AcionarMfrCarCrt", p.AcionarMfrCarCrt);
  g.Ler("AcionarMfrRejCrt", p.AcionarMfrRejCrt);
  g.Ler("AcionarMfrGrvCpo", p.AcionarMfrGrvCpo);
  g.Ler("AcionarMfrGrvCon", p.AcionarMfrGrvCon);
  LerMfr(l);

  LerImpressao(g);
  LerConexao(g);
  LerVarPrj(l);

  LerMarcasCorte(g);
  ProcLerEstiloPapel(p, ini, true, true);
  ProcNormalizarPapel();

  for (int s = 1; s <= MaxLados; ++s) LerLado(l, s, progresso);
  ProcRegrasLegadasCabecalho(ini, p);

  LerSenhaEOpcoes(g);
  LerMacrosEAtualizacoes(l);
}

void ProcLerCamposDados(const IniFile& ini) {
  TProjeto& p = Projeto;
  Leitura l(ini);
  const Secao& g = l.geral;
  g.Ler("Estilo", p.Estilo);
  g.Ler("Separador", p.Separador);
  g.Ler("Delimitador", p.Delimitador);
  p.CampoFinal = l.Contagem(g, "CampoFinal", MaxCampos);
  for (int n = 1; n <= p.CampoFinal; ++n) {
    const Secao s(ini, FuncSecaoCampo(n));
    TPropriedadesCampo& c = p.Campos[n] = TPropriedadesCampo{};
    LerCampo(l, s, c);
    ProcRegrasLegadasCampo(ini, s.Nome(), p.Estilo, c);
  }
}
