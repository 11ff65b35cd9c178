// The windows of the commands offscreen: the template preview's records,
// sides and counters over a 3 x 4 sheet; the folder rule over temporary
// trees; the save-as-image options with bad input; the system
// information's lists against the machine's own tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "designer/comandos/ApoioComandos.h"
#include "designer/comandos/CelulasVisualizarModelo.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/projeto/FormCaminhosPastas.h"
#include "designer/comum/CoresControles.h"
#include "designer/comandos/FormInformacoesSistema.h"
#include "designer/comandos/FormSalvarComoImagem.h"
#include "designer/comandos/FormVisualizarModelo.h"
#include "designer/projeto/PastasProjeto.h"
#include "designer/comandos/TextosInformacoesSistema.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Pastas.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/papel/TamanhosPadroes.h"
#include "engine/pintura/AreaTrabalho.h"
#include "engine/pintura/SalvarComoImagem.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "platform/ServicoImpressoras.h"
#include "production/controle/ContadoresVarPrj.h"
#include "production/dados/ListasRegistros.h"
#include "support/TestSupport.h"

namespace {

// Builds entries such as "R4 : 00005": the record number, then that number plus one padded to five
// digits. The tests compare just the first two characters, which tell entries apart up to R9.
QStringList Entradas(int n) {
  QStringList e;
  for (int k = 1; k <= n; ++k) e << QStringLiteral("R%1 : %2").arg(k).arg(k + 1, 5, 10, QLatin1Char('0'));
  return e;
}

}  // namespace

// The third argument is a zero-based start, so 3 means R4. Cell k takes entry (3 + k) % 5: the
// third cell wraps to R1 and the twelfth, 14 % 5 = 4, ends on R5.
TEST(CelulasVisualizarModelo, RegistrosESeguemEDaoAVolta) {
  const QStringList e = Entradas(5);
  QStringList chaves;
  for (const TCelulaModelo& c : FuncCelulasVisualizarModelo(12, e, 3, false, 1)) chaves << c.chave.left(2);
  EXPECT_EQ(chaves, QStringList({"R4", "R5", "R1", "R2", "R3", "R4", "R5", "R1", "R2", "R3", "R4", "R5"}));
  // Side by side: a front and its back show the same record.
  const QList<TCelulaModelo> lado = FuncCelulasVisualizarModelo(4, e, 0, true, 1);
  // Four cells use up two entries here, since the record advances after side 2 and not after each
  // cell.
  EXPECT_EQ(lado, QList<TCelulaModelo>({{1, e[0]}, {2, e[0]}, {1, e[1]}, {2, e[1]}}));
  // Without entries the key is empty.
  EXPECT_EQ(FuncCelulasVisualizarModelo(2, {}, -1, false, 2), QList<TCelulaModelo>({{2, {}}, {2, {}}}));
}

namespace {

// Puts a recorder in place of the side painter, so a test can check what the preview asks to be
// painted, and in which order, without looking at pixels.
class VisualizarModeloTest : public ComandosTeste {
 protected:
  // One paint request. The counter is copied at the moment of painting, because its value in the
  // project is put back once the preview is done.
  struct Desenho {
    int lado, posicao;
    QString chave, contador;
  };
  // The project is opened first and changed afterwards, so that the opening does not overwrite the
  // sheet and the counter set here.
  void SetUp() override {
    ComandosTeste::SetUp();
    AbrirCracha();
    // A sheet of 3 x 4 cards; a counter stepped by every document.
    Projeto.EstiloProjetoForma = 0;
    // Three across and four down make 12 labels: 3 x 86 = 258 fits the width of 297, and 4 x 46 =
    // 184 fits the height of 210.
    Projeto.Papel.Carreiras = {3, 4};
    Projeto.Papel.TamanhoPapel = {297, 210};
    Projeto.Papel.TamanhoPerfil = {86, 46};
    Projeto.Papel.MargensPerfil = {2, 2};
    Projeto.Papel.MargensPapelCalcular = true;
    Projeto.VarPrjFinal = 1;
    // Variables are numbered from 1. The slot is reset before it is filled, so nothing of the
    // opened project's own variable remains in it.
    TVarPrj& v = Projeto.VarPrj[1];
    v = TVarPrj{};
    v.Nome = QStringLiteral("Contador");
    v.TipoClasse = 1;
    v.ConteudoAtual = QStringLiteral("7");
    v.ConteudoIncremento = 1;
    v.PrcsIncremento = IncrementoDocumento;
    Projeto.Imprimir.ImprimirMetodo = 0;
    ProcAtualizarJanelas(true);
    // The previous painter is kept for TearDown. Requests in other modes are ignored, since the
    // project's other windows may paint through the same hook and would upset the counts.
    anterior_ = DefinirPintorLado([this](Tela&, const TPedidoLado& p) {
      if (p.Modo == ModoPinturaModelo) desenhos.append({p.Lado, p.Posicao, p.Chave, Projeto.VarPrj[1].ConteudoAtual});
    });
  }
  // The recorder holds a pointer to this fixture, so it has to be taken out before the fixture is
  // destroyed. Where a test has already put the painter back, doing it again changes nothing.
  void TearDown() override {
    DefinirPintorLado(anterior_);
    ComandosTeste::TearDown();
  }
  PintorLado anterior_;
  QList<Desenho> desenhos;
};

}  // namespace

