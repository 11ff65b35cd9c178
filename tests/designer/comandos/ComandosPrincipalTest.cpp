// The main window's commands offscreen: the new-project sequence scripted
// to its saved project and cancelled at each step, swapping the sides, the
// check-digit tester, typing a record into the data file, and navigating
// to a data line past 99,999.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QButtonGroup>
#include <QPushButton>

#include "designer/comandos/ApoioComandos.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/dados/FormPropriedadesDados.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Maiusculas.h"
#include "engine/desenho/AjudasGeometria.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/SalvarProjeto.h"
#include "production/dados/DivisaoColunas.h"
#include "production/dados/EntradaNavegacao.h"
#include "production/dados/EstadoDados.h"
#include "production/dados/ListasRegistros.h"
#include "production/dados/RegistroDigitado.h"

namespace {

class ComandosPrincipalTest : public ComandosTeste {
 protected:
  // The scripted new project: a single card of fixed data; cancelar names
  // the step that is cancelled ("" none).
  void NovoProjeto(const QString& cancelar) {
    PastaESalvarComo(cancelar == "pasta");
    TJanelasComandos j;
    j.PropriedadesProjeto = [=] {
      Projeto.EstiloProjetoMidia = 1;  // Cartão
      Projeto.EstiloProjetoForma = 1;  // Simples
      Projeto.EstiloProjetoDados = 0;  // fixed data
      return cancelar != "projeto";
    };
    j.CaminhosPastas = [=] { return cancelar != "caminhos"; };
    j.PropriedadesPapel = [=, vezes = 0](int pagina) mutable {
      Projeto.Papel.Carreiras = {1, 1};
      Projeto.Papel.TamanhoPapel = {86, 54};
      Projeto.Papel.TamanhoPerfil = {86, 54};
      return ++vezes < 5 && cancelar != QStringLiteral("papel%1").arg(pagina);
    };
    j.AssistenteComponentes = [] {};
    DefinirJanelasComandos(j);
    ActionNovoProjetoExecute();
  }
};

}  // namespace

TEST_F(ComandosPrincipalTest, NovoProjetoRoteirizadoGravaOProjetoComSeuComponenteBase) {
  NovoProjeto(QString());
  const QString arquivo = PastaTeste("Novo/novo.vqp");
  ASSERT_TRUE(QFile::exists(arquivo)) << UltimaCaixa().toStdString();
  EXPECT_EQ(InformacoesSistema.EditArqProjeto, arquivo);
  EXPECT_EQ(FuncQtdComponentesArquivo(arquivo), 1);
  EXPECT_TRUE(FuncValidarPapel(false));
  EXPECT_FALSE(Projeto.FlagNovoProjeto);
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
  ASSERT_EQ(Projeto.Lados[1].ComponenteFinal, 1);
  EXPECT_EQ(Projeto.Lados[1].Componentes[1].Tipo, TipoComponenteBase);
  EXPECT_EQ(Projeto.Lados[1].Orientacao, 1);  // a single card lies turned
  EXPECT_EQ(Preferencias.RadioGroupAplEstiloProjetoMidia, 1);  // the style becomes the suggestion
  EXPECT_EQ(InformacoesSistema.EditDirProjeto, PastaTeste("Novo"));
  Foto(janela.get(), "novo-projeto.png");
}

// The style of the new project stays the suggestion past the program's end
// (which stores the preferences window as it shows them) into the next
// start, the preferences window having shown the defaults until then.
TEST_F(ComandosPrincipalTest, EstiloSugeridoSobreviveAoFimDoPrograma) {
  ASSERT_EQ(preferencias->RadioGroupAplEstiloProjetoMidia->checkedId(), 0);
  NovoProjeto(QString());
  ASSERT_TRUE(QFile::exists(PastaTeste("Novo/novo.vqp"))) << UltimaCaixa().toStdString();
  ProcGravarPreferenciasAplicativo();
  Preferencias = TPreferencias{};
  ProcLerPreferenciasAplicativo();
  EXPECT_EQ(Preferencias.RadioGroupAplEstiloProjetoMidia, 1);  // Cartão
  EXPECT_EQ(Preferencias.RadioGroupAplEstiloProjetoForma, 1);  // Simples
  EXPECT_EQ(Preferencias.RadioGroupAplEstiloProjetoDados, 0);
  EXPECT_EQ(preferencias->RadioGroupAplEstiloProjetoMidia->checkedId(), 1);
  EXPECT_EQ(preferencias->RadioGroupAplEstiloProjetoForma->checkedId(), 1);
}

