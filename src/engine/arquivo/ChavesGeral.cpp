// The keys of [Geral].
#include "engine/arquivo/ChavesProjeto.h"
#include "engine/comum/EmbaralhamentoSenha.h"
#include "engine/projeto/Projeto.h"
#include "platform/Protecao.h"

namespace {

using enum FormaChave;
using enum GravacaoChave;
using Chave = ChaveProjeto<TProjeto>;

// All 24 bits set, so the value is white whichever end of the number holds red. It serves as the
// absent value of the ten Cor keys and of SalQbrCorFun.
constexpr int CorBranca = 0xFFFFFF;

// Gives a key its way into the record. The auto& parameter takes a const record as well as a
// mutable one, so one entry serves both writing and reading. The explicit auto& return matters:
// without it the lambda would return a copy, and a value read from the file would land in a
// temporary. The argument may be a path, as in Produto.Versao, but not an index held in a
// variable, because the lambda captures nothing.
#define MEMBRO(m) [](auto& r) -> auto& { return r.m; }

// The password is stored as a salted hash, never scrambled again. Older
// files hold a reversible scramble keyed by "CriadoEm" (read before it),
// which reads back as the clear password.
void RegraSenha(TProjeto& p) {
  // An empty password stays empty and a hash is left as it is; only other text is decoded, in
  // place. No hash is made here, so after an older file is read SenPrjTxt holds clear text.
  // CriadoEm must already have lost its spaces through its own rule in ChavesIdentificacao, as the
  // decoding uses it in that form.
  if (!p.SenPrjTxt.isEmpty() && !FuncEhHashSenha(p.SenPrjTxt))
    p.SenPrjTxt = FuncDecodificarTexto(p.SenPrjTxt, p.CriadoEm);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The order of its entries is the order of the keys in the file. The rule on CriadoEm
// removes every space, so "a b c" becomes "abc", and the old password scramble depends on that
// result. The four EstiloProjeto keys are written from here, but LidaAParte leaves their reading
// to the paper's reader; the empty braces only fill the place of the absent value.
const TabelaChaves<TProjeto>& ChavesIdentificacao() {
  static const TabelaChaves<TProjeto> t = {
      {"Produto.Versao", MEMBRO(Produto.Versao), Versao, Sempre, "1.0.00"},
      Chave("CriadoEm", MEMBRO(CriadoEm), Sempre).Regra([](TProjeto& p) { p.CriadoEm.remove(u' '); }),
      {"GrupoProj", MEMBRO(GrupoProj), Sempre},
      // Read with the paper, whose reader works out the absent values.
      {"EstiloProjetoMidia", MEMBRO(EstiloProjetoMidia), Sempre, {}, LidaAParte},
      {"EstiloProjetoForma", MEMBRO(EstiloProjetoForma), Sempre, {}, LidaAParte},
      {"EstiloProjetoLados", MEMBRO(EstiloProjetoLados), Sempre, {}, LidaAParte},
      {"EstiloProjetoDados", MEMBRO(EstiloProjetoDados), Sempre, {}, LidaAParte},
      {"CpoUniExe", MEMBRO(CpoUniExe), SeDiferente},
      {"CpoUniNom1", MEMBRO(CpoUniNom1), SeNaoVazio},
      {"CpoUniNom2", MEMBRO(CpoUniNom2), SeNaoVazio},
      {"CpoUniNom3", MEMBRO(CpoUniNom3), SeNaoVazio},
  };
  return t;
}

const TabelaChaves<TProjeto>& ChavesQtdVarTexto() {
  static const TabelaChaves<TProjeto> t = {
      Chave("VarTxtQtd", MEMBRO(VarTxtQtd), Contagem, SeAcimaDeZero).Maximo(MaxVarTxt),
  };
  return t;
}

// Lines are numbered from 0, unlike the functions, steps and commands of ChavesRegistros.cpp,
// which start at 1.
const TabelaChaves<TProjeto>& ChavesLinhaVarTexto(int i) {
  // The lambda runs once, on the first call, and builds the tables of all lines; later calls only
  // pick one. It captures nothing, so the result cannot depend on the index of that first call,
  // and the loop's own i hides the parameter.
  static const std::vector<TabelaChaves<TProjeto>> linhas = [] {
    std::vector<TabelaChaves<TProjeto>> v;
    // Each turn makes a table with a single entry. The accessor captures i by value because it
    // outlives the loop; a reference would dangle. For i = 7 the key is "VarTxtLin7" and the
    // member is VarTxtLin[7].
    for (int i = 0; i < MaxVarTxt; ++i)
      v.push_back({{QStringLiteral("VarTxtLin%1").arg(i), [i](auto& r) -> auto& { return r.VarTxtLin[i]; }, Valor,
                    SeNaoVazio}});
    return v;
  }();
  // The cast turns a negative index into a huge one, so at() throws for -1 just as it does for
  // MaxVarTxt.
  return linhas.at(size_t(i));
}

// A colour equal to white is left out and reads back as white, so a project with ten white colours
// writes none of these keys. SeAcimaDeZero would not do here: black is 0, would be left out too,
// and would come back as white.
const TabelaChaves<TProjeto>& ChavesCores() {
  static const TabelaChaves<TProjeto> t = {
      {"Cor01", MEMBRO(Cor01), SeDiferente, CorBranca}, {"Cor02", MEMBRO(Cor02), SeDiferente, CorBranca},
      {"Cor03", MEMBRO(Cor03), SeDiferente, CorBranca}, {"Cor04", MEMBRO(Cor04), SeDiferente, CorBranca},
      {"Cor05", MEMBRO(Cor05), SeDiferente, CorBranca}, {"Cor06", MEMBRO(Cor06), SeDiferente, CorBranca},
      {"Cor07", MEMBRO(Cor07), SeDiferente, CorBranca}, {"Cor08", MEMBRO(Cor08), SeDiferente, CorBranca},
      {"Cor09", MEMBRO(Cor09), SeDiferente, CorBranca}, {"Cor10", MEMBRO(Cor10), SeDiferente, CorBranca},
  };
  return t;
}

// MfrVelCom and MfrMaxLog both have an absent value other than 0 but treat a 0 differently.
// MfrVelCom is written every time, so its 0 is kept and 9600 applies just to files without the
// key. MfrMaxLog is left out at 0 and takes its absent value on reading. MfrCpoFim is a count and
// is bounded by MaxMfrCpo.
const TabelaChaves<TProjeto>& ChavesTravasECartao() {
  static const TabelaChaves<TProjeto> t = {
      {"TravarComponentes.Todos", MEMBRO(TravarComponentes.Todos), SeDiferente},
      {"PreenchidoExe", MEMBRO(PreenchidoExe), SeDiferente},
      {"ExibirPastas", MEMBRO(ExibirPastas), SeDiferente},
      {"ForcarPastas", MEMBRO(ForcarPastas), SeDiferente},
      {"TraduzPastas", MEMBRO(TraduzPastas), SeDiferente},
      {"AcionarMfrSmtCrd", MEMBRO(AcionarMfrSmtCrd), SeDiferente},
      {"AcionarMfrCarCrt", MEMBRO(AcionarMfrCarCrt), SeDiferente},
      {"AcionarMfrRejCrt", MEMBRO(AcionarMfrRejCrt), SeDiferente},
      {"AcionarMfrGrvCpo", MEMBRO(AcionarMfrGrvCpo), SeDiferente},
      {"AcionarMfrGrvCon", MEMBRO(AcionarMfrGrvCon), SeDiferente},
      {"MfrCanLei", MEMBRO(MfrCanLei), SeNaoVazio},
      {"MfrVelCom", MEMBRO(MfrVelCom), Sempre, 9600},
      {"MfrLocCrd", MEMBRO(MfrLocCrd), SeNaoVazio},
      {"MfrLocReg", MEMBRO(MfrLocReg), SeNaoVazio},
      {"MfrCanImp", MEMBRO(MfrCanImp), SeNaoVazio},
      {"MfrImpCom", MEMBRO(MfrImpCom), SeNaoVazio},
      {"MfrMaxLog", MEMBRO(MfrMaxLog), SeAcimaDeZero, 3},  // so a 0 reads back as 3
      {"MfrSegEje", MEMBRO(MfrSegEje), SeAcimaDeZero},
      {"MfrLogEnt", MEMBRO(MfrLogEnt), SeDiferente},
      Chave("MfrCpoFim", MEMBRO(MfrCpoFim), Contagem, SeAcimaDeZero).Maximo(MaxMfrCpo),
  };
  return t;
}

const TabelaChaves<TProjeto>& ChavesImpressaoEDados() {
  static const TabelaChaves<TProjeto> t = {
      {"Imprimir.ConfigUnico", MEMBRO(Imprimir.ConfigUnico), SeDiferente},
      {"Imprimir.DigVarImp", MEMBRO(Imprimir.DigVarImp), SeDiferente},
      {"Imprimir.ImpVerUlt", MEMBRO(Imprimir.ImpVerUlt), SeDiferente},
      {"Imprimir.SalvarVezes", MEMBRO(Imprimir.SalvarVezes), SeDiferente},
      {"Imprimir.SalvarPosicao", MEMBRO(Imprimir.SalvarPosicao), SeDiferente},
      {"Imprimir.LimparSelecao", MEMBRO(Imprimir.LimparSelecao), SeDiferente},
      {"Imprimir.VoltarJanImp", MEMBRO(Imprimir.VoltarJanImp), SeDiferente},
      {"Imprimir.MoverDispImp", MEMBRO(Imprimir.MoverDispImp), SeDiferente},
      {"Imprimir.PrefPosMontar", MEMBRO(Imprimir.PrefPosMontar), SeAcimaDeZero},
      {"Imprimir.PrefPosQuebra1", MEMBRO(Imprimir.PrefPosQuebra1), SeNaoVazio},
      {"Imprimir.PrefPosQuebra2", MEMBRO(Imprimir.PrefPosQuebra2), SeNaoVazio},
      {"Imprimir.PrefPosQuebra3", MEMBRO(Imprimir.PrefPosQuebra3), SeNaoVazio},
      {"Imprimir.TextoSalto", MEMBRO(Imprimir.TextoSalto), LinhasCrLf, SeNaoVazio},
      {"SaltoPagCpo1", MEMBRO(SaltoPagCpo1), SeNaoVazio},
      {"SaltoPagCpo2", MEMBRO(SaltoPagCpo2), SeNaoVazio},
      {"SaltoPagCpo3", MEMBRO(SaltoPagCpo3), SeNaoVazio},
      {"SalQbrFonNom", MEMBRO(SalQbrFonNom), SeNaoVazio, "Arial"},  // so a blank name reads back as Arial
      {"SalQbrFonTam", MEMBRO(SalQbrFonTam), SeAcimaDeZero, 10},     // and a 0 as 10
      {"SalQbrFonNeg", MEMBRO(SalQbrFonNeg), SeDiferente},
      {"SalQbrFonIta", MEMBRO(SalQbrFonIta), SeDiferente},
      {"SalQbrFonSub", MEMBRO(SalQbrFonSub), SeDiferente},
      {"SalQbrFonRis", MEMBRO(SalQbrFonRis), SeDiferente},
      {"SalQbrFonCor", MEMBRO(SalQbrFonCor), SeDiferente},
      {"SalQbrCorFun", MEMBRO(SalQbrCorFun), SeDiferente, CorBranca},
      {"SalQbrImpPri", MEMBRO(SalQbrImpPri), SeDiferente},
      {"Imprimir.ImprimirMetodo", MEMBRO(Imprimir.ImprimirMetodo), SeAcimaDeZero},
      {"Imprimir.ImprimirVirar", MEMBRO(Imprimir.ImprimirVirar), SeAcimaDeZero},
      // The data file that older projects kept here; the companion file
      // gives the one in use.
      {"Conexao.Arquivo", MEMBRO(Conexao.Arquivo), Nunca},
      {"Conexao.BancoTabela", MEMBRO(Conexao.BancoTabela), SeNaoVazio},
      {"Conexao.CfgOdbcAtv", MEMBRO(Conexao.CfgOdbcAtv), SeDiferente},
      {"Conexao.CfgOdbcDrv", MEMBRO(Conexao.CfgOdbcDrv), SeDiferente},
      {"Conexao.Conectar", MEMBRO(Conexao.Conectar), SeDiferente, false, SemDadosLinhaComando},
      {"Conexao.BancoConectar", MEMBRO(Conexao.BancoConectar), SeDiferente, false, SemDadosLinhaComando},
      {"CtlImpExe", MEMBRO(CtlImpExe), SeDiferente},
      {"CtlImpEst", MEMBRO(CtlImpEst), SeDiferente},
      {"CtlImpCpo", MEMBRO(CtlImpCpo), SeNaoVazio},
      {"CtlGrpExe", MEMBRO(CtlGrpExe), SeDiferente},
      {"CtlGrpCpo", MEMBRO(CtlGrpCpo), SeNaoVazio},
      {"Conexao.SuporteDBF", MEMBRO(Conexao.SuporteDBF), SeDiferente},
      {"Conexao.Crescente", MEMBRO(Conexao.Crescente), SeAcimaDeZero},
      {"Conexao.Selecao", MEMBRO(Conexao.Selecao), SeNaoVazio},
      {"Conexao.CampoDetalhes1", MEMBRO(Conexao.CampoDetalhes1), SeNaoVazio},
      {"Conexao.CampoDetalhes2", MEMBRO(Conexao.CampoDetalhes2), SeNaoVazio},
      {"Conexao.CampoDetalhes3", MEMBRO(Conexao.CampoDetalhes3), SeNaoVazio},
      {"Conexao.CampoDetalhes4", MEMBRO(Conexao.CampoDetalhes4), SeNaoVazio},
      {"Conexao.CampoPerfil", MEMBRO(Conexao.CampoPerfil), SeNaoVazio},
      {"Conexao.FiltroCampoVezes", MEMBRO(Conexao.FiltroCampoVezes), SeAcimaDeZero},
      {"Conexao.FiltroImagem", MEMBRO(Conexao.FiltroImagem), SeAcimaDeZero},
      {"Conexao.FiltroTrilhas", MEMBRO(Conexao.FiltroTrilhas), SeAcimaDeZero},
      {"Conexao.FiltroCondicoesAtv", MEMBRO(Conexao.FiltroCondicoesAtv), SeDiferente},
      {"Conexao.FiltroCondicoesTxt", MEMBRO(Conexao.FiltroCondicoesTxt), Linhas, SeNaoVazio},
      {"CampoCopy", MEMBRO(CampoCopy), SeNaoVazio},
      {"QtdRegEdc", MEMBRO(QtdRegEdc), SeAcimaDeZero},
      {"VldImgAll", MEMBRO(VldImgAll), SeDiferente},
  };
  return t;
}

// The first three keys are written whatever they hold, so a blank or zero choice is explicit in
// the file. CampoFinal is left out at 0 and is bounded by MaxCampos.
const TabelaChaves<TProjeto>& ChavesLeiauteDados() {
  static const TabelaChaves<TProjeto> t = {
      {"Estilo", MEMBRO(Estilo), Sempre},
      {"Separador", MEMBRO(Separador), Sempre},
      {"Delimitador", MEMBRO(Delimitador), Sempre},
      Chave("CampoFinal", MEMBRO(CampoFinal), Contagem, SeAcimaDeZero).Maximo(MaxCampos),
  };
  return t;
}

// Like the count of text lines, this one stands alone so that a reader can fetch it without the
// other keys. It is bounded by MaxVarPrj, and a project without variables writes nothing here.
const TabelaChaves<TProjeto>& ChavesQtdVarPrj() {
  static const TabelaChaves<TProjeto> t = {
      Chave("VarPrjFinal", MEMBRO(VarPrjFinal), Contagem, SeAcimaDeZero).Maximo(MaxVarPrj),
  };
  return t;
}

// Every key of the paper is written. The grid is read with the paper
// (ProcLerEstiloPapel), which reads paper models too; the name and the cut
// marks come from the project file alone.
const TabelaChaves<TPropriedadesPapel>& ChavesPapel() {
  // The record is the paper itself, not the project, so the member paths lack the "Papel." that
  // the key names carry. The entries marked LidaAParte are used for writing only; going through
  // this table does not fill them on reading. For the two line styles a written 0 stays 0, and
  // just a missing key gives 5. Lengths take the form Medida, while counts, styles and colours are
  // held plainly, so a new length needs that form too.
  static const TabelaChaves<TPropriedadesPapel> t = {
      {"Papel.Papel", MEMBRO(Papel), Sempre},
      {"Papel.Carreiras.X", MEMBRO(Carreiras.X), Sempre, {}, LidaAParte},
      {"Papel.Carreiras.Y", MEMBRO(Carreiras.Y), Sempre, {}, LidaAParte},
      {"Papel.TamanhoPapel.X", MEMBRO(TamanhoPapel.X), Medida, Sempre, {}, LidaAParte},
      {"Papel.TamanhoPapel.Y", MEMBRO(TamanhoPapel.Y), Medida, Sempre, {}, LidaAParte},
      {"Papel.TamanhoPerfil.X", MEMBRO(TamanhoPerfil.X), Medida, Sempre, {}, LidaAParte},
      {"Papel.TamanhoPerfil.Y", MEMBRO(TamanhoPerfil.Y), Medida, Sempre, {}, LidaAParte},
      {"Papel.MargensPapelCalcular", MEMBRO(MargensPapelCalcular), Sempre, {}, LidaAParte},
      {"Papel.MargensPapel.X", MEMBRO(MargensPapel.X), Medida, Sempre, {}, LidaAParte},
      {"Papel.MargensPapel.Y", MEMBRO(MargensPapel.Y), Medida, Sempre, {}, LidaAParte},
      {"Papel.MargensPerfil.X", MEMBRO(MargensPerfil.X), Medida, Sempre, {}, LidaAParte},
      {"Papel.MargensPerfil.Y", MEMBRO(MargensPerfil.Y), Medida, Sempre, {}, LidaAParte},
      {"Papel.MargemIncHor", MEMBRO(MargemIncHor), Medida, Sempre, {}, LidaAParte},
      {"Papel.MargemIncVer", MEMBRO(MargemIncVer), Medida, Sempre, {}, LidaAParte},
      {"Papel.LadosMarcas", MEMBRO(LadosMarcas), Sempre},
      {"Papel.MrcCrtImpExt", MEMBRO(MrcCrtImpExt), Sempre},
      {"Papel.MrcCrtVerEst", MEMBRO(MrcCrtVerEst), Sempre, 5},  // 5: no line
      {"Papel.MrcCrtVerCor", MEMBRO(MrcCrtVerCor), Sempre},
      {"Papel.MrcCrtVerGro", MEMBRO(MrcCrtVerGro), Medida, Sempre},
      {"Papel.MrcCrtVerMar", MEMBRO(MrcCrtVerMar), Medida, Sempre},
      {"Papel.MrcCrtVerSan", MEMBRO(MrcCrtVerSan), Medida, Sempre},
      {"Papel.MrcCrtVerInc", MEMBRO(MrcCrtVerInc), Medida, Sempre},
      {"Papel.MrcCrtHorEst", MEMBRO(MrcCrtHorEst), Sempre, 5},
      {"Papel.MrcCrtHorCor", MEMBRO(MrcCrtHorCor), Sempre},
      {"Papel.MrcCrtHorGro", MEMBRO(MrcCrtHorGro), Medida, Sempre},
      {"Papel.MrcCrtHorMar", MEMBRO(MrcCrtHorMar), Medida, Sempre},
      {"Papel.MrcCrtHorSan", MEMBRO(MrcCrtHorSan), Medida, Sempre},
      {"Papel.MrcCrtHorInc", MEMBRO(MrcCrtHorInc), Medida, Sempre},
  };
  return t;
}

// RegraSenha needs CriadoEm, so ChavesIdentificacao has to be read into the same project before
// this table. An empty password writes no SenPrjTxt, and the SenPrj switches after it are keys of
// their own, kept whether or not there is a password.
const TabelaChaves<TProjeto>& ChavesSenhaEOpcoes() {
  static const TabelaChaves<TProjeto> t = {
      Chave("SenPrjTxt", MEMBRO(SenPrjTxt), Senha, SeNaoVazio).Regra(RegraSenha),
      {"SenPrjAtv", MEMBRO(SenPrjAtv), SeDiferente},
      {"SenPrjAbr", MEMBRO(SenPrjAbr), SeDiferente},
      {"SenPrjEdt", MEMBRO(SenPrjEdt), SeDiferente},
      {"SenPrjAlt", MEMBRO(SenPrjAlt), SeDiferente},
      {"MsgImgAus", MEMBRO(MsgImgAus), SeDiferente},
      {"BanDadEsp", MEMBRO(BanDadEsp), SeDiferente},
      {"BanDadUso", MEMBRO(BanDadUso), SeDiferente},
      {"NaoAssDir", MEMBRO(NaoAssDir), SeDiferente},
      {"DigVarAbrir", MEMBRO(DigVarAbrir), SeDiferente},
      {"DepoisAbrirCamPas", MEMBRO(DepoisAbrirCamPas), SeDiferente},
      {"DepoisAbrirCtlSmc", MEMBRO(DepoisAbrirCtlSmc), SeDiferente},
      {"RenovarAuto", MEMBRO(RenovarAuto), SeDiferente},
      {"DetPrjExb", MEMBRO(DetPrjExb), SeDiferente},
      {"DetPrjTxt", MEMBRO(DetPrjTxt), SeNaoVazio},
  };
  return t;
}

#undef MEMBRO
