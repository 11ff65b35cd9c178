// The edit, text, font-macro and font pages of the component properties
// window, each built alone from its factory over a small label project: the
// fields each page writes (and nothing else of the component), the text memo's
// "^"/"¤" lines and counts, the read-only memos' annotated lines, the enable
// and colour rules of the fill, and "Configurar" writing the font dialog's
// choice back into the page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <stdexcept>

#include "designer/comum/CoresControles.h"
#include "designer/comum/ListaComponentes.h"
#include "designer/comum/DialogoFonte.h"
#include "designer/projeto/ProjetoSalvoTeste.h"
#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "designer/support/RespostaDialogo.h"
#include "engine/projeto/Projeto.h"
#include "support/GanchosDispensados.h"

namespace {

template <typename T>
T* Controle(QWidget* pagina, const char* nome) {
  auto* c = pagina->findChild<T*>(QLatin1String(nome));
  if (!c) throw std::runtime_error(std::string("controle ausente: ") + nome);
  return c;
}
QComboBox* Combo(QWidget* p, const char* nome) { return Controle<QComboBox>(p, nome); }
QCheckBox* Caixa(QWidget* p, const char* nome) { return Controle<QCheckBox>(p, nome); }
QLineEdit* Edit(QWidget* p, const char* nome) { return Controle<QLineEdit>(p, nome); }
QLabel* Rotulo(QWidget* p, const char* nome) { return Controle<QLabel>(p, nome); }
QPlainTextEdit* Memo(QWidget* p, const char* nome) { return Controle<QPlainTextEdit>(p, nome); }

class PaginasTextoTest : public ::testing::Test {
  // The hooks of the program this window works without.
  GanchosDispensados dispensados_{"AtualizarAcaoSalvar", "AtualizarJanelas"};

 protected:
  // A label whose front holds the base, the texts "Titulo" and "Nome" and the
  // barcode "Barras"; "Nome" (3) is current and marked.
  void SetUp() override {
    ProcAbrirProjetoTeste(false);
    for (const quint8 tipo : {TipoComponenteTexto, TipoComponenteTexto, TipoComponenteCodigoBarras})
      ProcCriarComponente(1, tipo);
    const char* nomes[] = {"Titulo", "Nome", "Barras"};
    for (int n = 2; n <= 4; ++n) Projeto.Lados[1].Componentes[n].Nome = QLatin1String(nomes[n - 2]);
    TPropriedadesComponente& c = Componente();
    c.AlinhamentoX.Valor = 12.5;  // outside every page tested here
    c.Texto = QStringLiteral("Antigo");
    c.CodigoBarras.FormatarTamanho = 7;
    c.Fonte.Nome = QStringLiteral("Arial");
    c.Fonte.TamanhoInformado = 14;
    c.Fonte.Italico = true;
    c.MacFon[1].Neg = true;
    c.MacFon[2].Sub = true;
    Marcar({3});
  }
  void TearDown() override {
    pagina.reset();
    ListaComponentes = TListaComponentes();
    ProcZerarProjeto();
  }
  static TPropriedadesComponente& Componente(int n = 3) { return Projeto.Lados[1].Componentes[n]; }
  void Marcar(std::initializer_list<int> marcados) {
    Projeto.Lados[1].ComponenteAtual = *marcados.begin();
    ListaComponentes = TListaComponentes();
    ProcAtualizarListaComponentes();
    for (const int n : marcados) ProcMarcarComponenteLista(n, true);
    ctx = {1, *marcados.begin(), *marcados.begin(), int(marcados.size())};
  }
  QWidget* Abrir(TPaginaComponentes* (*criar)()) {
    pagina.reset(criar());
    pagina->resize(460, 380);
    pagina->show();
    pagina->Preencher(ctx);
    return pagina.get();
  }
  static void Fotografar(QWidget* p, const QString& nome) {
    QDir().mkpath(QStringLiteral(DRAVELT_SCREENSHOTS_DIR));
    const QString arquivo = QStringLiteral(DRAVELT_SCREENSHOTS_DIR "/propriedades-") + nome + QStringLiteral(".png");
    EXPECT_TRUE(p->grab().save(arquivo)) << nome.toStdString();
  }

