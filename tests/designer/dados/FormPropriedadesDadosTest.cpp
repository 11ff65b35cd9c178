// "Propriedades dos Dados" offscreen over a card whose data come from a text
// file: every page's controls reach the project, the data style decides the
// pages, a new separator reads the data again, the database password is
// typed masked and kept sealed in the companion file, and the field import
// creates fields from the header up to the limit. Pictures of the pages go
// to the build folder's "screenshots".
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "FormPropriedadesDadosTeste.h"
#include "designer/dados/FormPropriedadesDados.h"
#include "designer/dados/ImportarCamposDados.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RenovacaoDados.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "platform/Protecao.h"
#include "production/dados/InstalacaoDados.h"
#include "production/dados/ListasRegistros.h"
#include "support/TarefaTeste.h"
#include "support/TestSupport.h"

namespace {

// Each page's controls, set as a user would, reach their settings at the
// apply.
TEST_F(FormPropriedadesDadosTest, CadaPaginaGravaSuasChaves) {
  using J = TFormPropriedadesDados;
  const struct Caso {
    const char* pagina;
    std::function<void(J&)> definir;
    std::function<bool()> gravado;
  } casos[] = {
      {"Cone&xão Automática",
       [](J& j) {
         j.CheckBoxConexaoCmdTxtAtv->setChecked(true);
         j.EditConexaoCmdTxtExe->setText(" /usr/bin/true ");
         j.EditConexaoCmdTxtPar->setText("-e %1");
       },
       [] {
         return Projeto.Conexao.CmdTxtAtv && Projeto.Conexao.CmdTxtExe == "/usr/bin/true" &&
                Projeto.Conexao.CmdTxtPar == "-e %1";
       }},
      {"Arquivo de &Dados Texto",
       [](J& j) {
         j.ComboBoxArqTxtLinIniEst->setCurrentIndex(2);
         j.EditArqTxtLinIniNum->setText("1");
         j.ComboBoxArqTxtLinFimEst->setCurrentIndex(1);
         j.EditArqTxtLinFimNum->setText("x");
         j.ComboBoxDlmTexto->setEditText("'");
       },
       [] {
         const TConexao& c = Projeto.Conexao;
         // A number that is none is 0, which the data settings raise to line 1.
         return c.ArqTxtLinIniEst == 2 && c.ArqTxtLinIniNum == 1 && c.ArqTxtLinFimEst == 1 &&
                c.ArqTxtLinFimNum == 1 && Projeto.Delimitador == "'" && c.TextoAntes == c.Arquivo;
       }},
      {"&Barra de Navegação",
       [](J& j) {
         Escolher(j.ComboBoxConexaoCampoDetalhes[0], "NOME");
         j.RadioGroupConexaoCrescente->button(2)->setChecked(true);
         Escolher(j.ComboBoxCampoCopy, "NOME");
       },
       [] {
         return Projeto.Conexao.CampoDetalhes1 == "NOME" && Projeto.Conexao.CampoDetalhes2 == "<Não>" &&
                Projeto.Conexao.Crescente == 2 && Projeto.CampoCopy == "NOME";
       }},
      // The cap is kept in hundreds, as the file and the renewal hold it.
      {"&Registros na Edição", [](J& j) { j.RadioGroupQtdRegEdc->button(3)->setChecked(true); },
       [] { return Projeto.QtdRegEdc == 3; }},
      {"&Filtros de Dados",
       [](J& j) {
         j.CheckBoxFiltroCondicoesAtv->setChecked(true);
         j.MemoFiltroCondicoesTxt->setPlainText("  SE <NOME> = \"ANA\"  \n\n   \nOU <NOME> = \"BIA\"");
         j.CheckBoxCampoPreenchidoExecutar->setChecked(true);
         j.CheckListBoxCampoPreenchidoLista->item(0)->setCheckState(Qt::Checked);
         j.CheckBoxCpoUniExe->setChecked(true);
         Escolher(j.ComboBoxCpoUniNom[0], "NOME");
       },
       [] {
         return Projeto.Conexao.FiltroCondicoesAtv &&
                Projeto.Conexao.FiltroCondicoesTxt == "SE <NOME> = \"ANA\"^OU <NOME> = \"BIA\"" &&
                Projeto.PreenchidoExe && Projeto.Campos[1].Preenchido && Projeto.CpoUniExe &&
                Projeto.CpoUniNom1 == "NOME" && Projeto.CpoUniNom2 == "<Não>";
       }},
      {"Controle de &Impressão",
       [](J& j) {
         j.CheckBoxCtlImpExe->setChecked(true);
         j.CheckBoxCtlImpEst->setChecked(true);
         Escolher(j.ComboBoxCtlImpCpo, "NOME");
       },
       [] { return Projeto.CtlImpExe && Projeto.CtlImpEst && Projeto.CtlImpCpo == "NOME"; }},
      {"Controle de &Grupo",
       [](J& j) {
         j.CheckBoxCtlGrpExe->setChecked(true);
         Escolher(j.ComboBoxCtlGrpCpo, "NOME");
       },
       [] { return Projeto.CtlGrpExe && Projeto.CtlGrpCpo == "NOME"; }},
      {"&Preferências",
       [](J& j) {
         for (QCheckBox* c : {j.CheckBoxRenovarAuto, j.CheckBoxMsgImgAus, j.CheckBoxTraduzPastas,
                              j.CheckBoxForcarPastas, j.CheckBoxExibirPastas})
           c->setChecked(true);
       },
       [] {
         return Projeto.RenovarAuto && Projeto.MsgImgAus && Projeto.TraduzPastas && Projeto.ForcarPastas &&
                Projeto.ExibirPastas && !Projeto.BanDadEsp;
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.pagina);
    IrPara(caso.pagina);
    caso.definir(*janela);
    EXPECT_TRUE(janela->FuncAplicarPropriedadesDados());
    EXPECT_TRUE(caso.gravado());
  }
  EXPECT_EQ(Projeto.Delimitador, QStringLiteral("'"));  // a quote stays a delimiter through later fills
  EXPECT_EQ(Projeto.QtdRegEdc, 3);  // and the cap through the later pages' fills and applies
  EXPECT_TRUE(janela->RadioGroupQtdRegEdc->button(3)->isChecked());
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(" | ").toStdString();
  IrPara("&Filtros de Dados");
  Foto(QStringLiteral("propriedades-dados-filtros"));
}

// The database page and its neighbours for a database; the write-back tab
// writes its own tab's settings.
TEST_F(FormPropriedadesDadosTest, PaginasDoBancoGravamSuasChaves) {
  Projeto.EstiloProjetoDados = 2;
  janela->ProcAtualizarPropriedadesDados();
  IrPara("Banco de &Dados");
  Escolher(janela->ComboBoxConexaoBancoNome, " CADASTRO ");
  Escolher(janela->ComboBoxConexaoBancoTabela, "PESSOAS");
  janela->CheckBoxConexaoBancoLogin->setChecked(true);
  janela->EditConexaoBancoUsuario->setText("operador");
  ASSERT_TRUE(janela->FuncAplicarPropriedadesDados());
  EXPECT_EQ(Projeto.Conexao.BancoNome, QStringLiteral("CADASTRO"));
  EXPECT_EQ(Projeto.Conexao.BancoTabela, QStringLiteral("PESSOAS"));
  EXPECT_TRUE(Projeto.Conexao.BancoLogin);
  EXPECT_EQ(Projeto.Conexao.BancoUsuario, QStringLiteral("operador"));
  EXPECT_EQ(janela->MemoConexaoBancoSqlExecuta->toPlainText(), QStringLiteral("SELECT * FROM PESSOAS"));

  IrPara("Comando &SQL");
  janela->ComboBoxConexaoBancoSqlEstilo->setCurrentIndex(1);
  ASSERT_TRUE(janela->FuncAplicarPropriedadesDados());
  EXPECT_EQ(Projeto.Conexao.BancoSqlEstilo, 1);
  EXPECT_FALSE(janela->MemoConexaoBancoSqlComando->isReadOnly());
  janela->MemoConexaoBancoSqlComando->setPlainText("SELECT NOME\n  FROM PESSOAS  ");
  ASSERT_TRUE(janela->FuncAplicarPropriedadesDados());
  EXPECT_EQ(Projeto.Conexao.BancoSqlComandoInf, QStringLiteral("SELECT NOME^FROM PESSOAS"));

  IrPara("Atuali&zar Dados");
  janela->TabControlAtualizarDados->setCurrentIndex(1);
  janela->CheckBoxAtuDadExe->setChecked(true);
  janela->MemoAtuDadSql->setPlainText("UPDATE PESSOAS SET CARTAO = 1");
  ASSERT_TRUE(janela->FuncAplicarPropriedadesDados());
  EXPECT_FALSE(Projeto.AtuDadExe[1]);
  EXPECT_TRUE(Projeto.AtuDadExe[2]);
  EXPECT_EQ(Projeto.AtuDadSql[2], QStringLiteral("UPDATE PESSOAS SET CARTAO = 1"));

  // A driver name without its extension is refused and nothing is applied.
  IrPara("Cone&xão Automática");
  janela->CheckBoxInsOdbcAtv->setChecked(true);
  janela->EditInsOdbcDrv->setText("Driver Qualquer");
  janela->EditConexaoBancoUsuario->setText("outro");
  EXPECT_FALSE(janela->FuncAplicarPropriedadesDados());
  EXPECT_EQ(Projeto.Conexao.BancoUsuario, QStringLiteral("operador"));
  EXPECT_FALSE(Projeto.Conexao.InsOdbcAtv);
  EXPECT_EQ(mensagens.Textos(),
            QStringList({QStringLiteral("GUIA \"INSTALAR DRIVER ODBC\" !\r\r\"NOME DO DRIVER\" FALTA EXTENSÃO (*.XXX) !")}));
  IrPara("Banco de &Dados");
  Foto(QStringLiteral("propriedades-dados-banco"));
}

// The password is typed masked, never shown, and the companion file keeps it
// sealed: it reads back for this user and is not there as text.
TEST_F(FormPropriedadesDadosTest, SenhaMascaradaESelada) {
  const QString senha = QStringLiteral(" s3nh@ secreta");
  Projeto.EstiloProjetoDados = 2;
  Projeto.Conexao.BancoLogin = true;
  janela->ProcAtualizarPropriedadesDados();
  IrPara("Banco de &Dados");
  QLineEdit* edit = janela->EditConexaoBancoSenha;
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  ASSERT_TRUE(edit->isEnabled());
  edit->setFocus();
  QTest::keyClicks(edit, senha);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(Projeto.Conexao.BancoSenha, senha);
  EXPECT_NE(edit->displayText(), senha);
  EXPECT_FALSE(edit->displayText().contains(QStringLiteral("secreta")));

  ASSERT_TRUE(FuncSalvarIniProjeto(true));
  const QByteArray ini = LerArquivo(FuncArquivoIniProjeto());
  EXPECT_FALSE(ini.contains("secreta"));
  EXPECT_TRUE(ini.contains("Conexao.BancoSenha=sodium:"));
  Projeto.Conexao.BancoSenha.clear();
  ProcLerIniProjeto();
  EXPECT_EQ(Projeto.Conexao.BancoSenha, senha);
  // Filled again, the box holds it masked.
  janela->ProcAtualizarPropriedadesDados();
  EXPECT_NE(edit->displayText(), senha);
  // Without automatic login the password box is not offered.
  janela->CheckBoxConexaoBancoLogin->click();
  EXPECT_FALSE(edit->isEnabled());
  Foto(QStringLiteral("propriedades-dados-senha"));
}

// The pages shown follow the data style; fixed data leave only the
// preferences, which become the page shown.
TEST_F(FormPropriedadesDadosTest, PaginasSeguemEstiloDosDados) {
  const QStringList comuns = {"Cone&xão Automática", "&Barra de Navegação", "&Registros na Edição",
                              "&Filtros de Dados", "Controle de &Impressão", "Controle de &Grupo"};
  const struct {
    quint8 estilo;
    QStringList paginas;
    const char* foto;
  } casos[] = {
      {0, {"&Preferências"}, "propriedades-dados-fixos"},
      {1, QStringList{"Cone&xão Automática", "Arquivo de &Dados Texto"} + comuns.mid(1) + QStringList{"&Preferências"},
       "propriedades-dados-texto"},
      {2,
       QStringList{"Cone&xão Automática", "Banco de &Dados", "Comando &SQL", "Co&nsulta dos Dados"} + comuns.mid(1) +
           QStringList{"Atuali&zar Dados", "&Preferências"},
       "propriedades-dados-banco-paginas"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.estilo);
    IrPara("Arquivo de &Dados Texto");
    Projeto.EstiloProjetoDados = caso.estilo;
    janela->ProcAtualizarPropriedadesDados();
    EXPECT_EQ(PaginasVisiveis(), caso.paginas);
    const QString atual = janela->PageControlPropriedadesDados->tabText(janela->PageControlPropriedadesDados->currentIndex());
    if (caso.estilo == 0) {
      EXPECT_EQ(atual, QStringLiteral("&Preferências"));
    }
    if (caso.estilo == 2) {
      EXPECT_EQ(atual, QStringLiteral("Banco de &Dados"));
    }
    Foto(QString::fromUtf8(caso.foto));
  }
  // ODBC creation and driver installation only without native access.
  Projeto.Conexao.SuporteDBF = true;
  janela->ProcAtualizarPropriedadesDados();
  EXPECT_FALSE(janela->PageControlConexaoAutomatica->isTabVisible(1));
  EXPECT_FALSE(janela->PageControlConexaoAutomatica->isTabVisible(2));
}

// A new separator reads the data again: the record list follows it.
TEST_F(FormPropriedadesDadosTest, SeparadorRenovaDadosEListaDeRegistros) {
  GravarArquivo(dir.filePath("cadastro.txt"), "NOME,CPF\r\nANA,111\r\nBIA,222\r\n");
  ProcReiniciarDados();
  ProcRenovarDados(QString(), true);
  const TEntradasNavegacao antes = ListaNavegacao.Entradas;
  EXPECT_EQ(janela->PanelEstTexto->text(), QStringLiteral("COM NOMES DOS CAMPOS"));
  IrPara("Arquivo de &Dados Texto");
  janela->ComboBoxSepCampo->setFocus();
  janela->ComboBoxSepCampo->setCurrentIndex(janela->ComboBoxSepCampo->findText(","));
  emit janela->ComboBoxSepCampo->activated(janela->ComboBoxSepCampo->currentIndex());
  EXPECT_EQ(Projeto.Separador, QStringLiteral(","));
  EXPECT_NE(ListaNavegacao.Entradas, antes);
  EXPECT_TRUE(ListaNavegacao.Entradas.join(u'|').contains(QStringLiteral("ANA"))) << ListaNavegacao.Entradas.join(u'|').toStdString();
  EXPECT_TRUE(ListaNavegacao.Entradas.join(u'|').contains(QStringLiteral("BIA")));
  EXPECT_EQ(Projeto.RegistroDados.NomesColunas[2], QStringLiteral("CPF"));
  Foto(QStringLiteral("propriedades-dados-arquivo-texto"));
}

// The import makes fields of the header's columns that are not fields yet,
// up to the 200 fields a project holds; the rest are refused with a message.
TEST_F(FormPropriedadesDadosTest, ImportaCamposAteOLimite) {
  QByteArray cabecalho = "NOME";
  for (int i = 1; i <= 5; ++i) cabecalho += ";COL" + QByteArray::number(i);
  GravarArquivo(dir.filePath("cadastro.txt"), cabecalho + "\r\nANA;1;2;3;4;5\r\n");
  Projeto.Separador = QStringLiteral(";");
  for (int i = 2; i <= 198; ++i) Projeto.Campos[i].Nome = QStringLiteral("F%1").arg(i);
  Projeto.CampoFinal = 198;
  ProcReiniciarDados();
  ProcRenovarDados(QString(), true);
  ASSERT_EQ(FuncColunasImportaveis(), QStringList({"COL1", "COL2", "COL3", "COL4", "COL5"}));

  mensagens->Responder(BotaoMensagem::Nao);
  ImportarTudo(false);
  ActionImportarCamposDadosExecute();
  EXPECT_EQ(Projeto.CampoFinal, 198);

  mensagens->Responder(BotaoMensagem::Sim);
  ImportarTudo(true);
  ActionImportarCamposDadosExecute();
  EXPECT_EQ(Projeto.CampoFinal, 200);
  EXPECT_EQ(Projeto.Campos[199].Nome, QStringLiteral("COL1"));
  EXPECT_EQ(Projeto.Campos[200].Nome, QStringLiteral("COL2"));
  EXPECT_EQ(Projeto.Campos[200].Ordem, 3);  // after NOME and COL1; the others have no column
  EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("IMPORTAR CAMPOS DE DADOS ?"),
                                             QStringLiteral("IMPORTAR CAMPOS DE DADOS ?"),
                                             QStringLiteral("MÁXIMO INCLUÍDO ! (200)")}));
}

// Every column already a field: the list is empty and nothing can be imported.
TEST_F(FormPropriedadesDadosTest, ImportacaoSemColunasNovas) {
  ASSERT_EQ(FuncColunasImportaveis(), QStringList({"CPF"}));
  Projeto.CampoFinal = 2;
  Projeto.Campos[2].Nome = QStringLiteral("cpf");
  TFormImportarCamposDados j(FuncColunasImportaveis());
  EXPECT_EQ(j.CheckListBoxImportarCamposDados->count(), 0);
  EXPECT_EQ(j.PanelImportarCamposDados->text(), QStringLiteral("0 de 0 Marcados"));
  EXPECT_FALSE(j.ButtonImportarCampos->isEnabled());
}

}  // namespace
