// The project file writer: sections and keys in the order of the format's
// tables, each key left out when it holds the value the reader assumes for
// an absent key. The document is built whole in memory and saved at once.
#include <QFileInfo>

#include <algorithm>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/projeto/Componente.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Ferramentas.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/comum/Processamento.h"
#include "engine/comum/Progresso.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "platform/Protecao.h"

namespace {

constexpr qint32 CorBranca = 0xFFFFFF;
constexpr qint32 UmMilesimos = 1000;  // a factor of 1.0 in thousandths

// The document being written; the first length that does not fit the file
// is kept and ends the save.
struct Documento {
  IniFile& ini;
  QString erro;
};

// One section of the document. The method names tell when a key is written.
class Secao {
 public:
  Secao(Documento& doc, QString nome) : doc_(doc), nome_(std::move(nome)) {}

  void Sempre(const QString& chave, const QString& v) { doc_.ini.WriteString(nome_, chave, v); }
  void Sempre(const QString& chave, bool v) { doc_.ini.WriteBool(nome_, chave, v); }
  void Sempre(const QString& chave, qint32 v) { doc_.ini.WriteInteger(nome_, chave, v); }
  void Sempre(const QString& chave, quint8 v) { doc_.ini.WriteInteger(nome_, chave, v); }
  void SeVerdadeiro(const QString& chave, bool v) {
    if (v) Sempre(chave, true);
  }
  // "Not blank" (FuncTextoVazio does not hold).
  void SeNaoVazio(const QString& chave, const QString& v) {
    if (!FuncTextoVazio(v)) Sempre(chave, v);
  }
  void SeNaoVazioExato(const QString& chave, const QString& v) {
    if (!v.isEmpty()) Sempre(chave, v);
  }
  void Apostrofado(const QString& chave, const QString& v) {
    if (!FuncTextoVazio(v)) Sempre(chave, FuncApostrofar(v));
  }
  template <typename T>
  void SeAcimaDeZero(const QString& chave, T v) {
    if (v > 0) doc_.ini.WriteInteger(nome_, chave, qint32(v));
  }
  template <typename T>
  void SeDiferente(const QString& chave, T v, T padrao) {
    if (v != padrao) doc_.ini.WriteInteger(nome_, chave, qint32(v));
  }
  void SeDiferente64(const QString& chave, qint64 v, qint64 padrao) {
    if (v != padrao) doc_.ini.WriteInt64(nome_, chave, v);
  }

  // Lengths, compared in the thousandths that the file holds.
  void Medida(const QString& chave, double mm) {
    if (const auto m = Milesimos(chave, mm)) doc_.ini.WriteInteger(nome_, chave, *m);
  }
  void MedidaSeAcimaDeZero(const QString& chave, double mm) {
    if (const auto m = Milesimos(chave, mm); m && *m > 0) doc_.ini.WriteInteger(nome_, chave, *m);
  }
  void MedidaSeDiferente(const QString& chave, double mm, qint32 padrao = 0) {
    if (const auto m = Milesimos(chave, mm); m && *m != padrao) doc_.ini.WriteInteger(nome_, chave, *m);
  }

 private:
  std::optional<qint32> Milesimos(const QString& chave, double mm) {
    const std::optional<qint32> m = FuncMilesimosArquivo(mm);
    if (!m && doc_.erro.isEmpty())
      doc_.erro = QStringLiteral(
                      "MEDIDA FORA DO LIMITE DO ARQUIVO !\r\r[%1] %2 = %3 MM\r\r"
                      "O ARQUIVO GUARDA MEDIDAS DE ATÉ ±2.147.483,647 MM. O PROJETO NÃO FOI SALVO !")
                      .arg(nome_, chave, LocaleSistema().toString(mm, 'f', 3));
    return m;
  }