  RoteiroMensagens mensagens;
  TContextoPagina ctx;
  std::unique_ptr<TPaginaComponentes> pagina;
};

// Each page writes exactly its fields: the component after the apply equals
// the component before with those fields changed.
TEST_F(PaginasTextoTest, CadaPaginaGravaSomenteSeusCampos) {
  const struct {
    const char* foto;  // screenshot name; null for a second case of a page
    TPaginaComponentes* (*criar)();
    std::function<void(QWidget*)> editar;
    std::function<void(TPropriedadesComponente&)> esperado;
  } casos[] = {
      {"edicao-basica", CriarPaginaEdicaoBasica,
       [](QWidget* p) {
         Combo(p, "ComboBoxDV_Calculo")->setCurrentIndex(2);
         Combo(p, "ComboBoxDV_Retorno")->setCurrentIndex(1);
         Combo(p, "ComboBoxCmpCntEst")->setCurrentIndex(3);
         Edit(p, "EditCmpCntTam")->setText(QStringLiteral(" 12 "));
         Caixa(p, "CheckBoxLimparZerosEsq")->setChecked(true);
         Caixa(p, "CheckBoxLmpLinInt")->setChecked(true);
       },
       [](TPropriedadesComponente& c) {
         c.CodigoBarras.DigitoVerificador = 2;
         c.CodigoBarras.DigitoTratamento = 1;
         c.CodigoBarras.FormatarConteudo = 3;
         c.CodigoBarras.FormatarTamanho = 12;
         c.LimparZerosEsq = c.LmpLinInt = true;
       }},
      {nullptr, CriarPaginaEdicaoBasica, [](QWidget* p) { Edit(p, "EditCmpCntTam")->setText(QStringLiteral("doze")); },
       [](TPropriedadesComponente& c) { c.CodigoBarras.FormatarTamanho = 0; }},
      {"edicao-mascara", CriarPaginaEdicaoMascara,
       [](QWidget* p) {
         Edit(p, "EditForMskTxt")->setText(QStringLiteral("###.###-##"));
         Edit(p, "EditForMskCmp")->setText(QStringLiteral("0"));
         Edit(p, "EditForMskTam")->setText(QStringLiteral("5000"));  // beyond the up-down's 999
         Combo(p, "ComboBoxForMskDir")->setCurrentIndex(1);
         Edit(p, "EditForMskRem")->setText(QStringLiteral("-"));
         Caixa(p, "CheckBoxForMskNum")->setChecked(true);
         Caixa(p, "CheckBoxForMskDvc")->setChecked(true);
       },
       [](TPropriedadesComponente& c) {
         c.ForMskTxt = QStringLiteral("###.###-##");
         c.ForMskCmp = QStringLiteral("0");
         c.ForMskTam = 999;
         c.ForMskDir = 1;
         c.ForMskRem = QStringLiteral("-");
         c.ForMskNum = c.ForMskDvc = true;
       }},
      {"edicao-traduzido", CriarPaginaEdicaoTraduzido, [](QWidget*) {}, [](TPropriedadesComponente&) {}},
      {"texto-fixo", CriarPaginaTextoFixo,
       [](QWidget* p) { Memo(p, "MemoTextoLinhas")->setPlainText(QStringLiteral("Linha 1\nA^B\n\nFim")); },
       [](TPropriedadesComponente& c) { c.Texto = QString::fromUtf8("Linha 1^A¤B^^Fim"); }},
      {"texto-ajustes", CriarPaginaTextoAjustes,
       [](QWidget* p) {
         Caixa(p, "CheckBoxFonteSimMet")->setChecked(true);
         Combo(p, "ComboBoxTextoQuebra")->setCurrentText(QStringLiteral("Titulo"));
         Combo(p, "ComboBoxAbreviarNomes")->setCurrentText(QStringLiteral("Titulo"));
         Combo(p, "ComboBoxFonteJustificar")->setCurrentIndex(2);
         Edit(p, "EditFonteEspHor")->setText(QStringLiteral("1,5"));
         Edit(p, "EditFonteEspVer")->setText(QStringLiteral("3cm"));
       },
       [](TPropriedadesComponente& c) {
         c.Fonte.SimMet = true;
         c.TextoQuebra = c.AbreviarNomes = QStringLiteral("Titulo");
         c.Fonte.Justificar = 2;
         c.Fonte.EspHor = 1.5;
         c.Fonte.EspVer = 30;
       }},
      {"texto-traduzido", CriarPaginaTextoTraduzido, [](QWidget*) {}, [](TPropriedadesComponente&) {}},
      {"macros-fonte", CriarPaginaMacrosFonte,
       [](QWidget* p) {
         Controle<QTabBar>(p, "TabControlMacFon")->setCurrentIndex(1);
         EXPECT_TRUE(Caixa(p, "CheckBoxMacFonSub")->isChecked());  // macro 2 shown
         Caixa(p, "CheckBoxMacFonExe")->setChecked(true);
         Caixa(p, "CheckBoxMacFonIta")->setChecked(true);
         ProcCorPainel(Rotulo(p, "PanelMacFonCor"), 0x0000FF);
         Edit(p, "EditMacFonIni")->setText(QStringLiteral("<<"));
         Edit(p, "EditMacFonFim")->setText(QStringLiteral(">>"));
       },
       [](TPropriedadesComponente& c) {
         c.MacFon[2].Exe = c.MacFon[2].Ita = true;
         c.MacFon[2].Cor = 0x0000FF;
         c.MacFon[2].Ini = QStringLiteral("<<");
         c.MacFon[2].Fim = QStringLiteral(">>");
       }},
      {"fonte", CriarPaginaFonte,
       [](QWidget* p) {
         Combo(p, "ComboBoxFontePintar")->setCurrentText(QStringLiteral("Cor03"));
         ProcCorPainel(Rotulo(p, "PanelFonteCor"), 0x00FF00);
         Combo(p, "ComboBoxFonteNome")->setEditText(QStringLiteral(" DejaVu Sans "));
         Edit(p, "EditFonteTamInfo")->setText(QStringLiteral("x"));
         Combo(p, "ComboBoxFonteTamComp")->setCurrentText(QStringLiteral("Titulo"));
         Caixa(p, "CheckBoxFonteNegrito")->setChecked(true);
         Caixa(p, "CheckBoxFonteRiscado")->setChecked(true);
       },
       [](TPropriedadesComponente& c) {
         c.Fonte.Pintar = QStringLiteral("Cor03");
         c.Fonte.Cor = 0x00FF00;
         c.Fonte.Nome = QStringLiteral("DejaVu Sans");
         c.Fonte.TamanhoInformado = 10;  // not a number
         c.Fonte.TamanhoComponente = QStringLiteral("Titulo");
         c.Fonte.Negrito = c.Fonte.Riscado = true;
       }},
  };
  for (const auto& caso : casos) {
    const TPropriedadesComponente antes = Componente();
    const TPropriedadesComponente outro = Componente(2);
    QWidget* p = Abrir(caso.criar);
    caso.editar(p);
    pagina->Aplicar(ctx);
    TPropriedadesComponente esperado = antes;
    caso.esperado(esperado);
    EXPECT_TRUE(Componente() == esperado) << pagina->Titulo.toStdString();
    EXPECT_TRUE(Componente(2) == outro) << pagina->Titulo.toStdString();
    EXPECT_EQ(Componente().AlinhamentoX.Valor, 12.5);
    if (caso.foto) {
      pagina->Preencher(ctx);
      Fotografar(p, QLatin1String(caso.foto));
    }
    Componente() = antes;
  }
  EXPECT_EQ(mensagens.Textos(), QStringList());
}

// The text memo shows "^" as a line break and "¤" as a "^", and writes them
// back so; it is red while the component takes its content from data, and
// its status line counts the lines as they are typed.
TEST_F(PaginasTextoTest, MemoDoTextoLinhasContagemECor) {
  Componente().Texto = QString::fromUtf8("x¤y^^z");
  Componente().TipoDados = 1;
  QWidget* p = Abrir(CriarPaginaTextoFixo);
  QPlainTextEdit* memo = Memo(p, "MemoTextoLinhas");
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("x^y\n\nz"));
  EXPECT_EQ(Rotulo(p, "StatusBarTextoLinhas")->text(), QStringLiteral("3 Linhas : 2 Preenchidas : 1 Vazias"));
  EXPECT_EQ(FuncCorControle(memo), CorEstado::Vermelho);
  pagina->Aplicar(ctx);
  EXPECT_EQ(Componente().Texto, QString::fromUtf8("x¤y^^z"));

