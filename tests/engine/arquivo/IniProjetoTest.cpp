// The companion settings file: the workstation's run state survives a write,
// a fresh project and a read; absent keys give their defaults; the file is
// updated in place; the connection keys stay out of command-line prints; and
// the database password is never stored as typed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <limits>
#include <optional>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "platform/Protecao.h"
#include "support/TestSupport.h"

namespace {

// Each test gets its own temporary folder, with the project folder and the key folder inside it,
// and starts with Cracha.vqp open. The engine works on the globals Projeto and InformacoesSistema,
// so whatever a test changes in them has to be undone in TearDown or it would reach the next test.
class IniProjeto : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    projeto_ = tmp_.path() + QStringLiteral("/Cartoes");
    // AbrirProjeto only builds a path, so the folder must exist on disk first: a save into a
    // folder that does not exist returns false.
    ASSERT_TRUE(QDir().mkpath(projeto_));
    // Keys live under the temporary folder, so sealing a password here does not depend on the key
    // of the user who runs the tests. Some tests later point this elsewhere to play another user.
    DefinirPastaChaves(tmp_.path() + QStringLiteral("/chaves"));
    ProcLimparLinhaComando();
    // The command-line mode decides which connection keys a save writes. The tests for "/C:IE2"
    // and "/C:PRC" replace it, so the others need a known mode to start from.
    ModoLinhaComando = QStringLiteral("/C:EDT");
    AbrirProjeto(QStringLiteral("Cracha.vqp"));
  }
  void TearDown() override {
    ProcZerarProjeto();
    InformacoesSistema.EditArqProjeto.clear();
    ProcLimparLinhaComando();
    DefinirPastaChaves(QString());
    // The hooks are emptied because GanchosDeImpressoraEStatus installs lambdas that hold a
    // reference to one of its local lists. Left in place, they would write to a dead object during
    // a later test.
    DefinirSelecaoImpressora({});
    DefinirStatusDadosIniProjeto({});
  }

  // What the project file gives: an open project with two data fields and two
  // variables, which keeps its counters.
  void AbrirProjeto(const QString& nome, const QString& grupo = QString()) {
    // Starting from a zeroed record makes a later read conclusive: what it finds in Projeto came
    // either from the file or from the few values set below.
    ProcZerarProjeto();
    InformacoesSistema.EditArqProjeto = projeto_ + QLatin1Char('/') + nome;
    Projeto.GrupoProj = grupo;
    // A save needs a component on side 1. With the count at 0 it returns false and writes nothing,
    // as NadaGravadoSemProjetoOuSemPasta checks.
    Projeto.Lados[1].ComponenteFinal = 1;
    Projeto.CampoFinal = 2;
    Projeto.Campos[1].Nome = QStringLiteral("NOME");
    Projeto.Campos[2].Nome = QStringLiteral("FOTO");
    Projeto.VarPrjFinal = 2;
    Projeto.VarPrj[1].Nome = QStringLiteral("Contador");
    Projeto.VarPrj[2].Nome = QStringLiteral("Lote");
    // With these two flags off, a save writes 1 for the copy counters and the position, and a read
    // leaves them alone. They have to be on for the round trip to bring the counters back.
    Projeto.Imprimir.SalvarVezes = true;
    Projeto.Imprimir.SalvarPosicao = true;
    // These four connection values act as fallbacks: a read that finds no such key in the
    // companion file keeps them. They differ from what PreencherEstado sets, so a test can tell a
    // kept value from one that was read.
    Projeto.Conexao.Arquivo = QStringLiteral("/dados/do-projeto.txt");
    Projeto.Conexao.BancoTabela = QStringLiteral("TABELA_PROJETO");
    Projeto.Conexao.CfgOdbcAtv = true;
    Projeto.Conexao.CfgOdbcDrv = 2;
  }

  // Fixed to the name of the project without a group. A test that opens another project or sets a
  // group must build its own path.
  QString Companheiro() const { return projeto_ + QStringLiteral("/Cracha.ini"); }
  // Parses the file from disk again on each call, so it shows what was really written and not what
  // is in memory. The marker text tells an absent key from a key with an empty value.
  QString Valor(const QString& chave, const QString& secao = QStringLiteral("Geral")) const {
    return IniFile(Companheiro()).ReadString(secao, chave, QStringLiteral("<ausente>"));
  }

  // The folder and its contents are deleted when the fixture object goes away, after TearDown has
  // run.
  QTemporaryDir tmp_;
  QString projeto_;
};