TEST_F(ComandosPrincipalTest, NovoProjetoCanceladoEmQualquerPassoNaoDeixaProjeto) {
  for (const char* passo : {"pasta", "projeto", "caminhos", "papel0", "papel1"}) {
    SCOPED_TRACE(passo);
    NovoProjeto(QString::fromLatin1(passo));
    EXPECT_FALSE(FuncProjetoAbertoOuNovo());
    EXPECT_FALSE(Projeto.FlagProjetoAlterado);
    EXPECT_FALSE(QFile::exists(PastaTeste("Novo/novo.vqp")));
  }
}

// With a text data file, the data dialog's file chooser of the sequence
// opens in the folder just chosen for the new project.
TEST_F(ComandosPrincipalTest, NovoProjetoEscolheOsDadosNaPastaDoProjeto) {
  PastaESalvarComo(false);
  PedidoArquivo pedido;
  DefinirDialogoAbrirArquivo([&](const PedidoArquivo& p) {
    pedido = p;
    return std::optional<QString>();
  });
  TJanelasComandos j = CartaoSimples(1);  // a text data file
  QStringList paginas;
  j.PropriedadesDados = [&](const QString& pagina, const QString&) {
    paginas << pagina;
    if (pagina != QLatin1String(PaginaDadosTexto)) return true;
    // The operator picks the data file, then gives up.
    static_cast<TFormPropriedadesDados*>(FormPropriedadesDados)->ButtonSelecionarArquivo->click();
    return false;
  };
  DefinirJanelasComandos(j);
  ActionNovoProjetoExecute();
  DefinirDialogoAbrirArquivo({});
  ASSERT_TRUE(paginas.contains(QLatin1String(PaginaDadosTexto))) << paginas.join(" | ").toStdString();
  EXPECT_EQ(pedido.titulo, "Arquivo de Dados");
  EXPECT_EQ(QDir(pedido.pasta), QDir(PastaTeste("Novo")));
}

// The new project through the program's own dialogs, each asked as a box
// and confirmed by the script (or cancelled at the project's): a single card
// of fixed data, on the card's own default size.
class NovoProjetoJanelasTest : public ComandosPrincipalTest {
 protected:
  void SetUp() override {
    ComandosPrincipalTest::SetUp();
    Preferencias.RadioGroupAplEstiloProjetoMidia = 1;
    Preferencias.RadioGroupAplEstiloProjetoForma = 1;
    Preferencias.RadioGroupAplEstiloProjetoLados = 0;
    Preferencias.RadioGroupAplEstiloProjetoDados = 0;  // fixed data
    TJanelasComandos j;
    j.AssistenteComponentes = [] {};
    DefinirJanelasComandos(j);
  }
  // The titles of the boxes asked, in order.
  QStringList Titulos() const {
    QStringList t;
    for (const CaixaMensagem& c : (*roteiro)->caixas) t << c.titulo;
    return t;
  }
};

TEST_F(NovoProjetoJanelasTest, DialogosConfirmadosGravamOProjeto) {
  PastaESalvarComo(false);
  for (int i = 0; i < 4; ++i) (*roteiro)->Responder(BotaoMensagem::Ok);  // projeto, caminhos, papel x2
  ActionNovoProjetoExecute();
  const QString arquivo = PastaTeste("Novo/novo.vqp");
  ASSERT_TRUE(QFile::exists(arquivo)) << Titulos().join(" | ").toStdString();
  EXPECT_EQ(Titulos().mid(1, 4), QStringList({"Propriedades do Projeto", "Caminhos das Pastas",
                                               "Propriedades do Cartão", "Propriedades do Cartão"}));
  EXPECT_EQ(InformacoesSistema.EditArqProjeto, arquivo);
  EXPECT_EQ(FuncQtdComponentesArquivo(arquivo), 1);
  EXPECT_TRUE(FuncValidarPapel(false));
  EXPECT_FALSE(Projeto.FlagNovoProjeto);
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
}