TEST_F(VisualizarModeloTest, FolhaDe3x4Com5RegistrosAPartirDoQuarto) {
  ASSERT_EQ(Projeto.Lados[1].QtdEtiquetas, 12);
  TFormVisualizarModelo janela;
  janela.resize(1000, 700);
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  ListaNavegacao.Entradas = Entradas(5);
  ListaNavegacao.Selecionada = 3;
  // Showing the window may already have painted labels; they are dropped so that the 12 expected
  // below come from the explicit call alone.
  desenhos.clear();
  janela.ProcDesenharVisualizarModelo();
  ASSERT_EQ(desenhos.size(), 12);
  QStringList chaves, contadores;
  for (const Desenho& d : desenhos) {
    chaves << d.chave.left(2);
    contadores << d.contador;
    EXPECT_EQ(d.lado, 1);
  }
  EXPECT_EQ(chaves, QStringList({"R4", "R5", "R1", "R2", "R3", "R4", "R5", "R1", "R2", "R3", "R4", "R5"}));
  // The counter goes up from label to label and is back afterwards.
  EXPECT_EQ(contadores.mid(0, 4), QStringList({"7", "8", "9", "10"}));
  EXPECT_EQ(Projeto.VarPrj[1].ConteudoAtual, "7");
  EXPECT_EQ(janela.StatusBarVisualizarModelo[1]->text(), QStringLiteral("L:297,00mm"));
  EXPECT_EQ(janela.StatusBarVisualizarModelo[2]->text(), QStringLiteral("A:210,00mm"));
  EXPECT_EQ(janela.PanelConfiguradoImpressora->text(), "Medidas Projeto");
  // The sheet as the side painter draws it, for a person to look at.
  DefinirPintorLado(anterior_);
  ListaNavegacao.Selecionada = 0;
  // Twelve equal entries, one for each label, so the whole sheet is painted with the same key.
  ListaNavegacao.Entradas = QStringList(12, Projeto.Conexao.NavegaDados);
  janela.ProcDesenharVisualizarModelo();
  Foto(&janela, "visualizar-modelo.png");
}

// The size panel names the sheet's standard size as the paper dialog does:
// lime when the table has it, the unmatched entry's name in red otherwise.
TEST_F(VisualizarModeloTest, PainelNomeiaOTamanhoPadrao) {
  const QString tabela = PastaTeste(QStringLiteral("tamanhos-teste.ini"));
  // Writes the table anew and loads it. The 0 x 0 "Personalizado" entry always comes first, as it
  // is the name the panel falls back to when no size matches.
  const auto ler = [&](const QByteArray& entrada) {
    GravarArquivo(tabela, "[Modelo1]\r\nCodMod=Personalizado\r\nLarFis=0\r\nAltFis=0\r\n" + entrada);
    ProcLerTamanhosPadroes(tabela);
  };
  TFormVisualizarModelo janela;
  janela.resize(1000, 700);
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  // Width and height must match in that order: the sheet is 297 x 210, so the 297 x 210 entry is
  // found, while 210 x 297 is not accepted as the same paper turned round.
  const struct {
    QByteArray entrada;
    const char* nome;
    CorEstado cor;
  } casos[] = {
      {"[Modelo2]\r\nCodMod=A4 Deitado\r\nLarFis=297\r\nAltFis=210\r\n", "A4 Deitado", CorEstado::Lima},
      {"[Modelo2]\r\nCodMod=A4 Em Pe\r\nLarFis=210\r\nAltFis=297\r\n", "Personalizado", CorEstado::Vermelho},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ler(c.entrada);
    janela.ProcDesenharVisualizarModelo();
    EXPECT_EQ(janela.PanelTamPdrVisualizar->text(), QString::fromUtf8(c.nome));
    EXPECT_EQ(FuncCorControle(janela.PanelTamPdrVisualizar), c.cor);
  }
  // The loop ended with the table that does not match; the matching one is loaded again so that
  // the saved picture shows the recognised size.
  ler("[Modelo2]\r\nCodMod=A4 Deitado\r\nLarFis=297\r\nAltFis=210\r\n");
  janela.ProcDesenharVisualizarModelo();
  Foto(&janela, "visualizar-modelo-tamanho-padrao.png");
}