// Distinct, non-default values for every field the companion file keeps.
void PreencherEstado(TProjeto& p, const QString& pasta) {
  p.LadoAtual = 1;
  p.Conexao.Arquivo = pasta + QStringLiteral("/dados/lista.txt");
  p.Conexao.TextoAntes = pasta + QStringLiteral("/dados/antes.txt");
  p.Conexao.BancoNome = QStringLiteral("ALIAS_RH");
  p.Conexao.FiltrosDadosOpcao = QStringLiteral("Ativos");
  p.Conexao.LocTxt = pasta + QStringLiteral("/dados/escolhido.csv");
  p.Conexao.NavegaDados = QStringLiteral("0042 - Maria");
  p.Conexao.Capturar = QStringLiteral("FOTO");
  p.Conexao.Galeria = QStringLiteral("/srv/galeria");
  p.Conexao.ArqTxtLinIniEst = 1;
  p.Conexao.ArqTxtLinIniNum = 3;
  p.Conexao.ArqTxtLinFimEst = 2;
  p.Conexao.ArqTxtLinFimNum = 99;
  p.Conexao.CmdTxtAtv = true;
  p.Conexao.CmdTxtExe = QStringLiteral("/usr/bin/importar");
  p.Conexao.CmdTxtPar = QStringLiteral("-e %1");
  p.Conexao.InsOdbcAtv = true;
  p.Conexao.InsOdbcDrv = QStringLiteral("SQLite3");
  p.Conexao.InsOdbcArq = pasta + QStringLiteral("/odbc/drv.so");
  p.Conexao.InsOdbcSet = pasta + QStringLiteral("/odbc/setup.so");
  // AbrirProjeto sets this to true and an absent key keeps that value, so false comes back only if
  // the key was written and read.
  p.Conexao.CfgOdbcAtv = false;
  p.Conexao.CfgOdbcDrv = 3;
  p.Conexao.CfgOdbcArq = pasta + QStringLiteral("/banco.ini");
  p.Conexao.CfgOdbcSec = QStringLiteral("Banco");
  p.Conexao.CfgOdbcChv = QStringLiteral("Arquivo");
  // The path is cleaned before it is stored: "<tmp>/Cartoes/../fotos" becomes "<tmp>/fotos", which
  // lies in the parent of the project folder. The file then holds it as "[PA]/fotos", and the read
  // gives back the same text.
  p.Conexao.ImagensDadosPasta = QDir::cleanPath(pasta + QStringLiteral("/../fotos"));
  p.Conexao.BancoTabela = QStringLiteral("FUNCIONARIOS");
  p.Conexao.BancoUsuario = QStringLiteral("operador");
  p.Conexao.BancoSenha = QStringLiteral("s3nh@ Forte");
  // False is chosen because an absent key reads as true; a key missing from the file would show up
  // as a difference. ExibirCfgImpAposImp and the Interfaces flag of field 2 follow the same
  // reasoning.
  p.Conexao.BancoLogin = false;
  p.Conexao.BancoSqlEstilo = 2;
  // The caret separates the lines of a multi-line text, in memory as in the file, so this value is
  // written unchanged.
  p.Conexao.BancoSqlComandoInf = QStringLiteral("SELECT *^FROM FUNCIONARIOS");
  for (int n = 1; n <= 9; ++n) p.Localizar.Anterior[n] = QStringLiteral("busca %1").arg(n);
  p.Localizar.LocCampo = QStringLiteral("NOME");
  p.Localizar.Conteudo = QStringLiteral("Silva");
  p.Localizar.Comparar = 3;
  p.Localizar.CaseSens = true;
  p.Imprimir.PaginasImps = 1234;
  p.Imprimir.NomeImpressora = QStringLiteral("Evolis Primacy");
  p.Imprimir.VezesPerfil = 4;
  p.Imprimir.VezesFolhas = 5;
  p.Imprimir.FolhaCheia = true;
  p.Imprimir.ExibirCfgImpAposImp = false;
  p.Imprimir.ExibirCfgImpAposFre = true;
  p.Imprimir.ExibirCfgImpAposVer = true;
  p.Imprimir.ExibirOpcImpAposImp = true;
  p.Imprimir.ExibirOpcImpAposFre = true;
  p.Imprimir.ExibirOpcImpAposVer = true;
  p.ComoImagem.Opcao = 1;
  p.ComoImagem.Pixels = 640;
  p.MPosAtual = 7;
  p.UltRegImp = QStringLiteral("0042");
  p.MfrPosReg = p.MfrLmpLei = p.MfrExbSts = p.MfrExbCtl = p.MfrLogAAA = p.MfrLogBBB = true;
  p.AvisoTrilha1 = p.EspacosVisiveis = p.EfeitosMetodoAviso = true;
  p.PastaImagensUsuario = pasta + QStringLiteral("/fixas");
  p.PastaEstDados = QString();  // read, never written
  p.OffPerLad = p.OffIncVar = p.TecEntImp = p.ExbLogCab = p.CopDrvPrn = true;
  p.ImpNumPos = p.ImpMldPos = p.ImpMldDrv = true;
  p.QuebraSpool = 50;
  p.PosDadosFun = 2;
  p.PosDadosAll = p.PosDadosDel = true;
  p.MoverFaixaFunIni = 1;
  p.MoverFaixaFunFim = 2;
  p.MoverFaixaLinIni = 10;
  p.MoverFaixaLotIni = 11;
  p.MoverFaixaLinFim = 12;
  p.MoverFaixaLotFim = 13;
  p.MoverFaixaQtdReg = 14;
  p.MoverFaixaTamLot = 15;
  p.MoverFaixaMovLot = true;
  p.MoverFaixaMskIni = QStringLiteral("A*");
  p.MoverFaixaMskFim = QStringLiteral("Z*");
  p.GerarRelIDX = 4;
  p.GerarRelCSV = true;
  p.AssTxtFonNom = QStringLiteral("Liberation Serif");
  p.AssTxtFonTam = 14;
  p.AssTxtFonCor = 255;
  p.AssTxtFonNeg = p.AssTxtFonIta = p.AssTxtFonSub = p.AssTxtFonRis = true;
  p.AssRotFonNom = QStringLiteral("DejaVu Sans");
  p.AssRotFonTam = 9;
  p.AssRotFonCor = 16711680;
  p.AssRotFonNeg = p.AssRotFonIta = p.AssRotFonSub = p.AssRotFonRis = true;
  p.AssBoxFunCor = 12632256;
  p.CpoLstTexto = QStringLiteral("NOME^CARGO^SETOR");
  p.CpoLstSeparador = QStringLiteral(";");
  p.CpoLstFormato1 = 1;
  p.CpoLstFormato2 = 2;
  p.CpoLstFormato3 = 3;
  p.CpoLstCalcular = true;
  p.ImpSpoLados = 2;
  p.ImpSpoPorta = QStringLiteral("LPT1");
  p.ImpSpoDados = pasta + QStringLiteral("/spool/dados.prn");
  p.ImpSpoMacro1 = pasta + QStringLiteral("/spool/m1.prn");
  p.ImpSpoMacro2 = pasta + QStringLiteral("/spool/m2.prn");
  TCampoImagem& im = p.Campos[2].Imagem;
  // The field name between angle brackets is part of the stored text. Only the project folder in
  // front of it turns into a macro, giving "[PP]/fotos/<NOME>.jpg" in the file.
  im.Arquivo = pasta + QStringLiteral("/fotos/<NOME>.jpg");
  im.Comando = QStringLiteral("/usr/bin/capturar");
  im.Parametros = QStringLiteral("--saida %1");
  im.Tratar = im.Abrir = im.Overlay = true;
  im.Interfaces = false;
  im.Rotacao = 3;
  p.Campos[1].Imagem.Interfaces = true;
  // The leading zeros matter: the content is kept as text, and a trip through a number would bring
  // back "128".
  p.VarPrj[1].ConteudoAtual = QStringLiteral("000128");
  p.VarPrj[2].ConteudoAtual = QStringLiteral("LOTE B");
}