  Documento& doc_;
  QString nome_;
};

void GravarInicioGeral(Secao& g, const TProjeto& p) {
  g.Sempre("Produto.Versao", FuncVersaoArquivoProjeto());
  g.Sempre("CriadoEm", p.CriadoEm);
  g.Sempre("GrupoProj", p.GrupoProj);
  g.Sempre("EstiloProjetoMidia", p.EstiloProjetoMidia);
  g.Sempre("EstiloProjetoForma", p.EstiloProjetoForma);
  g.Sempre("EstiloProjetoLados", p.EstiloProjetoLados);
  g.Sempre("EstiloProjetoDados", p.EstiloProjetoDados);
  g.SeVerdadeiro("CpoUniExe", p.CpoUniExe);
  g.SeNaoVazio("CpoUniNom1", p.CpoUniNom1);
  g.SeNaoVazio("CpoUniNom2", p.CpoUniNom2);
  g.SeNaoVazio("CpoUniNom3", p.CpoUniNom3);
  const int linhas = std::clamp<int>(p.VarTxtQtd, 0, MaxVarTxt);
  g.SeAcimaDeZero("VarTxtQtd", linhas);
  for (int i = 0; i < linhas; ++i) g.SeNaoVazio(QStringLiteral("VarTxtLin%1").arg(i), p.VarTxtLin[i]);
  const qint32 cores[] = {p.Cor01, p.Cor02, p.Cor03, p.Cor04, p.Cor05, p.Cor06, p.Cor07, p.Cor08, p.Cor09, p.Cor10};
  for (int i = 0; i < 10; ++i)
    g.SeDiferente(QStringLiteral("Cor%1").arg(i + 1, 2, 10, QLatin1Char('0')), cores[i], CorBranca);
  g.SeVerdadeiro("TravarComponentes.Todos", p.TravarComponentes.Todos);
  g.SeVerdadeiro("PreenchidoExe", p.PreenchidoExe);
  g.SeVerdadeiro("ExibirPastas", p.ExibirPastas);
  g.SeVerdadeiro("ForcarPastas", p.ForcarPastas);
  g.SeVerdadeiro("TraduzPastas", p.TraduzPastas);
  g.SeVerdadeiro("AcionarMfrSmtCrd", p.AcionarMfrSmtCrd);
  g.SeVerdadeiro("AcionarMfrCarCrt", p.AcionarMfrCarCrt);
  g.SeVerdadeiro("AcionarMfrRejCrt", p.AcionarMfrRejCrt);
  g.SeVerdadeiro("AcionarMfrGrvCpo", p.AcionarMfrGrvCpo);
  g.SeVerdadeiro("AcionarMfrGrvCon", p.AcionarMfrGrvCon);
  g.SeNaoVazio("MfrCanLei", p.MfrCanLei);
  g.Sempre("MfrVelCom", p.MfrVelCom);
  g.SeNaoVazio("MfrLocCrd", p.MfrLocCrd);
  g.SeNaoVazio("MfrLocReg", p.MfrLocReg);
  g.SeNaoVazio("MfrCanImp", p.MfrCanImp);
  g.SeNaoVazio("MfrImpCom", p.MfrImpCom);
  g.SeAcimaDeZero("MfrMaxLog", p.MfrMaxLog);
  g.SeAcimaDeZero("MfrSegEje", p.MfrSegEje);
  g.SeVerdadeiro("MfrLogEnt", p.MfrLogEnt);
  g.SeAcimaDeZero("MfrCpoFim", std::clamp<int>(p.MfrCpoFim, 0, MaxMfrCpo));
}

void GravarSmartCard(Documento& doc, const TProjeto& p) {
  const int fim = std::clamp<int>(p.MfrCpoFim, 0, MaxMfrCpo);
  for (int n = 1; n <= fim; ++n) {
    const TMfrCpo& c = p.MfrCpo[n];
    Secao s(doc, QStringLiteral("MfrCpoDef%1").arg(n));
    s.SeNaoVazio("MfrCpoNom", c.MfrCpoNom);
    s.SeAcimaDeZero("MfrCpoBlc", c.MfrCpoBlc);
    s.SeAcimaDeZero("MfrCpoPos", c.MfrCpoPos);
    s.SeAcimaDeZero("MfrCpoTam", c.MfrCpoTam);
    s.SeAcimaDeZero("MfrCpoFmt", c.MfrCpoFmt);
    s.SeVerdadeiro("MfrCpoInv", c.MfrCpoInv);
    s.SeVerdadeiro("MfrCpoZer", c.MfrCpoZer);
    s.SeVerdadeiro("MfrCpoGrv", c.MfrCpoGrv);
    s.SeAcimaDeZero("MfrCpoTpo", c.MfrCpoTpo);
    s.SeAcimaDeZero("MfrCpoCmp", c.MfrCpoCmp);
    s.SeNaoVazio("MfrCpoCpo", c.MfrCpoCpo);
    s.SeNaoVazio("MfrCpoFix", c.MfrCpoFix);
  }
  // A block's fill matters only for a block that some field writes into.
  for (int b = 0; b <= 63; ++b) {
    bool usado = false;
    for (int n = 1; n <= fim && !usado; ++n) usado = p.MfrCpo[n].MfrCpoBlc == b;
    if (usado) Secao(doc, QStringLiteral("MfrBlcDef%1").arg(b)).SeAcimaDeZero("MfrBlcCmp", p.MfrBlc[b].MfrBlcCmp);
  }
  for (int n = 0; n <= 15; ++n) {
    const TMfrSet& t = p.MfrSet[n];
    Secao s(doc, QStringLiteral("MfrSetDef%1").arg(n));
    s.SeAcimaDeZero("MfrCndAcs", t.MfrCndAcs);
    s.SeVerdadeiro("MfrSetCnd", t.MfrSetCnd);
    s.SeVerdadeiro("MfrSetBL0", t.MfrSetBL0);
    s.SeVerdadeiro("MfrSetBL1", t.MfrSetBL1);
    s.SeVerdadeiro("MfrSetBL2", t.MfrSetBL2);
    s.SeNaoVazio("MfrSetCAA", t.MfrSetCAA);
    s.SeNaoVazio("MfrSetCBA", t.MfrSetCBA);
    s.SeNaoVazio("MfrSetCAN", t.MfrSetCAN);
    s.SeNaoVazio("MfrSetCBN", t.MfrSetCBN);
  }
}

void GravarImpressaoEDados(Secao& g, const TProjeto& p) {
  const TImprimir& im = p.Imprimir;
  g.SeVerdadeiro("Imprimir.ConfigUnico", im.ConfigUnico);
  g.SeVerdadeiro("Imprimir.DigVarImp", im.DigVarImp);
  g.SeVerdadeiro("Imprimir.ImpVerUlt", im.ImpVerUlt);
  g.SeVerdadeiro("Imprimir.SalvarVezes", im.SalvarVezes);
  g.SeVerdadeiro("Imprimir.SalvarPosicao", im.SalvarPosicao);
  g.SeVerdadeiro("Imprimir.LimparSelecao", im.LimparSelecao);
  g.SeVerdadeiro("Imprimir.VoltarJanImp", im.VoltarJanImp);
  g.SeVerdadeiro("Imprimir.MoverDispImp", im.MoverDispImp);
  g.SeAcimaDeZero("Imprimir.PrefPosMontar", im.PrefPosMontar);
  g.SeNaoVazio("Imprimir.PrefPosQuebra1", im.PrefPosQuebra1);
  g.SeNaoVazio("Imprimir.PrefPosQuebra2", im.PrefPosQuebra2);
  g.SeNaoVazio("Imprimir.PrefPosQuebra3", im.PrefPosQuebra3);
  g.SeNaoVazio("Imprimir.TextoSalto", FuncLinhasParaIni(im.TextoSalto));
  g.SeNaoVazio("SaltoPagCpo1", p.SaltoPagCpo1);
  g.SeNaoVazio("SaltoPagCpo2", p.SaltoPagCpo2);
  g.SeNaoVazio("SaltoPagCpo3", p.SaltoPagCpo3);
  g.SeNaoVazio("SalQbrFonNom", p.SalQbrFonNom);
  g.SeAcimaDeZero("SalQbrFonTam", p.SalQbrFonTam);
  g.SeVerdadeiro("SalQbrFonNeg", p.SalQbrFonNeg);
  g.SeVerdadeiro("SalQbrFonIta", p.SalQbrFonIta);
  g.SeVerdadeiro("SalQbrFonSub", p.SalQbrFonSub);
  g.SeVerdadeiro("SalQbrFonRis", p.SalQbrFonRis);
  g.SeDiferente("SalQbrFonCor", p.SalQbrFonCor, 0);
  g.SeDiferente("SalQbrCorFun", p.SalQbrCorFun, CorBranca);
  g.SeVerdadeiro("SalQbrImpPri", p.SalQbrImpPri);
  g.SeAcimaDeZero("Imprimir.ImprimirMetodo", im.ImprimirMetodo);
  g.SeAcimaDeZero("Imprimir.ImprimirVirar", im.ImprimirVirar);

  const TConexao& c = p.Conexao;
  g.SeNaoVazio("Conexao.BancoTabela", c.BancoTabela);
  g.SeVerdadeiro("Conexao.CfgOdbcAtv", c.CfgOdbcAtv);
  g.SeDiferente<quint8>("Conexao.CfgOdbcDrv", c.CfgOdbcDrv, 0);
  // A data file given on the command line connects this run only.
  const bool dadosLinhaComando = FuncParametroDadosInformado();
  g.SeVerdadeiro("Conexao.Conectar", c.Conectar && !dadosLinhaComando);
  g.SeVerdadeiro("Conexao.BancoConectar", c.BancoConectar && !dadosLinhaComando);
  g.SeVerdadeiro("CtlImpExe", p.CtlImpExe);
  g.SeVerdadeiro("CtlImpEst", p.CtlImpEst);
  g.SeNaoVazio("CtlImpCpo", p.CtlImpCpo);
  g.SeVerdadeiro("CtlGrpExe", p.CtlGrpExe);
  g.SeNaoVazio("CtlGrpCpo", p.CtlGrpCpo);
  g.SeVerdadeiro("Conexao.SuporteDBF", c.SuporteDBF);
  g.SeAcimaDeZero("Conexao.Crescente", c.Crescente);
  g.SeNaoVazio("Conexao.Selecao", c.Selecao);
  g.SeNaoVazio("Conexao.CampoDetalhes1", c.CampoDetalhes1);
  g.SeNaoVazio("Conexao.CampoDetalhes2", c.CampoDetalhes2);
  g.SeNaoVazio("Conexao.CampoDetalhes3", c.CampoDetalhes3);
  g.SeNaoVazio("Conexao.CampoDetalhes4", c.CampoDetalhes4);
  g.SeNaoVazio("Conexao.CampoPerfil", c.CampoPerfil);
  g.SeAcimaDeZero("Conexao.FiltroCampoVezes", c.FiltroCampoVezes);
  g.SeAcimaDeZero("Conexao.FiltroImagem", c.FiltroImagem);
  g.SeAcimaDeZero("Conexao.FiltroTrilhas", c.FiltroTrilhas);
  g.SeVerdadeiro("Conexao.FiltroCondicoesAtv", c.FiltroCondicoesAtv);
  g.SeNaoVazio("Conexao.FiltroCondicoesTxt", c.FiltroCondicoesTxt);
  g.SeNaoVazio("CampoCopy", p.CampoCopy);
  g.SeAcimaDeZero("QtdRegEdc", p.QtdRegEdc);
  g.SeVerdadeiro("VldImgAll", p.VldImgAll);
  g.Sempre("Estilo", p.Estilo);
  g.Sempre("Separador", p.Separador);
  g.Sempre("Delimitador", p.Delimitador);
  g.SeAcimaDeZero("CampoFinal", std::clamp<int>(p.CampoFinal, 0, MaxCampos));
}

// Every key of a data field is written; of its edit functions, every
// parameter that holds something, whatever the catalogue declares.
void GravarCampos(Documento& doc, const TProjeto& p) {
  const int fim = std::clamp<int>(p.CampoFinal, 0, MaxCampos);
  for (int n = 1; n <= fim; ++n) {
    const TPropriedadesCampo& c = p.Campos[n];
    const TEdicaoConteudo& e = c.Edicao;
    const TCampoImagem& im = c.Imagem;
    Secao s(doc, FuncSecaoCampo(n));
    s.Sempre("Nome", c.Nome);
    s.Sempre("CopiarDe", c.CopiarDe);
    s.Sempre("Preenchido", c.Preenchido);
    s.Sempre("Ordem", c.Ordem);
    s.Sempre("OrdemBak", c.OrdemBak);
    s.Sempre("Posicao", c.Posicao);
    s.Sempre("Tamanho", c.Tamanho);
    s.Sempre("ExeFunEdc", c.ExeFunEdc);
    s.Sempre("Edicao.ConteudoInicial", e.ConteudoInicial);
    const int funcoes = std::clamp<int>(e.FuncaoFinal, 0, MaxFuncoesEdicao);
    s.Sempre("Edicao.FuncaoFinal", qint32(funcoes));
    s.Sempre("Imagem.Captura", im.Captura);
    s.Sempre("Imagem.AutoCrop", im.AutoCrop);
    s.Sempre("Imagem.Tipo", im.Tipo);
    s.Sempre("Imagem.Tamanho", im.Tamanho);
    s.Sempre("Imagem.LarAlt", im.LarAlt);
    s.Sempre("Imagem.AlturaMin", im.AlturaMin);
    s.Sempre("Imagem.SimetriaTipo", im.SimetriaTipo);
    s.Sempre("Imagem.SimetriaLargura", im.SimetriaLargura);
    s.Sempre("Imagem.SimetriaAltura", im.SimetriaAltura);
    s.Sempre("Imagem.Metodo", im.Metodo);
    s.Sempre("NaoEdtVaz", e.NaoEdtVaz);
    s.Sempre("NaoEdtZer", e.NaoEdtZer);
    s.Sempre("CorDisOpc", c.CorDisOpc);
    s.Medida("CorDisFat", c.CorDisFat);
    s.Sempre("NaoVldTab", c.NaoVldTab);
    s.Sempre("DigGrvExe", c.DigGrvExe);
    s.Sempre("DigGrvVaz", c.DigGrvVaz);
    s.Sempre("DigGrvNum", c.DigGrvNum);
    s.Sempre("DigGrvRed", c.DigGrvRed);
    s.Sempre("DigGrvOrd", c.DigGrvOrd);
    s.Sempre("DigGrvFmt", c.DigGrvFmt);
    s.Sempre("DigGrvTam", c.DigGrvTam);
    for (int j = 1; j <= funcoes; ++j) {
      const TFuncaoEdicao& f = e.Funcoes[j];
      s.Sempre(FuncChaveFuncao(j) + "TipoFuncao", f.TipoFuncao);
      for (int k = 1; k <= MaxParametrosFuncao; ++k) {
        const QString chave = FuncChaveFuncaoParametro(j, k);
        s.SeNaoVazioExato(chave + "Texto", f.Parametros[k].Texto);
        s.SeDiferente(chave + "Index", f.Parametros[k].Index, 0);
      }
    }
  }
}

void GravarVarPrj(Documento& doc, Secao& g, const TProjeto& p) {
  const int fim = std::clamp<int>(p.VarPrjFinal, 0, MaxVarPrj);
  g.SeAcimaDeZero("VarPrjFinal", fim);
  for (int n = 1; n <= fim; ++n) {
    const TVarPrj& v = p.VarPrj[n];
    Secao s(doc, FuncSecaoVarPrj(n));
    s.Sempre("Nome", v.Nome);
    s.SeAcimaDeZero("TipoClasse", v.TipoClasse);
    s.SeAcimaDeZero("PrcsInicializacao", v.PrcsInicializacao);
    s.SeAcimaDeZero("PrcsIncremento", v.PrcsIncremento);
    s.SeAcimaDeZero("ExibirCaixa", v.ExibirCaixa);
    s.SeAcimaDeZero("DigitarIndividual", v.DigitarIndividual);
    s.SeVerdadeiro("DigitarAntesImprimir", v.DigitarAntesImprimir);
    s.SeAcimaDeZero("CmpCar", v.CmpCar);
    s.SeAcimaDeZero("CmpTam", v.CmpTam);
    s.SeAcimaDeZero("TamMin", v.TamMin);
    s.SeAcimaDeZero("TamMax", v.TamMax);
    s.SeVerdadeiro("TamDig", v.TamDig);
    s.SeNaoVazio("ConteudoInicio", v.ConteudoInicio);
    s.SeAcimaDeZero("ConteudoEstilo", v.ConteudoEstilo);
    s.SeDiferente64("ConteudoIncremento", v.ConteudoIncremento, 1);
    s.SeDiferente64("ConteudoLimite", v.ConteudoLimite, 0);
    s.SeDiferente("ConteudoReutilizar", v.ConteudoReutilizar, 1);
    s.SeAcimaDeZero("ConteudoLote", v.ConteudoLote);
    s.SeDiferente("ConteudoBloco", v.ConteudoBloco, 0);
    s.SeAcimaDeZero("DigitoVerificador", v.DigitoVerificador);
    s.SeAcimaDeZero("DigitoTratamento", v.DigitoTratamento);
    s.SeNaoVazio("TabelaItens", v.TabelaItens);
  }
}

void GravarPapel(Secao& g, const TPropriedadesPapel& pp) {
  g.Sempre("Papel.Papel", pp.Papel);
  g.Sempre("Papel.Carreiras.X", pp.Carreiras.X);
  g.Sempre("Papel.Carreiras.Y", pp.Carreiras.Y);
  g.Medida("Papel.TamanhoPapel.X", pp.TamanhoPapel.X);
  g.Medida("Papel.TamanhoPapel.Y", pp.TamanhoPapel.Y);
  g.Medida("Papel.TamanhoPerfil.X", pp.TamanhoPerfil.X);
  g.Medida("Papel.TamanhoPerfil.Y", pp.TamanhoPerfil.Y);
  g.Sempre("Papel.MargensPapelCalcular", pp.MargensPapelCalcular);
  g.Medida("Papel.MargensPapel.X", pp.MargensPapel.X);
  g.Medida("Papel.MargensPapel.Y", pp.MargensPapel.Y);
  g.Medida("Papel.MargensPerfil.X", pp.MargensPerfil.X);
  g.Medida("Papel.MargensPerfil.Y", pp.MargensPerfil.Y);
  g.Medida("Papel.MargemIncHor", pp.MargemIncHor);
  g.Medida("Papel.MargemIncVer", pp.MargemIncVer);
  g.Sempre("Papel.LadosMarcas", pp.LadosMarcas);
  g.Sempre("Papel.MrcCrtImpExt", pp.MrcCrtImpExt);
  g.Sempre("Papel.MrcCrtVerEst", pp.MrcCrtVerEst);
  g.Sempre("Papel.MrcCrtVerCor", pp.MrcCrtVerCor);
  g.Medida("Papel.MrcCrtVerGro", pp.MrcCrtVerGro);
  g.Medida("Papel.MrcCrtVerMar", pp.MrcCrtVerMar);
  g.Medida("Papel.MrcCrtVerSan", pp.MrcCrtVerSan);
  g.Medida("Papel.MrcCrtVerInc", pp.MrcCrtVerInc);
  g.Sempre("Papel.MrcCrtHorEst", pp.MrcCrtHorEst);
  g.Sempre("Papel.MrcCrtHorCor", pp.MrcCrtHorCor);
  g.Medida("Papel.MrcCrtHorGro", pp.MrcCrtHorGro);
  g.Medida("Papel.MrcCrtHorMar", pp.MrcCrtHorMar);
  g.Medida("Papel.MrcCrtHorSan", pp.MrcCrtHorSan);
  g.Medida("Papel.MrcCrtHorInc", pp.MrcCrtHorInc);
}

void GravarGeralComponente(Secao& s, const TPropriedadesComponente& c) {
  s.Sempre("Tipo", c.Tipo);
  s.Sempre("Nome", c.Nome);
  s.SeDiferente<quint8>("OcultarImpressao", c.OcultarImpressao, 0);
  s.SeVerdadeiro("OcultarCndAtv", c.OcultarCndAtv);
  s.SeNaoVazio("OcultarCndLst", c.OcultarCndLst);
  const TComponenteMoldura& m = c.Moldura;
  s.SeDiferente<quint8>("Moldura.Estilo", m.Estilo, 0);
  s.MedidaSeAcimaDeZero("Moldura.Largura", m.Largura);
  s.SeVerdadeiro("Moldura.Superior", m.Superior);
  s.SeVerdadeiro("Moldura.Inferior", m.Inferior);
  s.SeVerdadeiro("Moldura.Esquerda", m.Esquerda);
  s.SeVerdadeiro("Moldura.Direita", m.Direita);
  s.SeVerdadeiro("Moldura.DiagSup", m.DiagSup);
  s.SeVerdadeiro("Moldura.DiagInf", m.DiagInf);
  s.SeDiferente("Moldura.Cor", m.Cor, 0);
  s.SeNaoVazio("Moldura.Pintar", m.Pintar);
}

void GravarAlinhamento(Secao& s, const QString& eixo, const TComponenteAlinhaX& a) {
  s.Sempre(eixo + ".Componente", a.Componente);
  s.SeDiferente<quint8>(eixo + ".Estilo", a.Estilo, 0);
  s.SeDiferente<quint8>(eixo + ".Lado", a.Lado, 0);
  s.MedidaSeDiferente(eixo + ".Valor", a.Valor);
  s.MedidaSeDiferente(eixo + ".Somar", a.Somar);
}

void GravarRepeticao(Secao& s, const QString& eixo, const TComponenteRepete& r) {
  s.SeDiferente(eixo + ".Vezes", r.Vezes, 1);
  s.MedidaSeDiferente(eixo + ".Somar", r.Somar);
  s.SeNaoVazio(eixo + ".Componente", r.Componente);
}

void GravarDimensao(Secao& s, const QString& nome, const TComponenteDimensao& d) {
  s.MedidaSeAcimaDeZero(nome + ".Valor", d.Valor);
  s.MedidaSeDiferente(nome + ".Somar", d.Somar);
  s.MedidaSeDiferente(nome + ".Fator", d.Fator, UmMilesimos);
  s.SeDiferente<quint8>(nome + ".Estilo", d.Estilo, 0);
  s.SeNaoVazio(nome + ".Componente", d.Componente);
}

void GravarPosicionamento(Secao& s, const TPropriedadesComponente& c) {
  s.SeNaoVazio("ComponenteLimitador", c.ComponenteLimitador);
  s.SeVerdadeiro("TravarComponente.X", c.TravarComponente.X);
  s.SeVerdadeiro("TravarComponente.Y", c.TravarComponente.Y);
  s.SeVerdadeiro("TravarComponente.Largura", c.TravarComponente.Largura);
  s.SeVerdadeiro("TravarComponente.Altura", c.TravarComponente.Altura);
  GravarAlinhamento(s, "AlinhamentoX", c.AlinhamentoX);
  GravarAlinhamento(s, "AlinhamentoY", c.AlinhamentoY);
  GravarRepeticao(s, "RepeticaoX", c.RepeticaoX);
  GravarRepeticao(s, "RepeticaoY", c.RepeticaoY);
  GravarDimensao(s, "Largura", c.Largura);
  GravarDimensao(s, "Altura", c.Altura);
}

void GravarPreenchimentoEContorno(Secao& s, const TPropriedadesComponente& c, const TTipoComponente& tipo) {
  if (tipo.Preenchimento) {
    s.SeDiferente<quint8>("Cor.Estilo", c.Cor.Estilo, 0);
    s.SeDiferente("Cor.Cor", c.Cor.Cor, 0);
    s.SeNaoVazio("Cor.Pintar", c.Cor.Pintar);
  }
  if (tipo.Contorno) {
    const TComponenteContorno& k = c.Contorno;
    s.SeDiferente<quint8>("Contorno.Estilo", k.Estilo, 0);
    s.MedidaSeAcimaDeZero("Contorno.Largura", k.Largura);
    s.MedidaSeAcimaDeZero("Contorno.CurvaX", k.CurvaX);
    s.MedidaSeAcimaDeZero("Contorno.CurvaY", k.CurvaY);
    s.SeVerdadeiro("Contorno.CurvaXMaximo", k.CurvaXMaximo);
    s.SeVerdadeiro("Contorno.CurvaYMaximo", k.CurvaYMaximo);
    s.SeDiferente("Contorno.Cor", k.Cor, 0);
    s.SeNaoVazio("Contorno.Pintar", k.Pintar);
  }
}

void GravarFonte(Secao& s, const TComponenteFonte& f) {
  s.Sempre("Fonte.Nome", f.Nome);
  s.Sempre("Fonte.TamanhoInformado", f.TamanhoInformado);
  s.SeNaoVazio("Fonte.TamanhoComponente", f.TamanhoComponente);
  s.SeNaoVazio("Fonte.Origem", f.Origem);
  s.SeNaoVazio("Fonte.Pintar", f.Pintar);
  s.SeDiferente("Fonte.Cor", f.Cor, 0);
  s.SeVerdadeiro("Fonte.Negrito", f.Negrito);
  s.SeVerdadeiro("Fonte.Italico", f.Italico);
  s.SeVerdadeiro("Fonte.Sublinhado", f.Sublinhado);
  s.SeVerdadeiro("Fonte.Riscado", f.Riscado);
}

void GravarConteudo(Secao& s, const TPropriedadesComponente& c) {
  s.Sempre("TipoDados", c.TipoDados);
  s.SeNaoVazio("Campo", c.Campo);
  const TComponenteEfeitos& e = c.Efeitos;
  s.SeDiferente<quint8>("Efeitos.CopyMode", e.CopyMode, 0);
  s.SeAcimaDeZero("Efeitos.Metodo", e.Metodo);
  s.SeAcimaDeZero("Efeitos.Rotacao", e.Rotacao);
  s.SeAcimaDeZero("Efeitos.RotacaoMetodo", e.RotacaoMetodo);
  s.SeAcimaDeZero("Efeitos.Espelho", e.Espelho);
  s.SeVerdadeiro("Efeitos.Transparente", e.Transparente);
  s.SeDiferente("Efeitos.TransparenteCor", e.TransparenteCor, CorBranca);
  s.Apostrofado("ForMskTxt", c.ForMskTxt);
  s.SeNaoVazio("ForMskCmp", c.ForMskCmp);
  s.SeAcimaDeZero("ForMskTam", c.ForMskTam);
  s.SeNaoVazio("ForMskRem", c.ForMskRem);
  s.SeAcimaDeZero("ForMskDir", c.ForMskDir);
  s.SeVerdadeiro("ForMskNum", c.ForMskNum);
  s.SeVerdadeiro("ForMskDvc", c.ForMskDvc);
  s.SeAcimaDeZero("CodigoBarras.DigitoVerificador", c.CodigoBarras.DigitoVerificador);
  s.SeAcimaDeZero("CodigoBarras.DigitoTratamento", c.CodigoBarras.DigitoTratamento);
  s.SeVerdadeiro("SomenteNumeros", c.SomenteNumeros);
  s.SeVerdadeiro("LimparZerosEsq", c.LimparZerosEsq);
  s.SeVerdadeiro("LimparLinhas", c.LimparLinhas);
  s.SeVerdadeiro("LmpLinInt", c.LmpLinInt);
  s.SeAcimaDeZero("CodigoBarras.FormatarConteudo", c.CodigoBarras.FormatarConteudo);
  s.SeAcimaDeZero("CodigoBarras.FormatarTamanho", c.CodigoBarras.FormatarTamanho);
}

void GravarTexto(Secao& s, const TPropriedadesComponente& c) {
  s.Apostrofado("Texto", c.Texto);
  s.SeNaoVazio("TextoQuebra", c.TextoQuebra);
  s.SeNaoVazio("AbreviarNomes", c.AbreviarNomes);
  const TComponenteFonte& f = c.Fonte;
  s.SeAcimaDeZero("Fonte.Justificar", f.Justificar);
  s.SeVerdadeiro("Fonte.SimMet", f.SimMet);
  s.MedidaSeDiferente("Fonte.SimLar", f.SimLar, UmMilesimos);
  s.MedidaSeDiferente("Fonte.SimAlt", f.SimAlt);
  s.MedidaSeDiferente("Fonte.EspHor", f.EspHor);
  s.MedidaSeDiferente("Fonte.EspVer", f.EspVer);
  for (int n = 1; n <= 3; ++n) {
    const TMacFon& m = c.MacFon[n];
    s.SeVerdadeiro(FuncChaveMacFon("Exe", n), m.Exe);
    s.SeVerdadeiro(FuncChaveMacFon("Neg", n), m.Neg);
    s.SeVerdadeiro(FuncChaveMacFon("Ita", n), m.Ita);
    s.SeVerdadeiro(FuncChaveMacFon("Sub", n), m.Sub);
    s.SeVerdadeiro(FuncChaveMacFon("Ris", n), m.Ris);
  }
  for (int n = 1; n <= 3; ++n) s.SeDiferente(FuncChaveMacFon("Cor", n), c.MacFon[n].Cor, 0);
  for (int n = 1; n <= 3; ++n) {
    s.SeNaoVazioExato(FuncChaveMacFon("Ini", n), c.MacFon[n].Ini);
    s.SeNaoVazioExato(FuncChaveMacFon("Fim", n), c.MacFon[n].Fim);
  }
}

void GravarImagem(Secao& s, const TComponenteImagem& im) {
  s.Sempre("Imagem.Arquivo", FuncComprimirMacrosPasta(im.Arquivo, true));
  s.Sempre("Imagem.Ajustar", im.Ajustar);
  s.Sempre("Imagem.Ausente", im.Ausente);
  s.Sempre("Imagem.SomenteDados", im.SomenteDados);
}

void GravarCodigoBarras(Secao& s, const TComponenteCodigoBarras& b) {
  s.SeAcimaDeZero("CodigoBarras.Padrao", b.Padrao);
  s.SeNaoVazio("CodigoBarras.Conteudo", b.Conteudo);
  s.SeAcimaDeZero("CodigoBarras.AlturaBarras", b.AlturaBarras);
  s.SeAcimaDeZero("CodigoBarras.ProporBarras", b.ProporBarras);
  s.SeAcimaDeZero("CodigoBarras.LeituraHumana", b.LeituraHumana);
  s.SeDiferente("CodigoBarras.CorBG", b.CorBG, CorBranca);
  s.SeDiferente("CodigoBarras.CorFG", b.CorFG, 0);
  s.SeDiferente<quint8>("CodigoBarras.EAN14LeiHum", b.EAN14LeiHum, 0);
  s.SeDiferente("CodigoBarras.EAN14SpcSep", b.EAN14SpcSep, 0);
  s.SeNaoVazioExato("CodigoBarras.EAN14MskFmt", b.EAN14MskFmt);
  s.SeDiferente("CodigoBarras.EAN14TrcHor", b.EAN14TrcHor, 0);
  s.SeDiferente("CodigoBarras.EAN14TrcVer", b.EAN14TrcVer, 0);
  s.SeDiferente("CodigoBarras.EAN14MarLat", b.EAN14MarLat, 0);
}

void GravarTarja(Secao& s, const TTarMag& t) {
  if (!t.TarMagVis) s.Sempre("TarMagVis", false);
  s.SeAcimaDeZero("TarMagExb", t.TarMagExb);
  s.SeAcimaDeZero("TarMagCoe", t.TarMagCoe);
  s.SeAcimaDeZero("TarMagMac", t.TarMagMac);
  s.SeNaoVazio("TarMagImp", t.TarMagImp);
  for (int n = 1; n <= 3; ++n) {
    s.SeVerdadeiro(FuncChaveTarMag("Grv", n), t.Trilhas[n].Grv);
    s.SeVerdadeiro(FuncChaveTarMag("Lmp", n), t.Trilhas[n].Lmp);
  }
  for (int n = 1; n <= 3; ++n) s.Sempre(FuncChaveTarMag("Tpo", n), t.Trilhas[n].Tpo);
  for (int n = 1; n <= 3; ++n) {
    s.SeAcimaDeZero(FuncChaveTarMag("Fmt", n), t.Trilhas[n].Fmt);
    s.SeAcimaDeZero(FuncChaveTarMag("Tam", n), t.Trilhas[n].Tam);
  }
  for (int n = 1; n <= 3; ++n) s.SeNaoVazio(FuncChaveTarMag("Cpo", n), t.Trilhas[n].Cpo);
  for (int n = 1; n <= 3; ++n) s.Apostrofado(FuncChaveTarMag("Cnt", n), t.Trilhas[n].Cnt);
}

// The groups of keys of a component follow from its kind (engine/projeto/Componente.h).
void GravarComponente(Secao& s, const TPropriedadesComponente& c) {
  const TTipoComponente& tipo = FuncTipoComponente(c.Tipo);
  GravarGeralComponente(s, c);
  if (tipo.Posicionavel) GravarPosicionamento(s, c);
  GravarPreenchimentoEContorno(s, c, tipo);
  if (tipo.Fonte) GravarFonte(s, c.Fonte);
  if (tipo.Conteudo) GravarConteudo(s, c);
  if (c.Tipo == TipoComponenteTexto) GravarTexto(s, c);
  if (c.Tipo == TipoComponenteImagem) GravarImagem(s, c.Imagem);
  if (c.Tipo == TipoComponenteCodigoBarras) GravarCodigoBarras(s, c.CodigoBarras);
  if (c.Tipo == TipoComponenteTarjaMagnetica) GravarTarja(s, c.TarMag);
}

void GravarLados(Documento& doc, const TProjeto& p) {
  qint64 total = 0, feitos = 0;
  for (const TLado& lado : p.Lados) total += std::clamp<int>(lado.ComponenteFinal, 0, MaxComponentesLado);
  for (int l = 1; l <= MaxLados; ++l) {
    const TLado& lado = p.Lados[l];
    const int fim = std::clamp<int>(lado.ComponenteFinal, 0, MaxComponentesLado);
    if (fim == 0) continue;
    Secao s(doc, FuncSecaoLado(l));
    s.Medida("CabPagX", lado.CabPagX);
    s.Medida("CabPagY", lado.CabPagY);
    s.Sempre("CabPagImp", lado.CabPagImp);
    s.Sempre("CabPagTxt", lado.CabPagTxt);
    s.Sempre("CabPagRot", lado.CabPagRot);
    s.Sempre("CabPagFonNom", lado.CabPagFonNom);
    s.Sempre("CabPagFonTam", lado.CabPagFonTam);
    s.Sempre("CabPagFonNeg", lado.CabPagFonNeg);
    s.Sempre("CabPagFonIta", lado.CabPagFonIta);
    s.Sempre("CabPagFonSub", lado.CabPagFonSub);
    s.Sempre("CabPagFonRis", lado.CabPagFonRis);
    s.Sempre("CabPagFonCor", lado.CabPagFonCor);
    s.Sempre("Orientacao", lado.Orientacao);
    s.Sempre("ComponenteFinal", qint32(fim));
    for (int k = 1; k <= fim; ++k) {
      Secao sc(doc, FuncSecaoComponente(l, k));
      GravarComponente(sc, lado.Componentes[k]);
      ProcProgressoPercentual(++feitos, total);
    }
  }
}

void GravarFimGeral(Secao& g, const TProjeto& p, const QString& senha) {
  g.SeNaoVazio("SenPrjTxt", senha);
  g.SeVerdadeiro("SenPrjAtv", p.SenPrjAtv);
  g.SeVerdadeiro("SenPrjAbr", p.SenPrjAbr);
  g.SeVerdadeiro("SenPrjEdt", p.SenPrjEdt);
  g.SeVerdadeiro("SenPrjAlt", p.SenPrjAlt);
  g.SeVerdadeiro("MsgImgAus", p.MsgImgAus);
  g.SeVerdadeiro("BanDadEsp", p.BanDadEsp);
  g.SeVerdadeiro("BanDadUso", p.BanDadUso);
  g.SeVerdadeiro("NaoAssDir", p.NaoAssDir);
  g.SeVerdadeiro("DigVarAbrir", p.DigVarAbrir);
  g.SeVerdadeiro("DepoisAbrirCamPas", p.DepoisAbrirCamPas);
  g.SeVerdadeiro("DepoisAbrirCtlSmc", p.DepoisAbrirCtlSmc);
  g.SeVerdadeiro("RenovarAuto", p.RenovarAuto);
  g.SeVerdadeiro("DetPrjExb", p.DetPrjExb);
  g.SeNaoVazio("DetPrjTxt", p.DetPrjTxt);
}

void GravarMacrosEAtualizacoes(Documento& doc, const TProjeto& p) {
  for (int m = 1; m <= MaxMacPrd; ++m) {
    const TMacPrd& macro = p.MacPrd[m];
    const int fim = std::clamp<int>(macro.Fim, 0, MaxPassosMacro);
    if (fim == 0) continue;
    Secao s(doc, FuncSecaoMacPrd(m));
    s.Sempre("Nom", macro.Nom);
    s.Sempre("Fim", qint32(fim));
    for (int i = 1; i <= fim; ++i) {
      s.Sempre(FuncChaveDef(i), macro.Def[i]);
      s.SeNaoVazio(FuncChaveArg(i), macro.Arg[i]);
    }
  }
  for (int n = 1; n <= 2; ++n) {
    Secao s(doc, FuncSecaoAtuDad(n));
    s.SeVerdadeiro("AtuDadExe", p.AtuDadExe[n]);
    s.SeNaoVazio("AtuDadSql", FuncLinhasParaIni(p.AtuDadSql[n]));
  }
}

// The stored form of the password: a hash, made now when the record holds
// the clear text; empty when there is none. Nothing when hashing failed.
std::optional<QString> SenhaGravada(const QString& senha) {
  if (FuncTextoVazio(senha) || FuncEhHashSenha(senha)) return senha;
  const QString hash = FuncHashSenha(senha);
  if (hash.isEmpty()) return std::nullopt;
  return hash;
}

QString MensagemSenha() {
  return QStringLiteral("NÃO FOI POSSÍVEL PROTEGER A SENHA DO PROJETO !\r\rO PROJETO NÃO FOI SALVO !");
}

void Falhar(const QString& mensagem, QString* erro) {
  ProcErro(mensagem);
  if (erro) *erro = mensagem;
}

}  // namespace