  memo->setPlainText(QStringLiteral("a\n \nb\n"));
  EXPECT_EQ(Rotulo(p, "StatusBarTextoLinhas")->text(), QStringLiteral("4 Linhas : 2 Preenchidas : 2 Vazias"));
  memo->clear();
  pagina->Aplicar(ctx);
  EXPECT_EQ(Componente().Texto, QString());

  Componente().TipoDados = 0;
  pagina->Preencher(ctx);
  EXPECT_EQ(FuncCorControle(memo), CorEstado::Janela);
  EXPECT_EQ(Rotulo(p, "StatusBarTextoLinhas")->text(), QStringLiteral("0 Linhas : 0 Preenchidas : 0 Vazias"));
}

// The read-only memos quote each filled line with its length.
TEST_F(PaginasTextoTest, MemosTraduzidosAnotamAsLinhas) {
  // The environment as the program started with it.
  const QString casa = qEnvironmentVariable("HOME");
  ASSERT_FALSE(casa.isEmpty());
  Componente().Texto = QString::fromUtf8("Olá %HOME%^^5¤2");
  const QString traduzido =
      QStringLiteral("\"Olá %1\" (%2 caracteres)\n\n\"5^2\" (3 caracteres)").arg(casa).arg(casa.size() + 4);
  Componente().ConteudoExibido = QStringLiteral("ABC^ ^12345");
  const struct {
    TPaginaComponentes* (*criar)();
    const char* memo;
    const char* status;
    QString linhas;
  } casos[] = {
      {CriarPaginaTextoTraduzido, "MemoTextoTraduzido", "StatusBarTextoTraduzido", traduzido},
      {CriarPaginaEdicaoTraduzido, "MemoEdicaoTraduzido", "StatusBarEdicaoTraduzido",
       QStringLiteral("\"ABC\" (3 caracteres)\n \n\"12345\" (5 caracteres)")},
  };
  for (const auto& caso : casos) {
    QWidget* p = Abrir(caso.criar);
    EXPECT_TRUE(Memo(p, caso.memo)->isReadOnly());
    EXPECT_EQ(Memo(p, caso.memo)->toPlainText(), caso.linhas);
    EXPECT_EQ(Rotulo(p, caso.status)->text(), QStringLiteral("3 Linhas : 2 Preenchidas : 1 Vazias"));
  }
}