// The companion file lies beside the project and takes the group's name when there is a usable
// one, else the project's. Only the last extension is replaced, so "Cracha.2024.vqp" gives
// "Cracha.2024.ini". A group holding "/" or "\" is ignored as if it were blank, and so is the text
// "<Não>".
TEST_F(IniProjeto, CaminhoDoArquivo) {
  const struct {
    const char* caso;
    QString projeto;
    QString grupo;
    QString esperado;
  } casos[] = {
      {"sem grupo", "Cracha.vqp", "", "Cracha.ini"},
      {"grupo <Não>", "Cracha.vqp", "<Não>", "Cracha.ini"},
      {"só o último ponto", "Cracha.2024.vqp", "", "Cracha.2024.ini"},
      {"sem extensão", "Cracha", "", "Cracha.ini"},
      {"grupo", "Cracha.vqp", "Turma", "Turma.ini"},
      // A group never names a file outside the project folder.
      {"grupo com pasta", "Cracha.vqp", "../../.config/alheio", "Cracha.ini"},
      {"grupo com barra invertida", "Cracha.vqp", "..\\alheio", "Cracha.ini"},
  };
  for (const auto& c : casos) {
    AbrirProjeto(c.projeto, c.grupo);
    EXPECT_EQ(FuncArquivoIniProjeto(), projeto_ + QLatin1Char('/') + c.esperado) << c.caso;
  }
  // Without an open project there is no companion file, and the result is an empty path instead of
  // a bare ".ini" name.
  InformacoesSistema.EditArqProjeto.clear();
  EXPECT_EQ(FuncArquivoIniProjeto(), QString());
}

// Checks the round trip in two halves: first the text of chosen keys on disk, then the record
// after a fresh open and a read. The first half is needed because a key misspelt in both writing
// and reading would still pass the second.
TEST_F(IniProjeto, EstadoSobreviveGravarZerarLer) {
  PreencherEstado(Projeto, projeto_);
  // A copy by value, taken before AbrirProjeto zeroes the global record further down.
  const TProjeto gravado = Projeto;
  ASSERT_TRUE(FuncSalvarIniProjeto(true));

  // The key names and their text in the file: paths with the project folder
  // and its parent as macros, booleans as 1/0.
  const struct {
    const char* chave;
    const char* texto;
  } linhas[] = {
      {"Conexao.Arquivo", "[PP]/dados/lista.txt"},
      {"Conexao.TextoAntes", "[PP]/dados/antes.txt"},
      {"Conexao.BancoNome", "ALIAS_RH"},
      {"Conexao.LocTxt", "[PP]/dados/escolhido.csv"},
      {"Conexao.ImagensDadosPasta", "[PA]/fotos"},
      {"Conexao.CfgOdbcDrv", "3"},
      {"Conexao.BancoLogin", "0"},
      {"Conexao.BancoSqlComandoInf", "SELECT *^FROM FUNCIONARIOS"},
      {"Localizar.Anterior9", "busca 9"},
      {"Localizar.CaseSens", "1"},
      {"Imprimir.NomeImpressora", "Evolis Primacy"},
      {"Imprimir.VezesFolhas", "5"},
      {"Imprimir.ExibirCfgImpAposImp", "0"},
      {"MPosAtual", "7"},
      {"PastaImagensUsuario", "[PP]/fixas"},
      {"AssTxtFonCor", "255"},
      {"AssRotFonCor", "16711680"},
      {"AssBoxFunCor", "12632256"},
      {"CpoLstTexto", "NOME^CARGO^SETOR"},
      {"ImpSpoMacro2", "[PP]/spool/m2.prn"},
  };
  for (const auto& l : linhas) EXPECT_EQ(Valor(QString::fromLatin1(l.chave)), QString::fromUtf8(l.texto)) << l.chave;
  EXPECT_EQ(Valor(QStringLiteral("PastaEstDados")), QStringLiteral("<ausente>"));
  EXPECT_EQ(Valor(QStringLiteral("Imagem.Arquivo"), QStringLiteral("Campo2")), QStringLiteral("[PP]/fotos/<NOME>.jpg"));
  EXPECT_EQ(Valor(QStringLiteral("Imagem.Rotacao"), QStringLiteral("Campo2")), QStringLiteral("3"));
  EXPECT_EQ(Valor(QStringLiteral("ConteudoAtual"), QStringLiteral("VarPrj1")), QStringLiteral("000128"));

  // The reopened project again has its own data file, table and ODBC settings, so the read must
  // also replace values that are not blank.
  AbrirProjeto(QStringLiteral("Cracha.vqp"));
  ProcLerIniProjeto();
  // Every field that the file keeps came back; compared whole, then a few by
  // name to show which one differs.
  EXPECT_EQ(Projeto.Conexao, gravado.Conexao);
  EXPECT_EQ(Projeto.Localizar, gravado.Localizar);
  EXPECT_EQ(Projeto.Imprimir, gravado.Imprimir);
  EXPECT_EQ(Projeto.Campos[2].Imagem, gravado.Campos[2].Imagem);
  EXPECT_EQ(Projeto.VarPrj[2].ConteudoAtual, QStringLiteral("LOTE B"));
  // The whole record can be equal because AbrirProjeto rebuilds the same names, counts and flags
  // as before the save, and the read supplies the rest. A member that PreencherEstado changes but
  // the file does not keep would fail here.
  EXPECT_TRUE(Projeto == gravado);
}

// A multi-line text that holds a line break of its own (a memo's CR LF, a
// lone CR) keeps its lines through the file, on one line of it: no line is
// joined to the next, and nothing after the break can pass for another key.
TEST_F(IniProjeto, TextosDeVariasLinhasComQuebraFicamNumaLinha) {
  PreencherEstado(Projeto, projeto_);
  // Three forms of line break are mixed on purpose: CR LF, a lone LF and a lone CR. Each must
  // become a single caret; if CR LF counted as two breaks, an empty line would appear after
  // "SELECT *" and the split below would give five parts instead of four.
  Projeto.Conexao.BancoSqlComandoInf = QStringLiteral("SELECT *\r\n-- todos\nFROM PESSOAS\rWHERE 1 = 1");
  // The second line looks like a key of the same section. Written with a raw break, it would stand
  // on a line of its own in the file and could be taken for the printer's name, which is why that
  // key is checked as well.
  Projeto.CpoLstTexto = QStringLiteral("NOME\r\nImprimir.NomeImpressora=Outra^CARGO");
  ASSERT_TRUE(FuncSalvarIniProjeto(true));
  EXPECT_EQ(Valor(QStringLiteral("Conexao.BancoSqlComandoInf")),
            QStringLiteral("SELECT *^-- todos^FROM PESSOAS^WHERE 1 = 1"));
  EXPECT_EQ(Valor(QStringLiteral("CpoLstTexto")), QStringLiteral("NOME^Imprimir.NomeImpressora=Outra^CARGO"));
  EXPECT_EQ(Valor(QStringLiteral("Imprimir.NomeImpressora")), QStringLiteral("Evolis Primacy"));

  AbrirProjeto(QStringLiteral("Cracha.vqp"));
  ProcLerIniProjeto();
  // The read does not turn the carets back into breaks, so code that needs the separate lines
  // splits the text at "^".
  EXPECT_EQ(Projeto.Conexao.BancoSqlComandoInf.split(u'^'),
            QStringList({"SELECT *", "-- todos", "FROM PESSOAS", "WHERE 1 = 1"}));
  EXPECT_EQ(Projeto.CpoLstTexto.split(u'^'), QStringList({"NOME", "Imprimir.NomeImpressora=Outra", "CARGO"}));
  EXPECT_EQ(Projeto.Imprimir.NomeImpressora, QStringLiteral("Evolis Primacy"));
}