TEST_F(NovoProjetoJanelasTest, CancelarOProjetoNaoDeixaProjeto) {
  PastaESalvarComo(false);
  (*roteiro)->Responder(BotaoMensagem::Cancelar);
  ActionNovoProjetoExecute();
  EXPECT_EQ(Titulos().value(1), "Propriedades do Projeto");
  EXPECT_EQ(Titulos().size(), 2);
  EXPECT_FALSE(FuncProjetoAbertoOuNovo());
  EXPECT_FALSE(Projeto.FlagProjetoAlterado);
  EXPECT_FALSE(QFile::exists(PastaTeste("Novo/novo.vqp")));
}

TEST_F(ComandosPrincipalTest, TrocarLadosDuasVezesDaOMesmoArquivo) {
  AbrirCracha();
  // The fixture's back was saved before the drawing filled in its defaults,
  // which a turn on the front does: both sides take theirs first.
  for (int i = 0; i < 2; ++i) {
    (*roteiro)->Responder(BotaoMensagem::Sim);
    MenuItemTrocarLadosClick();
  }
  const TLado frente = Projeto.Lados[1], verso = Projeto.Lados[2];
  // The same file saved before and after (a new file gets a new creation stamp).
  const QString a = PastaTeste("a.vqp");
  ASSERT_TRUE(FuncSalvarProjeto(a));
  const QByteArray antes = LerArquivo(a);
  (*roteiro)->Responder(BotaoMensagem::Sim);
  MenuItemTrocarLadosClick();
  EXPECT_EQ(UltimaCaixa(), "TROCAR LADOS DO PROJETO ?");
  EXPECT_EQ(Projeto.Lados[1].Componentes[1].Nome, verso.Componentes[1].Nome);
  EXPECT_EQ(Projeto.Lados[1].ComponenteFinal, verso.ComponenteFinal);
  EXPECT_EQ(Projeto.Lados[2].ComponenteFinal, frente.ComponenteFinal);
  EXPECT_EQ(Projeto.Lados[2].CabPagTxt, frente.CabPagTxt);
  EXPECT_TRUE(Projeto.FlagProjetoAlterado);
  (*roteiro)->Responder(BotaoMensagem::Sim);
  MenuItemTrocarLadosClick();
  ASSERT_TRUE(FuncSalvarProjeto(a));
  EXPECT_EQ(QString::fromUtf8(LerArquivo(a)).split('\n'), QString::fromUtf8(antes).split('\n'));
  // No leaves the sides as they are.
  (*roteiro)->Responder(BotaoMensagem::Nao);
  MenuItemTrocarLadosClick();
  EXPECT_EQ(Projeto.Lados[1].ComponenteFinal, frente.ComponenteFinal);
}

// Published examples of each numbering scheme.
TEST_F(ComandosPrincipalTest, TestadorDeDigitoVerificadorMostraOsDigitosPublicados) {
  const QStringList tipos = FuncListaTiposDigitoVerificador();
  const struct {
    const char* digitado;
    const char* numero;
    int tipo;
    const char* digitos;
  } casos[] = {
      {"400638133393", "400638133393", 1, "1"},       // EAN-13 4006381333931
      {"111.444.777", "111444777", 2, "35"},          // CPF 111.444.777-35
      {"11.222.333/0001", "112223330001", 3, "81"},   // CNPJ 11.222.333/0001-81
      {"7992739871", "7992739871", 4, "3"},           // Luhn 79927398713
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    Responder({QString(), QString::fromLatin1(c.digitado)});  // an empty answer asks again
    ProcTestarDigitoVerificador(QStringLiteral("Calcular &DV ..."), true);
    const QString linha =
        QStringLiteral("\r\r%1-%2 -> %3").arg(c.numero, c.digitos, FuncMaiusculas(tipos[c.tipo]));
    EXPECT_TRUE(UltimaCaixa().startsWith(QStringLiteral("NÚMERO: ") + c.numero)) << UltimaCaixa().toStdString();
    EXPECT_TRUE(UltimaCaixa().contains(linha)) << UltimaCaixa().toStdString();
    Responder({QString::fromLatin1(c.numero) + c.digitos});
    ProcTestarDigitoVerificador(QStringLiteral("&Verificar DV ..."), false);
    EXPECT_TRUE(UltimaCaixa().contains(QStringLiteral("\r\rOK -> ") + FuncMaiusculas(tipos[c.tipo])))
        << UltimaCaixa().toStdString();
  }
  EXPECT_EQ(perguntas.rotulos.value(0), "Digite Número");
}