// The mask boxes are lime while the mask is in use; blocking with zeros
// turns off the boxes it makes meaningless, at once.
TEST_F(PaginasTextoTest, MascaraCorEBlocado) {
  QWidget* p = Abrir(CriarPaginaEdicaoMascara);
  EXPECT_EQ(Rotulo(p, "LabelForMskTxt")->text(), QStringLiteral("Formato da Máscara (# = Caracter / | = Tudo)"));
  EXPECT_EQ(FuncCorControle(Edit(p, "EditForMskTxt")), CorEstado::Janela);
  Componente().ForMskTxt = QStringLiteral("AB|");
  Componente().ForMskNum = true;
  pagina->Preencher(ctx);
  EXPECT_EQ(FuncCorControle(Edit(p, "EditForMskTxt")), CorEstado::Lima);
  for (const char* nome : {"EditForMskCmp", "EditForMskTam", "EditForMskRem"}) EXPECT_FALSE(Edit(p, nome)->isEnabled());
  EXPECT_FALSE(Combo(p, "ComboBoxForMskDir")->isEnabled());
  EXPECT_TRUE(Edit(p, "EditForMskTxt")->isEnabled());
  Caixa(p, "CheckBoxForMskNum")->click();
  EXPECT_TRUE(Edit(p, "EditForMskCmp")->isEnabled());
  EXPECT_TRUE(Combo(p, "ComboBoxForMskDir")->isEnabled());
}