TEST_F(IniProjeto, ChavesAusentesDaoOsPadroes) {
  // Values that a read must replace, or keep where the absent key keeps the
  // project file's value.
  Projeto.Conexao.BancoUsuario = QStringLiteral("antigo");
  // Each value set here is the opposite of, or at least different from, what an absent key gives.
  // A read that skipped the key would leave the old value and fail the check.
  Projeto.Conexao.BancoLogin = false;
  Projeto.AssTxtFonNom = QStringLiteral("x");
  Projeto.Campos[1].Imagem.Interfaces = false;
  Projeto.Campos[1].Imagem.Arquivo = QStringLiteral("x");
  Projeto.VarPrj[1].ConteudoAtual = QStringLiteral("9");
  Projeto.Imprimir.ExibirCfgImpAposImp = false;
  Projeto.MPosAtual = 3;
  // A missing file does not end the read early: the defaults still have to be applied, as they are
  // for a file that lacks the keys.
  ProcLerIniProjeto();  // no companion file

  EXPECT_EQ(Projeto.Conexao.Arquivo, QStringLiteral("/dados/do-projeto.txt"));
  // AbrirProjeto gives this member no value, yet it comes back with the project's data file:
  // without a key of its own it follows Conexao.Arquivo.
  EXPECT_EQ(Projeto.Conexao.TextoAntes, QStringLiteral("/dados/do-projeto.txt"));
  EXPECT_EQ(Projeto.Conexao.BancoTabela, QStringLiteral("TABELA_PROJETO"));
  // This flag and the driver number below it keep the project's values, while the user and login
  // above go back to their defaults. The two kinds of absent key must not be mixed up when a key
  // is added.
  EXPECT_TRUE(Projeto.Conexao.CfgOdbcAtv);
  EXPECT_EQ(Projeto.Conexao.CfgOdbcDrv, 2);
  EXPECT_EQ(Projeto.Conexao.BancoUsuario, QString());
  EXPECT_TRUE(Projeto.Conexao.BancoLogin);
  EXPECT_TRUE(Projeto.Imprimir.ExibirCfgImpAposImp);
  EXPECT_EQ(Projeto.AssTxtFonNom, QStringLiteral("Arial"));
  EXPECT_EQ(Projeto.AssTxtFonTam, 10);
  EXPECT_EQ(Projeto.AssRotFonNom, QStringLiteral("Arial"));
  EXPECT_EQ(Projeto.AssRotFonTam, 8);
  EXPECT_EQ(Projeto.AssBoxFunCor, 65535);
  // The 3 is replaced by 0 because SalvarPosicao is on. With the flag off, the read would have
  // left the 3 in place, as the next test shows.
  EXPECT_EQ(Projeto.MPosAtual, 0);
  EXPECT_TRUE(Projeto.Campos[1].Imagem.Interfaces);
  EXPECT_EQ(Projeto.Campos[1].Imagem.Arquivo, QString());
  EXPECT_EQ(Projeto.VarPrj[1].ConteudoAtual, QString());
  EXPECT_EQ(Projeto.LadoAtual, 1);
}

TEST_F(IniProjeto, ContadoresNaoGuardadosVoltamAUm) {
  Projeto.Imprimir.SalvarVezes = false;
  Projeto.Imprimir.SalvarPosicao = false;
  Projeto.Imprimir.VezesPerfil = 5;
  Projeto.Imprimir.VezesFolhas = 6;
  Projeto.MPosAtual = 9;
  // The values 5, 6 and 9 in memory must not reach the file; 1 is written in place of each, so the
  // next run starts from the first copy and the first position.
  ASSERT_TRUE(FuncSalvarIniProjeto(false));
  EXPECT_EQ(Valor(QStringLiteral("Imprimir.VezesPerfil")), QStringLiteral("1"));
  EXPECT_EQ(Valor(QStringLiteral("Imprimir.VezesFolhas")), QStringLiteral("1"));
  EXPECT_EQ(Valor(QStringLiteral("MPosAtual")), QStringLiteral("1"));

  // Nor are they read back while the project does not keep them.
  IniFile ini(Companheiro());
  // 7 and 8 are written behind the engine's back. They differ from the 1 that a save writes and
  // from the 2 and 3 set in memory below, so each check shows which source won.
  ini.WriteInteger(QStringLiteral("Geral"), QStringLiteral("Imprimir.VezesPerfil"), 7);
  ini.WriteInteger(QStringLiteral("Geral"), QStringLiteral("MPosAtual"), 8);
  ASSERT_TRUE(ini.UpdateFile());
  Projeto.Imprimir.VezesPerfil = 2;
  Projeto.MPosAtual = 3;
  ProcLerIniProjeto();
  EXPECT_EQ(Projeto.Imprimir.VezesPerfil, 2);
  EXPECT_EQ(Projeto.MPosAtual, 3);
  // The file is the same as for the read before; only the flags have changed, and now its 7 and 8
  // are taken.
  Projeto.Imprimir.SalvarVezes = Projeto.Imprimir.SalvarPosicao = true;
  ProcLerIniProjeto();
  EXPECT_EQ(Projeto.Imprimir.VezesPerfil, 7);
  EXPECT_EQ(Projeto.MPosAtual, 8);
}

TEST_F(IniProjeto, SomenteLeituraNaoGravaEAvisa) {
  ASSERT_TRUE(GravarArquivo(Companheiro(), "[Geral]\r\nImprimir.PaginasImps=1\r\n"));
  // Only the file loses its write permission, while the folder keeps its own. Replacing the file
  // through a rename would still be possible, so the save has to look at the mode of the file
  // itself to refuse.
  ASSERT_EQ(::chmod(QFile::encodeName(Companheiro()).constData(), 0444), 0);
  // Differs from the 1 in the file, so the final comparison of bytes would show even a partial
  // write.
  Projeto.Imprimir.PaginasImps = 50;
  RoteiroMensagens r;
  EXPECT_FALSE(FuncSalvarIniProjeto(true));
  ASSERT_EQ(r->caixas.size(), 1);
  EXPECT_EQ(r->caixas[0].titulo, QStringLiteral("Erro"));
  EXPECT_EQ(r->caixas[0].texto,
            QStringLiteral("REMOVA ATRIBUTO \"SOMENTE LEITURA\" !\r\r") + Companheiro());
  EXPECT_EQ(LerArquivo(Companheiro()), QByteArray("[Geral]\r\nImprimir.PaginasImps=1\r\n"));
}