TEST_F(ComandosPrincipalTest, RegistroDigitadoComSeparadorVoltaComAsMesmasColunas) {
  AbrirCracha();
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 3);
  for (int i = 1; i <= 2; ++i) {
    Projeto.Campos[i].DigGrvExe = true;
    Projeto.Campos[i].DigGrvOrd = 3 - i;  // Setor first, then Nome
  }
  const QString nome = QStringLiteral("Silva; João \"JJ\""), setor = QStringLiteral("TI;RH");
  Responder({setor, nome});
  ActionDigitarGravarCamposExecute();
  EXPECT_EQ(perguntas.rotulos, QStringList({"Setor", "Nome"}));

  const QString arquivo = FuncArquivoDados();
  QStringList linhas;
  QString erro;
  ASSERT_TRUE(FuncLerLinhasDados(arquivo, linhas, erro));
  ASSERT_EQ(linhas.size(), 5);
  EXPECT_EQ(FuncDividirColunas(linhas[4], QStringLiteral(";"), QStringLiteral("\"")), QStringList({nome, setor}));
  QProcess python;
  python.start(QStringLiteral(DRAVELT_PYTHON_EXE),
               {QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/production/dados/dividir_csv.py"), arquivo, ";", "\""});
  ASSERT_TRUE(python.waitForFinished(20000));
  const QList<QByteArray> csv = python.readAllStandardOutput().split('\n');
  ASSERT_GE(csv.size(), 5);
  QStringList colunas;
  for (const QJsonValue& v : QJsonDocument::fromJson(csv[4]).array()) colunas.append(v.toString());
  EXPECT_EQ(colunas, QStringList({nome, setor}));

  // The new record is the current one, read back whole.
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 4);
  ASSERT_GE(ListaNavegacao.Selecionada, 0);
  EXPECT_EQ(FuncLinhaNavegacao(ListaNavegacao.Entradas[ListaNavegacao.Selecionada]), 5);
  EXPECT_EQ(Projeto.Campos[1].ValorOriginal, nome);
  EXPECT_EQ(Projeto.Campos[2].ValorOriginal, setor);
}

TEST_F(ComandosPrincipalTest, RegistroRepetidoPerguntaAntesDeAcrescentar) {
  AbrirCracha();
  for (int i = 1; i <= 2; ++i) {
    Projeto.Campos[i].DigGrvExe = true;
    Projeto.Campos[i].DigGrvOrd = i;
  }
  Responder({"ana souza", "ti", "Davi", "RH"});
  (*roteiro)->Responder(BotaoMensagem::Nao);  // REGISTRO JÁ EXISTE: asked again
  ActionDigitarGravarCamposExecute();
  QStringList linhas;
  QString erro;
  ASSERT_TRUE(FuncLerLinhasDados(FuncArquivoDados(), linhas, erro));
  EXPECT_EQ(linhas.last(), "Davi;RH");
  EXPECT_EQ(linhas.size(), 5);
}

TEST_F(ComandosPrincipalTest, NavegacaoPelaLinhaDeDadosAlem99999) {
  AbrirCracha();
  // A data file of 123,460 lines after its header.
  QByteArray dados = "Nome;Setor\r\n";
  for (int k = 2; k <= 123461; ++k) dados += "Pessoa " + QByteArray::number(k) + ";TI\r\n";
  ASSERT_TRUE(GravarArquivo(FuncArquivoDados(), dados));
  ProcReiniciarDadosAtualizar();
  ASSERT_EQ(ListaNavegacao.Entradas.size(), 123460);
  ASSERT_EQ(EstadoDados.PrimeiraLinhaContada, 2);
  // Line 123,456 counted from the first record is the file's line 123,457;
  // another line ends in the same five digits (23,457).
  Responder({"0", "123456"});
  PanelNavegaDadosLinClick();
  EXPECT_EQ(perguntas.rotulos.value(0), "Linha de Dados");
  EXPECT_TRUE(roteiro->Textos().contains("INFORME DE 1 A 123460 !"));
  ASSERT_GE(ListaNavegacao.Selecionada, 0);
  EXPECT_EQ(FuncLinhaNavegacao(ListaNavegacao.Entradas[ListaNavegacao.Selecionada]), 123457);
  EXPECT_EQ(Projeto.Campos[1].ValorOriginal, "Pessoa 123457");
}