// The check boxes, combos and up-downs apply when the user changes them,
// never while the page is filled.
TEST_F(PaginasTextoTest, ControlesAplicamAoMudarNuncaAoPreencher) {
  int aplicacoes = 0;
  for (TPaginaComponentes* (*criar)() : {CriarPaginaEdicaoBasica, CriarPaginaFonte}) {
    Abrir(criar);
    pagina->AplicarAgora = [&] { ++aplicacoes; };
    pagina->Preencher(ctx);
  }
  EXPECT_EQ(aplicacoes, 0);
  QWidget* p = pagina.get();  // the font page
  Caixa(p, "CheckBoxFonteNegrito")->click();
  EXPECT_EQ(aplicacoes, 1);
  Controle<QSpinBox>(p, "UpDownFonteTamInfo")->stepUp();
  EXPECT_EQ(Edit(p, "EditFonteTamInfo")->text(), QStringLiteral("15"));
  EXPECT_EQ(aplicacoes, 2);
  QTest::keyClick(Combo(p, "ComboBoxFonteTamComp"), Qt::Key_Down);
  EXPECT_EQ(aplicacoes, 3);

  // A colour panel applies once the colour dialog is confirmed.
  ResponderDialogo<QColorDialog>([](QColorDialog* d) {
    d->setCurrentColor(QColor(0x12, 0x34, 0x56));
    d->accept();
  });
  QTest::mouseClick(Rotulo(p, "PanelFonteCor"), Qt::LeftButton);
  EXPECT_EQ(FuncCorPainel(Rotulo(p, "PanelFonteCor")), 0x563412);
  EXPECT_EQ(aplicacoes, 4);

  // The spacing's up-down steps the measure by 1 mm, then applies.
  Componente().Fonte.EspHor = 1.5;
  p = Abrir(CriarPaginaTextoAjustes);
  pagina->AplicarAgora = [&] { ++aplicacoes; };
  Edit(p, "EditFonteEspHor")->setText(QStringLiteral("?"));  // unreadable: the stored spacing stands in
  QTest::mouseClick(Controle<QToolButton>(p, "UpDownFonteEspHorCima"), Qt::LeftButton);
  EXPECT_EQ(Edit(p, "EditFonteEspHor")->text(), QStringLiteral("2,50mm"));
  EXPECT_EQ(aplicacoes, 5);
}

// The macro tabs: with the window installed, a tab change asks it to fill
// the page again; the page then shows that tab's macro.
TEST_F(PaginasTextoTest, AbaDeMacroAvisaAJanela) {
  QWidget* p = Abrir(CriarPaginaMacrosFonte);
  EXPECT_TRUE(Caixa(p, "CheckBoxMacFonNeg")->isChecked());
  int avisos = 0;
  pagina->MudouAba = [&] {
    ++avisos;
    pagina->Preencher(ctx);
  };
  Controle<QTabBar>(p, "TabControlMacFon")->setCurrentIndex(1);
  EXPECT_EQ(avisos, 1);
  EXPECT_FALSE(Caixa(p, "CheckBoxMacFonNeg")->isChecked());
  EXPECT_TRUE(Caixa(p, "CheckBoxMacFonSub")->isChecked());
}