TEST_F(IniProjeto, NadaGravadoSemProjetoOuSemPasta) {
  RoteiroMensagens r;
  Projeto.Lados[1].ComponenteFinal = 0;
  EXPECT_FALSE(FuncSalvarIniProjeto(true));
  // Brings the component count back to 1, so the missing folder is the only reason left for the
  // second save to fail.
  AbrirProjeto(QStringLiteral("Cracha.vqp"));
  InformacoesSistema.EditArqProjeto = tmp_.path() + QStringLiteral("/nao-existe/Cracha.vqp");
  EXPECT_FALSE(FuncSalvarIniProjeto(true));
  EXPECT_FALSE(QFileInfo::exists(Companheiro()));
  // Both refusals are silent, unlike the read-only file, which shows an error box. With no project
  // or no folder, the return value is the only sign the caller gets.
  EXPECT_TRUE(r->caixas.isEmpty());
}

TEST_F(IniProjeto, AtualizaNoLugarEMantemChavesDeOutros) {
  // The foreign key comes before a key that the save does write, and a section named after a
  // printer follows. This lets the test see both that unknown entries stay and that the order is
  // kept.
  ASSERT_TRUE(GravarArquivo(Companheiro(),
                            "[Geral]\r\nChaveDeOutro=x\r\nUltRegImp=velho\r\n"
                            "[Evolis Primacy]\r\nCbrFreEsq=1500\r\nCbrVerTop=-250\r\n"));
  Projeto.UltRegImp = QStringLiteral("0007");
  ASSERT_TRUE(FuncSalvarIniProjeto(true));
  EXPECT_EQ(Valor(QStringLiteral("ChaveDeOutro")), QStringLiteral("x"));
  EXPECT_EQ(Valor(QStringLiteral("UltRegImp")), QStringLiteral("0007"));
  EXPECT_EQ(Valor(QStringLiteral("CbrFreEsq"), QStringLiteral("Evolis Primacy")), QStringLiteral("1500"));
  EXPECT_EQ(Valor(QStringLiteral("CbrVerTop"), QStringLiteral("Evolis Primacy")), QStringLiteral("-250"));
  // Compares raw bytes because a lookup by key would not notice a moved line. The new value takes
  // the place of the old one on the third line, and keys the file did not have yet go after it.
  EXPECT_TRUE(LerArquivo(Companheiro()).startsWith("[Geral]\r\nChaveDeOutro=x\r\nUltRegImp=0007\r\n"));
}

// A command-line print connects to the data file given with "/A:", but the
// workstation's own data source must survive it.
TEST_F(IniProjeto, ImpressaoIE2NaoGravaConexao) {
  // Just two connection keys exist beforehand. The list collected below must hold these two and no
  // third, so both a removed key and an added one make the test fail.
  ASSERT_TRUE(GravarArquivo(Companheiro(), "[Geral]\r\nConexao.Arquivo=[PP]/estacao.txt\r\nConexao.BancoNome=RH\r\n"));
  ModoLinhaComando = QStringLiteral("/C:IE2");
  ParametroDados = QStringLiteral("/A:/tmp/lote.txt");
  // Fills the other connection fields too, so that a key which slipped through the filter would
  // have a value worth writing and would appear in the list.
  PreencherEstado(Projeto, projeto_);
  Projeto.Conexao.Arquivo = QStringLiteral("/tmp/lote.txt");
  ASSERT_TRUE(FuncSalvarIniProjeto(false));
  const IniFile ini(Companheiro());
  QStringList conexao;
  for (const QString& k : ini.ReadSection(QStringLiteral("Geral")))
    if (k.startsWith(QStringLiteral("Conexao."))) conexao << k;
  EXPECT_EQ(conexao, QStringList({QStringLiteral("Conexao.Arquivo"), QStringLiteral("Conexao.BancoNome")}));
  EXPECT_EQ(Valor(QStringLiteral("Conexao.Arquivo")), QStringLiteral("[PP]/estacao.txt"));
  // The mode holds back the connection keys alone: the page count and the content of the variables
  // are still saved, or printing from the command line would lose its counters.
  EXPECT_EQ(Valor(QStringLiteral("Imprimir.PaginasImps")), QStringLiteral("1234"));
  EXPECT_EQ(Valor(QStringLiteral("ConteudoAtual"), QStringLiteral("VarPrj1")), QStringLiteral("000128"));
}

// In this mode, with a data file given by "/A:", fewer keys are held back than for "/C:IE2": the
// data file, the earlier text file and the database name. The table and the chosen file are still
// written.
TEST_F(IniProjeto, ArquivoDaLinhaDeComandoNaoSubstituiOFonteDados) {
  ModoLinhaComando = QStringLiteral("/C:PRC");
  ParametroDados = QStringLiteral("/A:/tmp/lote.txt");
  PreencherEstado(Projeto, projeto_);
  ASSERT_TRUE(FuncSalvarIniProjeto(true));
  // There was no companion file before the save, so an absent key here means that the save left it
  // out.
  for (const char* k : {"Conexao.Arquivo", "Conexao.TextoAntes", "Conexao.BancoNome"})
    EXPECT_EQ(Valor(QString::fromLatin1(k)), QStringLiteral("<ausente>")) << k;
  EXPECT_EQ(Valor(QStringLiteral("Conexao.LocTxt")), QStringLiteral("[PP]/dados/escolhido.csv"));
  EXPECT_EQ(Valor(QStringLiteral("Conexao.BancoTabela")), QStringLiteral("FUNCIONARIOS"));
}

TEST_F(IniProjeto, SenhaNuncaGravadaComoDigitada) {
  const QString senha = QStringLiteral("Çhave-Secr3ta");
  Projeto.Conexao.BancoSenha = senha;
  ASSERT_TRUE(FuncSalvarIniProjeto(true));
  const QByteArray bytes = LerArquivo(Companheiro());
  // The plain ASCII tail is searched on its own because its bytes are the same in Windows-1252 and
  // UTF-8. Searching for the whole password in UTF-8 alone would miss it if the file held it in
  // the other encoding, since it starts with an accented letter.
  EXPECT_FALSE(bytes.contains("Secr3ta"));
  EXPECT_FALSE(bytes.contains(senha.toUtf8()));
  const QString guardada = Valor(QStringLiteral("Conexao.BancoSenha"));
  // The prefix marks a sealed value. A read relies on such a mark to tell it from a password that
  // an older file holds as plain text.
  EXPECT_TRUE(guardada.startsWith(QStringLiteral("sodium:"))) << guardada.toStdString();
  // Emptied first, so the password found after the read must have come from opening the sealed
  // text.
  Projeto.Conexao.BancoSenha.clear();
  ProcLerIniProjeto();
  EXPECT_EQ(Projeto.Conexao.BancoSenha, senha);
}