TEST_F(VisualizarModeloTest, PapelInvalidoDeixaAPreviaVazia) {
  TFormVisualizarModelo janela;
  janela.show();
  Projeto.Papel.TamanhoPapel = {0, 0};
  // The side carries a paper size of its own, so both are zeroed; otherwise a valid size would
  // still be left in one of them.
  Projeto.Lados[1].Papel.TamanhoPapel = {0, 0};
  desenhos.clear();
  const int caixas = int((*roteiro)->caixas.size());
  janela.ProcDesenharVisualizarModelo();
  EXPECT_TRUE(desenhos.isEmpty());
  EXPECT_TRUE(janela.StatusBarVisualizarModelo[1]->text().isEmpty());
  EXPECT_EQ((*roteiro)->caixas.size(), caixas);  // without a message
}

TEST(PastasProjeto, RegraDasSubpastas) {
  QTemporaryDir dir;
  auto pasta = [&](const QString& p) {
    QDir().mkpath(dir.filePath(p));
    return dir.filePath(p);
  };
  const QString p = pasta("P"), q = pasta("Q");
  pasta("P/fotos");
  pasta("P/arte");
  pasta("Q/photo");  // beside R
  const QString r = pasta("Q/R");
  const QString fora = pasta("fora");
  // The names are alternatives tried against the disk: P has no "foto", so "fotos" is the one
  // found. R has no subfolders, so its search goes on to Q, where "photo" matches but none of the
  // fixed-image names does.
  const QStringList dados{"foto", "fotos", "photo", "photos"}, fixas{"arte", "artes", "art", "arts"};
  const struct {
    QString pasta, projeto;
    QStringList nomes;
    QString esperada;
  } casos[] = {
      {"", p, dados, p + "/fotos"},          // a blank folder takes the first subfolder found
      {"", p, fixas, p + "/arte"},
      {fora, p, dados, fora},                // a folder set elsewhere stays
      {"", r, dados, q + "/photo"},          // a folder of that name beside the project's
      {"", q + "/R", fixas, q + "/R"},       // none: the project folder itself
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncAssumirPasta(c.pasta, c.projeto, c.nomes), c.esperada) << c.pasta.toStdString() << " "
                                                                           << c.projeto.toStdString();
  // The project's own folders, and NaoAssDir keeping them blank.
  ProcZerarProjeto();
  InformacoesSistema.EditDirProjeto = p;
  ProcAssumirPastasProjeto();
  EXPECT_EQ(Projeto.Conexao.ImagensDadosPasta, p + "/fotos");
  EXPECT_EQ(Projeto.PastaImagensUsuario, p + "/arte");
  ProcZerarProjeto();
  // Set after the reset, which would clear it. The project folder is still P, where "arte" exists,
  // so a blank result can come only from this flag.
  Projeto.NaoAssDir = true;
  ProcAssumirPastasProjeto();
  EXPECT_TRUE(Projeto.PastaImagensUsuario.isEmpty());
  ProcZerarProjeto();
  // This test has no fixture to clean up after it, so the global state that points into the
  // temporary folder is reset by hand.
  InformacoesSistema = TInformacoesSistema{};
}