// The font controls follow the font source and the marking; "Diminuir
// Fonte" is for texts only; the size box's caption follows the drawing.
TEST_F(PaginasTextoTest, FonteHabilitaPelaOrigemEMarcacao) {
  const struct {
    int componente;
    const char* origem;
    const char* pintar;
    bool simMet;
    bool varios;
    bool fonte, cor, diminuir;
    const char* legenda;
  } casos[] = {
      {3, "", "", false, false, true, true, true, "Tamanho"},
      {3, "Titulo", "Cor01", true, false, false, false, true, "Resolução"},
      {3, "Titulo", "Titulo", false, true, true, true, true, "Tamanho"},
      {4, "", "", false, false, true, true, false, "Tamanho"},
  };
  for (const auto& caso : casos) {
    TPropriedadesComponente& c = Componente(caso.componente);
    c.Fonte.Origem = QLatin1String(caso.origem);
    c.Fonte.Pintar = QLatin1String(caso.pintar);
    c.Fonte.SimMet = caso.simMet;
    if (caso.varios)
      Marcar({caso.componente, 4});  // the first marked bounds the origins
    else
      Marcar({caso.componente});
    QWidget* p = Abrir(CriarPaginaFonte);
    const std::string nome = std::to_string(caso.componente) + caso.origem + caso.pintar;
    const QString origem = *caso.origem ? QString::fromUtf8(caso.origem) : QStringLiteral("<Não>");
    EXPECT_EQ(Combo(p, "ComboBoxFonteOrigem")->currentText(), origem) << nome;
    for (QWidget* w : std::initializer_list<QWidget*>{Combo(p, "ComboBoxFonteNome"), Edit(p, "EditFonteTamInfo"),
                                                      Caixa(p, "CheckBoxFonteItalico"),
                                                      Controle<QPushButton>(p, "ButtonFonteConfigurar")})
      EXPECT_EQ(w->isEnabled(), caso.fonte) << nome << " " << w->objectName().toStdString();
    EXPECT_EQ(Rotulo(p, "PanelFonteCor")->isEnabled(), caso.cor) << nome;
    EXPECT_EQ(Combo(p, "ComboBoxFonteTamComp")->isEnabled(), caso.diminuir) << nome;
    EXPECT_EQ(Rotulo(p, "LabelFonteTamInfo")->text(), QString::fromUtf8(caso.legenda)) << nome;
    EXPECT_EQ(Rotulo(p, "PanelFonteExemplo")->text(), QStringLiteral("ABC abc 123"));
  }
}

// "Configurar" opens the font dialog on the page's font (10 points for a
// size box without a number) and writes the confirmed font back, applying;
// a cancelled dialog changes nothing.
TEST_F(PaginasTextoTest, ConfigurarEscreveAFonteDoDialogo) {
  QWidget* p = Abrir(CriarPaginaFonte);
  int aplicacoes = 0;
  pagina->AplicarAgora = [&] {
    ++aplicacoes;
    pagina->Aplicar(ctx);
  };
  Edit(p, "EditFonteTamInfo")->setText(QStringLiteral("grande"));
  ResponderDialogo<TDialogoFonte>([](TDialogoFonte* d) {
    EXPECT_EQ(d->ComboBoxNome->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(d->SpinEditTamanho->value(), 10);
    EXPECT_TRUE(d->CheckBoxItalico->isChecked());
    EXPECT_FALSE(d->CheckBoxNegrito->isChecked());
    d->ComboBoxNome->setEditText(QStringLiteral("DejaVu Serif"));
    d->SpinEditTamanho->setValue(22);
    d->CheckBoxNegrito->setChecked(true);
    d->CheckBoxItalico->setChecked(false);
    d->CheckBoxSublinhado->setChecked(true);
    ProcCorPainel(d->PanelCor, 0x123456);
    d->accept();
  });
  QTest::mouseClick(Controle<QPushButton>(p, "ButtonFonteConfigurar"), Qt::LeftButton);
  EXPECT_EQ(aplicacoes, 1);
  const TComponenteFonte& f = Componente().Fonte;
  EXPECT_EQ(f.Nome, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(f.TamanhoInformado, 22);
  EXPECT_TRUE(f.Negrito);
  EXPECT_FALSE(f.Italico);
  EXPECT_TRUE(f.Sublinhado);
  EXPECT_FALSE(f.Riscado);
  EXPECT_EQ(f.Cor, 0x123456);
  EXPECT_EQ(Edit(p, "EditFonteTamInfo")->text(), QStringLiteral("22"));
  EXPECT_EQ(Rotulo(p, "PanelFonteExemplo")->font().family(), QFont(QStringLiteral("DejaVu Serif")).family());

  ResponderDialogo<TDialogoFonte>([](TDialogoFonte* d) {
    d->SpinEditTamanho->setValue(40);
    d->reject();
  });
  QTest::mouseClick(Controle<QPushButton>(p, "ButtonFonteConfigurar"), Qt::LeftButton);
  EXPECT_EQ(aplicacoes, 1);
  EXPECT_EQ(Edit(p, "EditFonteTamInfo")->text(), QStringLiteral("22"));
}

}  // namespace