TEST_F(IniProjeto, SenhaAntigaLidaERegravadaProtegida) {
  ASSERT_TRUE(GravarArquivo(Companheiro(), "[Geral]\r\nConexao.BancoSenha=antiga123\r\n"));
  // A value without the mark of a sealed one is taken as the password itself, which keeps files of
  // older projects working.
  ProcLerIniProjeto();
  EXPECT_EQ(Projeto.Conexao.BancoSenha, QStringLiteral("antiga123"));
  // The next save converts the file without the user typing anything: the plain text is gone from
  // the bytes, and the key now holds a sealed value that opens to the same password.
  ASSERT_TRUE(FuncSalvarIniProjeto(true));
  EXPECT_FALSE(LerArquivo(Companheiro()).contains("antiga123"));
  EXPECT_TRUE(FuncSegredoProtegido(Valor(QStringLiteral("Conexao.BancoSenha"))));
  Projeto.Conexao.BancoSenha.clear();
  ProcLerIniProjeto();
  EXPECT_EQ(Projeto.Conexao.BancoSenha, QStringLiteral("antiga123"));
}

TEST_F(IniProjeto, SenhaDeOutroUsuarioLidaVaziaSemAviso) {
  Projeto.Conexao.BancoSenha = QStringLiteral("segredo");
  ASSERT_TRUE(FuncSalvarIniProjeto(true));
  // A different key folder plays the part of another user: the text sealed with the first folder's
  // key cannot be opened with what is found here.
  DefinirPastaChaves(tmp_.path() + QStringLiteral("/outro-usuario"));
  RoteiroMensagens r;
  // Any leftover must go: a seal that does not open gives an empty password, not the one that was
  // in memory, and shows no message.
  Projeto.Conexao.BancoSenha = QStringLiteral("x");
  ProcLerIniProjeto();
  EXPECT_EQ(Projeto.Conexao.BancoSenha, QString());
  EXPECT_TRUE(r->caixas.isEmpty());
}