TEST_F(VisualizarModeloTest, SalvarComoImagemComTextoInvalidoUsaOsPadroes) {
  // A value of -1 marks the dimension that is not checked: option 0 fixes the width at 800, option
  // 1 the height at 600.
  const struct {
    int opcao;
    int largura, altura;
  } casos[] = {{0, 800, -1}, {1, -1, 600}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.opcao);
    // Stands in for the modal dialog: it fills in the real form and returns its options as if
    // confirmed, without waiting for a user.
    DefinirJanelaSalvarComoImagem([&](const QString& legenda, const TOpcoesSalvarComoImagem& o) {
      TFormSalvarComoImagem janela;
      janela.setWindowTitle(legenda);
      janela.Definir(o);
      janela.show();
      (c.opcao == 1 ? janela.RadioAltura : janela.RadioLargura)->setChecked(true);
      // Cleared after the choice of width or height, so no number belonging to that choice is
      // left. Whether the box takes the letters or refuses them, it then holds no usable number.
      janela.EditComoImgPixel->clear();
      QTest::keyClicks(janela.EditComoImgPixel, QStringLiteral("abc"));
      Foto(&janela, "salvar-como-imagem.png");
      return std::optional<TOpcoesSalvarComoImagem>(janela.Opcoes());
    });
    const QString arquivo = PastaTeste(QStringLiteral("lado%1.bmp").arg(c.opcao));
    ASSERT_TRUE(FuncSalvarImagemLado(arquivo, QStringLiteral("Salvar Como Imagem")));
    EXPECT_EQ(Projeto.ComoImagem.Pixels, c.opcao == 0 ? 800 : 600);
    const QImage imagem(arquivo);
    if (c.largura > 0) {
      EXPECT_EQ(imagem.width(), c.largura);
    } else {
      EXPECT_EQ(imagem.height(), c.altura);
    }
  }
  // The handler refers to the loop's variables, so it must not stay installed after the loop.
  DefinirJanelaSalvarComoImagem({});
}