bool FuncMontarDocumentoProjeto(IniFile& ini, QString* erro) {
  const TProjeto& p = Projeto;
  const std::optional<QString> senha = SenhaGravada(p.SenPrjTxt);
  if (!senha) {
    if (erro) *erro = MensagemSenha();
    return false;
  }
  Documento doc{ini, {}};
  Secao g(doc, QStringLiteral("Geral"));
  GravarInicioGeral(g, p);
  GravarSmartCard(doc, p);
  GravarImpressaoEDados(g, p);
  GravarCampos(doc, p);
  GravarVarPrj(doc, g, p);
  GravarPapel(g, p.Papel);
  GravarLados(doc, p);
  GravarFimGeral(g, p, *senha);
  GravarMacrosEAtualizacoes(doc, p);
  if (!doc.erro.isEmpty()) {
    if (erro) *erro = doc.erro;
    return false;
  }
  return true;
}

bool FuncGravarArquivoProjeto(const QString& arquivo, QString* erro) {
  if (FuncTextoVazio(arquivo)) {
    if (erro) *erro = QStringLiteral("NOME DO ARQUIVO DO PROJETO NÃO INFORMADO !");
    return false;
  }
  const QFileInfo info(arquivo);
  if (FuncArquivoSomenteLeitura(arquivo)) {
    Falhar(FuncMaiusculas(QStringLiteral("REMOVA ATRIBUTO \"SOMENTE LEITURA\" !\r\r%1").arg(arquivo)), erro);
    return false;
  }
  FuncSalvarIniProjeto(true);  // its own failures are told there and do not stop this save

  TProjeto& p = Projeto;
  const QString criadoAntes = p.CriadoEm;
  const QString senhaAntes = p.SenPrjTxt;
  if (!info.exists() || FuncTextoVazio(p.CriadoEm)) p.CriadoEm = FuncDataHoraAtual();
  // The record holds the hash that is written, so a second save rewrites it.
  const std::optional<QString> senha = SenhaGravada(p.SenPrjTxt);
  if (senha) p.SenPrjTxt = *senha;

  IniFile ini;
  QString mensagem;
  const bool ok = senha && FuncMontarDocumentoProjeto(ini, &mensagem) && ini.SaveAs(arquivo, &mensagem);
  if (!ok) {
    if (!senha) mensagem = MensagemSenha();
    p.CriadoEm = criadoAntes;
    p.SenPrjTxt = senhaAntes;
    Falhar(mensagem, erro);
    return false;
  }
  p.Produto.Versao = FuncVersaoArquivoProjeto();
  return true;
}