// A sealed password that does not open here (another user's key, a lost key
// file) survives every write of this run unless the password is changed.
TEST_F(IniProjeto, SenhaQueNaoAbreFicaGuardada) {
  const QString chaves = tmp_.path() + QStringLiteral("/chaves");
  // An absent novaSenha means nobody touched the password in this run, while an empty string means
  // it was erased on purpose. Both leave the member empty at the time of the save, and only the
  // first may keep the old sealed text.
  struct {
    const char* caso;
    std::function<void()> perderChave;
    std::optional<QString> novaSenha;  // typed in this run, if any
  } const casos[] = {
      {"outro usuário", [&] { DefinirPastaChaves(tmp_.path() + QStringLiteral("/outro-usuario")); }, std::nullopt},
      {"chave perdida", [&] { QFile::remove(FuncArquivoChaveSecreta()); }, std::nullopt},
      {"trocada", [&] { DefinirPastaChaves(tmp_.path() + QStringLiteral("/outro-usuario")); }, QStringLiteral("nova")},
      {"apagada", [] {}, QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // An earlier case may have left the folder pointing at the other user, so each case seals its
    // password under the usual folder again.
    DefinirPastaChaves(chaves);
    Projeto.Conexao.BancoSenha = QStringLiteral("segredo");
    ASSERT_TRUE(FuncSalvarIniProjeto(true));
    const QString guardada = Valor(QStringLiteral("Conexao.BancoSenha"));
    c.perderChave();
    // For the first two cases the seal does not open and the member becomes empty. From here on,
    // the empty member alone no longer tells whether a password is stored.
    ProcLerIniProjeto();
    if (c.novaSenha) Projeto.Conexao.BancoSenha = *c.novaSenha;
    // Both kinds of save run, one after the other, because the first must not lose what the second
    // still needs to keep the sealed text.
    ASSERT_TRUE(FuncSalvarIniProjeto(true));
    ASSERT_TRUE(FuncSalvarIniProjeto(false));
    if (!c.novaSenha) {
      // The stored text must be identical, not merely present: it cannot be opened here, so it
      // could not be sealed again either.
      EXPECT_EQ(Valor(QStringLiteral("Conexao.BancoSenha")), guardada);
      // Back with the right key, the password opens again.
      DefinirPastaChaves(chaves);
      // When the key file was deleted there is no key to go back to, and the case ends with the
      // sealed text still in place.
      if (!QFile::exists(FuncArquivoChaveSecreta())) continue;
      ProcLerIniProjeto();
      EXPECT_EQ(Projeto.Conexao.BancoSenha, QStringLiteral("segredo"));
    } else {
      // A leftover that the read has to replace, also in the erased case, where the expected
      // password is empty.
      Projeto.Conexao.BancoSenha = QStringLiteral("x");
      ProcLerIniProjeto();
      EXPECT_EQ(Projeto.Conexao.BancoSenha, *c.novaSenha);
    }
  }
}

TEST_F(IniProjeto, ProjetosDoMesmoGrupoCompartilhamOArquivo) {
  // With a group set, the companion file takes the group's name, so "Frente.vqp" writes
  // "Turma.ini" and no "Frente.ini".
  AbrirProjeto(QStringLiteral("Frente.vqp"), QStringLiteral("Turma"));
  Projeto.Imprimir.PaginasImps = 33;
  ASSERT_TRUE(FuncSalvarIniProjeto(true));
  EXPECT_TRUE(QFileInfo::exists(projeto_ + QStringLiteral("/Turma.ini")));
  EXPECT_FALSE(QFileInfo::exists(projeto_ + QStringLiteral("/Frente.ini")));
  // Opening the second project zeroes the record, so the 33 pages it shows can only have come from
  // the shared file.
  AbrirProjeto(QStringLiteral("Verso.vqp"), QStringLiteral("Turma"));
  ProcLerIniProjeto();
  EXPECT_EQ(Projeto.Imprimir.PaginasImps, 33);
}

// The search history is written only where it has text; a history that was
// cleared must not come back from the keys of an earlier write.
TEST_F(IniProjeto, HistoricoDeBuscaEsvaziadoNaoVolta) {
  Projeto.Localizar.Anterior[1] = QStringLiteral("um");
  Projeto.Localizar.Anterior[2] = QStringLiteral("dois");
  ASSERT_TRUE(FuncSalvarIniProjeto(true));
  // Leaving an empty entry out of the save is not enough, because the file is updated in place and
  // the key of the first save would stay. The save has to remove it.
  Projeto.Localizar.Anterior[2].clear();
  ASSERT_TRUE(FuncSalvarIniProjeto(true));
  EXPECT_EQ(Valor(QStringLiteral("Localizar.Anterior2")), QStringLiteral("<ausente>"));
  EXPECT_EQ(Valor(QStringLiteral("Localizar.Anterior3")), QStringLiteral("<ausente>"));
  AbrirProjeto(QStringLiteral("Cracha.vqp"));
  ProcLerIniProjeto();
  EXPECT_EQ(Projeto.Localizar.Anterior[1], QStringLiteral("um"));
  EXPECT_EQ(Projeto.Localizar.Anterior[2], QString());
}

TEST_F(IniProjeto, CaminhosDoWindowsLidosComBarras) {
  // "SERVIDOR\SQL" is an alias of the user's settings: its name stays.
  ASSERT_TRUE(QDir().mkpath(tmp_.path() + QStringLiteral("/chaves")));
  ASSERT_TRUE(
      GravarArquivo(tmp_.path() + QStringLiteral("/chaves/Aliases.ini"), "[SERVIDOR\\SQL]\r\nDriver=QODBC\r\n"));
  ASSERT_TRUE(GravarArquivo(Companheiro(),
                            "[Geral]\r\nConexao.Arquivo=[PP]\\dados\\lista.txt\r\nConexao.BancoNome=SERVIDOR\\SQL\r\n"
                            "[Campo2]\r\nImagem.Arquivo=[PA]\\fotos\\x.jpg\r\n"));
  ProcLerIniProjeto();
  // "[PP]" expands to the project folder and "[PA]" to its parent, so the image of field 2 ends up
  // in "<tmp>/fotos" and not under the project.
  EXPECT_EQ(Projeto.Conexao.Arquivo, projeto_ + QStringLiteral("/dados/lista.txt"));
  EXPECT_EQ(Projeto.Conexao.BancoNome, QStringLiteral("SERVIDOR\\SQL"));  // an alias, not a path
  EXPECT_EQ(Projeto.Campos[2].Imagem.Arquivo, tmp_.path() + QStringLiteral("/fotos/x.jpg"));
}

// Every key of the companion file that holds a path, written with "\" as the
// Windows program writes it and with "/": the same path, separators and all.
TEST_F(IniProjeto, CadaChaveDeCaminhoLidaComAMesmaRegraDeSeparador) {
  // Each row pairs a key with a function that fetches the member it fills; the function looks at
  // the global record when called, so it sees the result of the latest read. A new key that holds
  // a path needs a row here. The database name counts as a path in this test because no alias of
  // that name is registered.
  const struct {
    const char* secao;
    const char* chave;
    std::function<QString()> lido;
  } chaves[] = {
      {"Geral", "Conexao.Arquivo", [] { return Projeto.Conexao.Arquivo; }},
      {"Geral", "Conexao.TextoAntes", [] { return Projeto.Conexao.TextoAntes; }},
      {"Geral", "Conexao.BancoNome", [] { return Projeto.Conexao.BancoNome; }},  // a folder of tables
      {"Geral", "Conexao.LocTxt", [] { return Projeto.Conexao.LocTxt; }},
      {"Geral", "Conexao.Galeria", [] { return Projeto.Conexao.Galeria; }},
      {"Geral", "Conexao.CmdTxtExe", [] { return Projeto.Conexao.CmdTxtExe; }},
      {"Geral", "Conexao.InsOdbcArq", [] { return Projeto.Conexao.InsOdbcArq; }},
      {"Geral", "Conexao.InsOdbcSet", [] { return Projeto.Conexao.InsOdbcSet; }},
      {"Geral", "Conexao.CfgOdbcArq", [] { return Projeto.Conexao.CfgOdbcArq; }},
      {"Geral", "Conexao.ImagensDadosPasta", [] { return Projeto.Conexao.ImagensDadosPasta; }},
      {"Geral", "PastaImagensUsuario", [] { return Projeto.PastaImagensUsuario; }},
      {"Geral", "PastaEstDados", [] { return Projeto.PastaEstDados; }},
      {"Geral", "ImpSpoDados", [] { return Projeto.ImpSpoDados; }},
      {"Geral", "ImpSpoMacro1", [] { return Projeto.ImpSpoMacro1; }},
      {"Geral", "ImpSpoMacro2", [] { return Projeto.ImpSpoMacro2; }},
      {"Campo2", "Imagem.Arquivo", [] { return Projeto.Campos[2].Imagem.Arquivo; }},
      {"Campo2", "Imagem.Comando", [] { return Projeto.Campos[2].Imagem.Comando; }},
      {"Campo2", "Imagem.Parametros", [] { return Projeto.Campos[2].Imagem.Parametros; }},
  };
  for (const char* separador : {"\\", "/"}) {
    for (const auto& c : chaves) {
      SCOPED_TRACE(std::string(c.chave) + " " + separador);
      const QString s = QString::fromLatin1(separador);
      // Builds a file with this one key. For the image of field 2 and "\" it holds section
      // "Campo2" and the value "[PP]\tabelas\dados".
      ASSERT_TRUE(GravarArquivo(
          Companheiro(), QStringLiteral("[%1]\r\n%2=[PP]%3tabelas%3dados\r\n").arg(c.secao, c.chave, s).toUtf8()));
      // Clears the value that the previous round left. Without it, a key that the "/" round failed
      // to read would still show the correct path from the "\" round.
      AbrirProjeto(QStringLiteral("Cracha.vqp"));
      ProcLerIniProjeto();
      EXPECT_EQ(c.lido(), projeto_ + QStringLiteral("/tabelas/dados"));
    }
  }
}

TEST_F(IniProjeto, GanchosDeImpressoraEStatus) {
  QStringList eventos;
  DefinirSelecaoImpressora([&](const QString& nome) { eventos << QStringLiteral("impressora:") + nome; });
  DefinirStatusDadosIniProjeto([&](const QString& palavra) { eventos << palavra; });
  Projeto.Imprimir.NomeImpressora = QStringLiteral("PDF");
  ASSERT_TRUE(FuncSalvarIniProjeto(true));
  ASSERT_TRUE(FuncSalvarIniProjeto(false));
  // Emptied so that the name passed to the printer hook must be the one read from the file.
  Projeto.Imprimir.NomeImpressora.clear();
  ProcLerIniProjeto();
  // The complete list is compared: each save reports one status word, the read selects the printer
  // once, and neither does the other's work.
  EXPECT_EQ(eventos, QStringList({QStringLiteral("Salvando"), QStringLiteral("Fechando"),
                                  QStringLiteral("impressora:PDF")}));
}

// Another instance of the project saved between this run's read and its
// save: the counters this run stepped are added to what the file holds then,
// and what it set is written as it was set.
TEST_F(IniProjeto, ContadoresSomamOsPassosAoQueOArquivoTemAgora) {
  Projeto.VarPrjFinal = 5;
  // Variables 1, 2, 3 and 5 are whole numbers, whose steps can be added up. Variable 4 keeps its
  // class, and its content is handled as text, which has no difference to add.
  Projeto.VarPrj[1].TipoClasse = Projeto.VarPrj[2].TipoClasse = Projeto.VarPrj[3].TipoClasse = TipoVarPrjInteiro;
  Projeto.VarPrj[5].TipoClasse = TipoVarPrjInteiro;
  ASSERT_TRUE(GravarArquivo(Companheiro(),
                            "[Geral]\r\nImprimir.PaginasImps=2\r\n[VarPrj1]\r\nConteudoAtual=100\r\n"
                            "[VarPrj2]\r\nConteudoAtual=7\r\n[VarPrj3]\r\nConteudoAtual=40\r\n"
                            "[VarPrj4]\r\nConteudoAtual=A\r\n[VarPrj5]\r\nConteudoAtual=\r\n"));
  // This read also fixes the starting point: the steps of this run are later measured from the
  // values found here.
  ProcLerIniProjeto();
  Projeto.Imprimir.PaginasImps += 90;                                   // printed here
  Projeto.VarPrj[1].ConteudoAtual = QStringLiteral("110");              // stepped here
  // The content is set through the procedure and not by assignment, which is what marks it as
  // typed. Taken as a step, going from 40 to 500 would be 460 more and, on top of the other
  // instance's 45, would give 505.
  ProcDefinirConteudoVarPrj(Projeto.VarPrj[3], QStringLiteral("500"));  // typed here
  Projeto.VarPrj[4].ConteudoAtual = QStringLiteral("C");                // a text stepped here
  Projeto.VarPrj[5].ConteudoAtual = QStringLiteral("3");                // stepped from blank
  // Meanwhile another instance printed 90 pages and stepped every counter.
  ASSERT_TRUE(GravarArquivo(Companheiro(),
                            "[Geral]\r\nImprimir.PaginasImps=92\r\n[VarPrj1]\r\nConteudoAtual=105\r\n"
                            "[VarPrj2]\r\nConteudoAtual=9\r\n[VarPrj3]\r\nConteudoAtual=45\r\n"
                            "[VarPrj4]\r\nConteudoAtual=B\r\n[VarPrj5]\r\nConteudoAtual=4\r\n"));
  ASSERT_TRUE(FuncSalvarIniProjeto(false));
  EXPECT_EQ(Valor(QStringLiteral("Imprimir.PaginasImps")), QStringLiteral("182"));
  // Variable 1 went from 100 to 110 here, so 10 is added to the 105 now in the file. Variable 2
  // was not stepped and takes the file's 9. The typed 500 and the text "C" replace what the file
  // has. Variable 5 started blank, which counts as 0, so its 3 is added to 4. The pages are 92
  // plus 90.
  const char* const esperados[] = {"115", "9", "500", "C", "7"};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(Valor(QStringLiteral("ConteudoAtual"), QStringLiteral("VarPrj%1").arg(n)),
              QLatin1String(esperados[n - 1]))
        << "VarPrj" << n;
    // The save also brings the results back into memory, so the record and the file agree and the
    // next steps start from the merged values.
    EXPECT_EQ(Projeto.VarPrj[n].ConteudoAtual, QLatin1String(esperados[n - 1])) << "VarPrj" << n << " in memory";
  }
  EXPECT_EQ(Projeto.Imprimir.PaginasImps, 182);
  // A second save counts only the steps after the first: none.
  ASSERT_TRUE(FuncSalvarIniProjeto(false));
  EXPECT_EQ(Valor(QStringLiteral("Imprimir.PaginasImps")), QStringLiteral("182"));
  EXPECT_EQ(Valor(QStringLiteral("ConteudoAtual"), QStringLiteral("VarPrj3")), QStringLiteral("500"));
}