namespace {

// The names between brackets of odbcinst's listing.
QStringList Odbcinst(const QString& opcao) {
  QProcess p;
  p.start(QStringLiteral("odbcinst"), {QStringLiteral("-q"), opcao});
  // Also reached when the program fails to start. The message is returned as a list item, so the
  // comparison fails and shows the reason.
  if (!p.waitForFinished(10000)) return {QStringLiteral("odbcinst não terminou")};
  QStringList nomes;
  // Takes what lies between the brackets: in "[ABC]" the closing one is at index 4, so three
  // characters are read from index 1.
  for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (l.startsWith(QLatin1Char('['))) nomes << l.mid(1, l.indexOf(QLatin1Char(']')) - 1);
  nomes.sort(Qt::CaseInsensitive);
  return nomes;
}

// Empty lines are dropped, so a trailing line break in the box does not count as an entry.
QStringList Linhas(const QPlainTextEdit* memo) {
  return memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

TEST_F(ComandosTeste, InformacoesSistemaListamOQueAMaquinaMostra) {
  if (QStandardPaths::findExecutable(QStringLiteral("odbcinst")).isEmpty()) GTEST_SKIP() << "sem odbcinst";
  auto* janela = qobject_cast<TFormInformacoesSistema*>(FormInformacoesSistema);
  ASSERT_NE(janela, nullptr);
  janela->Exibir();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(janela));
  // The window's lines are not sorted here, so the box itself must list the drivers in
  // case-insensitive order.
  EXPECT_EQ(Linhas(janela->MemoDriversODBC), Odbcinst(QStringLiteral("-d")));
  QStringList fontes;
  // Keeps what stands between the first "]" and " = ": a line such as "[x] Vendas = y" gives
  // "Vendas".
  for (const QString& l : Linhas(janela->MemoConexoesODBC)) fontes << l.section(QLatin1Char(']'), 1).section(QLatin1String(" = "), 0, 0).trimmed();
  fontes.sort(Qt::CaseInsensitive);
  EXPECT_EQ(fontes, Odbcinst(QStringLiteral("-s")));
  QStringList impressoras = ServicoImpressorasAtual().Lista();
  impressoras.sort(Qt::CaseInsensitive);
  EXPECT_EQ(Linhas(janela->MemoImpressorasInstaladas), impressoras);

  // Each font's first family name, once, as fontconfig lists them.
  QProcess fc;
  fc.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")});
  ASSERT_TRUE(fc.waitForFinished(10000));
  QSet<QString> primeiras;
  // A font may list several family names separated by commas; the first is kept, and the set
  // merges fonts that share it.
  for (const QString& l : QString::fromUtf8(fc.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    primeiras.insert(l.section(QLatin1Char(','), 0, 0));
  QStringList esperadas(primeiras.begin(), primeiras.end());
  // A set has no order of its own, so the names are sorted the way the box is expected to show
  // them.
  esperadas.sort(Qt::CaseInsensitive);
  EXPECT_EQ(Linhas(janela->MemoFontesInstaladas), esperadas);

  EXPECT_TRUE(janela->MemoSobreAplicativo->toPlainText().contains("Programa Versão:   " + FuncVersaoPrograma()));
  EXPECT_TRUE(janela->MemoImpressoraSelecionada->toPlainText().contains("FatorPixel:         25.43"));
  // No project open: its page is hidden.
  EXPECT_EQ(janela->PageControlInformacoesSistema->indexOf(janela->TabSheetSobreProjeto), -1);
  Foto(janela, "informacoes-sistema.png");
  janela->hide();
}

TEST_F(ComandosTeste, AposAbrirAbreOsCaminhosDasPastasQuandoOProjetoPede) {
  AbrirCracha();
  auto* pastas = FuncFormCaminhosPastas();
  ASSERT_NE(pastas, nullptr);
  Projeto.DepoisAbrirCamPas = false;
  // The window opens only when the project asks for it and the second argument allows the opening
  // actions. The three calls try each condition alone and then both; the result is true in all of
  // them.
  EXPECT_TRUE(FuncAposAbrirProjeto(false, true));
  EXPECT_FALSE(pastas->isVisible());
  Projeto.DepoisAbrirCamPas = true;
  EXPECT_TRUE(FuncAposAbrirProjeto(false, false));  // without the opening actions
  EXPECT_FALSE(pastas->isVisible());
  EXPECT_TRUE(FuncAposAbrirProjeto(false, true));
  EXPECT_TRUE(pastas->isVisible());
  // The boxes show the project's folders, red where they do not exist.
  Projeto.Conexao.ImagensDadosPasta = PastaTeste("Projetos");
  Projeto.PastaImagensUsuario = PastaTeste("nao-existe");
  // The folders were changed directly in the project, so the boxes have to be refreshed before
  // their colours are checked.
  pastas->Atualizar();
  EXPECT_EQ(FuncCorControle(pastas->EditPastaImagensDados), CorEstado::Lima);
  EXPECT_EQ(FuncCorControle(pastas->EditPastaImagensFixas), CorEstado::Vermelho);
  EXPECT_FALSE(pastas->FuncValidarCaminhosPastas());
  EXPECT_TRUE(UltimaCaixa().startsWith("PASTA NÃO EXISTE -> PASTA IMAGENS FIXAS")) << UltimaCaixa().toStdString();
  Foto(pastas, "caminhos-pastas.png");
  // For fixed data the data-images controls are off and blank.
  Projeto.EstiloProjetoDados = 0;
  pastas->Atualizar();
  // The project still names a data-images folder from the steps above, so the blank box follows
  // from the data style and not from an empty setting.
  EXPECT_FALSE(pastas->EditPastaImagensDados->isEnabled());
  EXPECT_TRUE(pastas->EditPastaImagensDados->text().isEmpty());
  pastas->hide();
}

// The new project runs the field import only when the connected source has
// a column that is not yet a data field.
TEST_F(ComandosTeste, ImportarCamposHabilitadoComColunaQueNaoECampo) {
  ProcZerarProjeto();
  Projeto.EstiloProjetoDados = 1;  // text file
  Projeto.Estilo = 1;              // names in the first line
  Projeto.CampoFinal = 1;
  Projeto.Campos[1].Nome = "NOME";
  Projeto.RegistroDados.NomesColunas[1] = "nome";
  Projeto.RegistroDados.NomesColunas[2] = "CARGO";
  // Column 1, "nome", already matches the field NOME when case is ignored, so the second column
  // decides. "CARGO" is new and enables the import, but not while disconnected; a blank name does
  // not count, and "Nome" is the same field again.
  const struct {
    bool conectar;
    const char* segunda;
    bool habilitado;
  } casos[] = {{false, "CARGO", false}, {true, "CARGO", true}, {true, " ", false}, {true, "Nome", false}};
  for (const auto& c : casos) {
    Projeto.Conexao.Conectar = c.conectar;
    Projeto.RegistroDados.NomesColunas[2] = QString::fromLatin1(c.segunda);
    EXPECT_EQ(JanelasComandos().ImportarCamposHabilitado(), c.habilitado) << c.conectar << c.segunda;
  }
  // The project is global, so the field and columns made up here are cleared for the tests that
  // follow.
  ProcZerarProjeto();
}