// The pages printed are held in 64 bits: a count past 32 bits reads and
// saves as it is; one past 64 bits, or below 0, reads as the end of the
// range with a warning, never wrapped round.
TEST_F(IniProjeto, PaginasImpressasEm64Bits) {
  // The rows sit on both sides of each limit: the largest 32-bit value and the next one, the
  // largest 64-bit value and a number beyond it, and negatives of either size. Text that is not a
  // number reads as 0 without a warning.
  const struct {
    const char* guardado;
    qint64 lido;
    bool aviso;
  } casos[] = {
      {"2147483647", 2147483647, false},
      {"2147483648", Q_INT64_C(2147483648), false},
      {"9223372036854775807", std::numeric_limits<qint64>::max(), false},
      {"99999999999999999999", std::numeric_limits<qint64>::max(), true},
      {"-3", 0, true},
      {"-99999999999999999999", 0, true},
      {"muitas", 0, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.guardado);
    ASSERT_TRUE(GravarArquivo(Companheiro(), QByteArray("[Geral]\r\nImprimir.PaginasImps=") + c.guardado + "\r\n"));
    RoteiroMensagens r;
    // Starts a new opening, so the warning may be shown again for this row. The two reads that
    // follow belong to the same opening and must share a single box.
    ProcNovaLeituraIniProjeto();
    ProcLerIniProjeto();
    ProcLerIniProjeto();
    EXPECT_EQ(Projeto.Imprimir.PaginasImps, c.lido);
    ASSERT_EQ(r->caixas.size(), c.aviso ? 1 : 0) << "said once for both reads of an opening";
    if (c.aviso)
      EXPECT_TRUE(r->caixas[0].texto.contains(QStringLiteral("FORA DO LIMITE"))) << r->caixas[0].texto.toStdString();
    // A page more never wraps round.
    if (Projeto.Imprimir.PaginasImps < std::numeric_limits<qint64>::max()) ++Projeto.Imprimir.PaginasImps;
    ASSERT_TRUE(FuncSalvarIniProjeto(false));
    // The expected text is the value read plus one page, held at the limit: 2147483648 gives
    // 2147483649, "-3" was read as 0 and gives 1, and the largest value stays as it is. Lowering
    // it by one before adding keeps this expression from overflowing too.
    EXPECT_EQ(Valor(QStringLiteral("Imprimir.PaginasImps")),
              QString::number(std::min(c.lido, std::numeric_limits<qint64>::max() - 1) + 1));
  }
}

}  // namespace
