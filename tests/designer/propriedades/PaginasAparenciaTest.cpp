// The pages of "Aparê&ncia", "Código de &Barras" and "&Tarja Magnética"
// built from their factories: each writes exactly its fields into the
// component (the rest of the record as it was), and shows how it looks.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <functional>

#include "designer/comum/CoresControles.h"
#include "designer/comum/ImpressorasCompativeis.h"
#include "designer/propriedades/PaginasAparenciaTeste.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "support/InstalacaoTeste.h"

namespace {

using PaginasAparenciaGravam = PaginasAparenciaTeste;

// The ASSERT macros in this and the next helpers return from the helper only, not from the test. A
// control that is not found fails by its name, is left as it was, and the case still goes on to
// its apply and comparison. The index itself is not checked against the number of items.
void Combo(QWidget* p, const char* nome, int indice) {
  auto* c = p->findChild<QComboBox*>(QLatin1String(nome));
  ASSERT_NE(c, nullptr) << nome;
  c->setCurrentIndex(indice);
}
// Picks by the exact item text, so a case does not depend on the order of a list filled at run
// time. findText gives -1 for a missing text, which fails here instead of quietly emptying the
// selection.
void ComboTexto(QWidget* p, const char* nome, const QString& texto) {
  auto* c = p->findChild<QComboBox*>(QLatin1String(nome));
  ASSERT_NE(c, nullptr) << nome;
  ASSERT_GE(c->findText(texto), 0) << nome << " " << texto.toStdString();
  c->setCurrentIndex(c->findText(texto));
}
// setText puts the text in the box without key presses, so textEdited is not emitted. The page
// gets the raw text, units and decimal comma included, and has to read it when applied.
void Texto(QWidget* p, const char* nome, const char* texto) {
  auto* e = p->findChild<QLineEdit*>(QLatin1String(nome));
  ASSERT_NE(e, nullptr) << nome;
  e->setText(QString::fromUtf8(texto));
}
void Cor(QWidget* p, const char* nome, qint32 cor) {
  auto* l = p->findChild<QLabel*>(QLatin1String(nome));
  ASSERT_NE(l, nullptr) << nome;
  ProcCorPainel(l, cor);
}
// setChecked does not emit clicked, so a handler tied to a real click does not run; toggled is
// emitted only if the state really changes.
void Marca(QWidget* p, const char* nome, bool marcada) {
  auto* c = p->findChild<QCheckBox*>(QLatin1String(nome));
  ASSERT_NE(c, nullptr) << nome;
  c->setChecked(marcada);
}
// Looks the control up as a plain QWidget, so the panels of the frame page can be clicked whatever
// their class. A click there flips the side, so its result depends on what the fill showed.
void Clicar(QWidget* p, const char* nome) {
  auto* w = p->findChild<QWidget*>(QLatin1String(nome));
  ASSERT_NE(w, nullptr) << nome;
  QTest::mouseClick(w, Qt::LeftButton);
}

struct CasoPagina {
  const char* nome;
  // A factory, not a ready page: the loop builds the page only after the component has its
  // starting values.
  TPaginaComponentes* (*criar)();
  quint8 tipo;
  // The stored values before the fill, the controls changed, the fields the
  // apply must have written.
  std::function<void(TPropriedadesComponente&)> antes;
  std::function<void(QWidget*)> mudar;
  // Runs on a copy of the record, never on the component itself, so it must list every field that
  // the page changes.
  std::function<void(TPropriedadesComponente&)> escritos;
};

TEST_F(PaginasAparenciaGravam, CadaPaginaGravaSomenteSeusCampos) {
  InstalacaoTeste instalacao;
  // Written before any page is created, because the last case picks this printer by its text and
  // ComboTexto fails if the list lacks it.
  GravarArquivo(instalacao.filePath("Impressoras/Evolis Mag.ini"), "[Trilha1]\nMagFun=1\n");
  const QString base = C(1).Nome;
  const CasoPagina casos[] = {
      {"cor_fundo", CriarPaginaCorFundo, TipoComponenteDesenho,
       [](TPropriedadesComponente& c) {
         // All three values differ from the expected {6, 0x0000FF, base}, so a page that forgets
         // one of them fails the comparison.
         c.Cor = {0, 0x112233, QString()};
         c.Contorno.Largura = 0.7;  // another page's field
       },
       [base](QWidget* p) {
         Combo(p, "ComboBoxCorEstilo", 6);  // "Cross"
         Cor(p, "PanelCorCor", 0x0000FF);
         ComboTexto(p, "ComboBoxCorPintar", base);
       },
       [base](TPropriedadesComponente& c) { c.Cor = {6, 0x0000FF, base}; }},
      {"contorno", CriarPaginaContorno, TipoComponenteDesenho,
       [](TPropriedadesComponente& c) {
         // Must survive: the text typed for this field is refused, so the expected record does not
         // list it and keeps the 4.
         c.Contorno.CurvaY = 4;
         c.Contorno.Pintar = QStringLiteral("Cor03");
         c.Moldura.Largura = 0.9;
       },
       [](QWidget* p) {
         Combo(p, "ComboBoxContornoEstilo", 2);
         Texto(p, "EditContornoLargura", "1,5");
         // Measures are stored in millimetres, so "2cm" becomes 20, while "1,5" with no unit
         // becomes 1.5. The 20 is kept even though the maximum box for the same curve is ticked.
         Texto(p, "EditContornoCurvaX", "2cm");
         Texto(p, "EditContornoCurvaY", "quatro");  // not a measure: the stored value stays
         Marca(p, "CheckBoxContornoCurvaXMaximo", true);
         Cor(p, "PanelContornoCor", 0x00FFFF);
         // The first item stands for no choice and is stored as an empty string, so the "Cor03"
         // set before must be cleared.
         Combo(p, "ComboBoxContornoPintar", 0);  // "<Não>"
       },
       [](TPropriedadesComponente& c) {
         c.Contorno.Estilo = 2;
         c.Contorno.Largura = 1.5;
         c.Contorno.CurvaX = 20;
         c.Contorno.CurvaXMaximo = true;
         c.Contorno.Cor = 0x00FFFF;
         c.Contorno.Pintar.clear();
       }},
      {"moldura", CriarPaginaMoldura, TipoComponenteDesenho,
       [](TPropriedadesComponente& c) {
         // The one side seeded as drawn. The clicks then cover both directions: Superior and
         // DiagInf go from off to on, Esquerda from on to off.
         c.Moldura.Esquerda = true;
         c.Contorno.Largura = 0.3;
       },
       [](QWidget* p) {
         Combo(p, "ComboBoxMolduraEstilo", 1);
         Texto(p, "EditMolduraLargura", "0,8mm");
         Cor(p, "PanelMolduraCor", 0xFF0000);
         ComboTexto(p, "ComboBoxMolduraPintar", QStringLiteral("Cor03"));
         Clicar(p, "PanelMolduraSuperior");
         Clicar(p, "PanelMolduraDiagInf");
         Clicar(p, "PanelMolduraEsquerda");  // drawn before: now not
       },
       [](TPropriedadesComponente& c) {
         c.Moldura.Estilo = 1;
         c.Moldura.Largura = 0.8;
         c.Moldura.Cor = 0xFF0000;
         c.Moldura.Pintar = QStringLiteral("Cor03");
         c.Moldura.Superior = true;
         c.Moldura.DiagInf = true;
         c.Moldura.Esquerda = false;
       }},
      {"efeitos", CriarPaginaEfeitos, TipoComponenteTexto,
       [](TPropriedadesComponente& c) {
         // The switch behind "Ativar Guia Efeitos", with which the window shows this page. The
         // page itself must leave it on.
         c.Fonte.SimMet = true;
         c.Efeitos.Rotacao = 3;  // "Rotação"'s field
       },
       [](QWidget* p) {
         Combo(p, "ComboBoxEfeitosMetodo", 2);
         Combo(p, "ComboBoxEfeitosModo", 5);
         Combo(p, "ComboBoxEfeitosEspelho", 1);
         // The combo's index 1 is stored as true, the field being a yes or no.
         Combo(p, "ComboBoxEfeitosTransparente", 1);
         Cor(p, "PanelEfeitosTransparenteCor", 0x00FFFF);
         // A plain factor, read with a decimal comma to 1.25, unlike the next box, which takes a
         // measure with its unit.
         Texto(p, "EditFonteSimLar", "1,250");
         Texto(p, "EditFonteSimAlt", "3mm");
       },
       [](TPropriedadesComponente& c) {
         c.Efeitos.Metodo = 2;
         c.Efeitos.CopyMode = 5;
         c.Efeitos.Espelho = 1;
         c.Efeitos.Transparente = true;
         c.Efeitos.TransparenteCor = 0x00FFFF;
         c.Fonte.SimLar = 1.25;
         c.Fonte.SimAlt = 3;
       }},
      {"codigo_barras", CriarPaginaCodigoBarrasPadrao, TipoComponenteCodigoBarras,
       [](TPropriedadesComponente& c) { c.CodigoBarras.EAN14TrcHor = 7; },
       [](QWidget* p) {
         Combo(p, "ComboBoxCodigoBarrasPadrao", 1);
         Texto(p, "EditCodigoBarrasConteudo", "ABC 123");
         Texto(p, "EditCodigoBarrasAlturaBarras", "55");
         Combo(p, "ComboBoxCodigoBarrasProporBarras", 1);
         Combo(p, "ComboBoxCodigoBarrasLeituraHumana", 3);
         Cor(p, "PanelCodigoBarrasCorBG", 0x00FFFF);
         Cor(p, "PanelCodigoBarrasCorFG", 0x800000);
       },
       [](TPropriedadesComponente& c) {
         // A reference, so that the assignments reach the expected record; a copy would lose them.
         TComponenteCodigoBarras& b = c.CodigoBarras;
         b.Padrao = 1;
         b.Conteudo = QStringLiteral("ABC 123");
         b.AlturaBarras = 55;
         b.ProporBarras = 1;
         b.LeituraHumana = 3;
         b.CorBG = 0x00FFFF;
         b.CorFG = 0x800000;
       }},
      {"ean14", CriarPaginaEan14, TipoComponenteCodigoBarras,
       [](TPropriedadesComponente& c) {
         // Not a field of this page, so it must still be 7 after the apply.
         c.CodigoBarras.Padrao = 7;
         // Starts at 9 to tell the two outcomes apart: a bad whole number is written as 0, where a
         // bad measure on the outline page keeps the stored value.
         c.CodigoBarras.EAN14TrcVer = 9;
       },
       [](QWidget* p) {
         Combo(p, "ComboBoxEAN14LeiHum", 1);
         Combo(p, "ComboBoxEAN14SpcSep", 3);
         // The outer spaces are trimmed and the inner one stays: the stored mask is "## ####".
         Texto(p, "EditEAN14MskFmt", "  ## ####  ");
         Texto(p, "EditEAN14TrcHor", "12");
         Texto(p, "EditEAN14TrcVer", "doze");  // not a whole number: 0
         Texto(p, "EditEAN14MarLat", "30");
       },
       [](TPropriedadesComponente& c) {
         TComponenteCodigoBarras& b = c.CodigoBarras;
         b.EAN14LeiHum = 1;
         b.EAN14SpcSep = 3;
         b.EAN14MskFmt = QStringLiteral("## ####");
         b.EAN14TrcHor = 12;
         b.EAN14TrcVer = 0;
         b.EAN14MarLat = 30;
       }},
      {"tarja", CriarPaginaTarjaMagnetica, TipoComponenteTarjaMagnetica,
       [](TPropriedadesComponente& c) {
         // Belongs to the track that is not shown. It must stay "um", which proves that the apply
         // writes the chosen track only.
         c.TarMag.Trilhas[1].Cnt = QStringLiteral("um");
         // Set so that unticking the box is a real change.
         c.TarMag.Trilhas[2].Lmp = true;
       },
       [](QWidget* p) {
         // The second track's tab was chosen before the fill.
         Marca(p, "CheckBoxTarMagGrv", true);
         Marca(p, "CheckBoxTarMagLmp", false);
         Texto(p, "EditTarMagCnt", "NUM [Campo]");
         Combo(p, "ComboBoxTarMagFmt", 2);
         Texto(p, "EditTarMagTam", "40");
       },
       [](TPropriedadesComponente& c) {
         TTarMagTrilha& t = c.TarMag.Trilhas[2];
         t.Grv = true;
         t.Lmp = false;
         t.Cnt = QStringLiteral("NUM [Campo]");
         t.Fmt = 2;
         t.Tam = 40;
       }},
      {"tarja_preferencias", CriarPaginaPreferenciasTarja, TipoComponenteTarjaMagnetica,
       [](TPropriedadesComponente& c) { c.TarMag.Trilhas[1].Tam = 8; },
       [](QWidget* p) {
         ComboTexto(p, "ComboBoxTarMagImp", QStringLiteral("Evolis Mag"));
         Combo(p, "ComboBoxTarMagMac", 1);
         Combo(p, "ComboBoxTarMagExb", 1);
         Combo(p, "ComboBoxTarMagCoe", 1);
         Marca(p, "CheckBoxTarMagVis", true);
       },
       [](TPropriedadesComponente& c) {
         c.TarMag.TarMagImp = QStringLiteral("Evolis Mag");
         c.TarMag.TarMagMac = 1;
         c.TarMag.TarMagExb = 1;
         c.TarMag.TarMagCoe = 1;
         c.TarMag.TarMagVis = true;
       }},
  };
  for (const CasoPagina& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Several cases may work on the same component. What an earlier one left there does no harm,
    // since the expected record is copied afresh each time.
    const int n = N(caso.tipo);
    caso.antes(C(n));
    // Copied after the starting values and before the page exists. Any field written beyond those
    // in escritos then makes the records differ, such as the Contorno.Largura of 0.7 in the first
    // case.
    TPropriedadesComponente esperado = C(n);
    caso.escritos(esperado);
    const TContextoPagina ctx = Marcar(n);
    Criar(caso.criar());
    // Only the magnetic stripe page has this tab bar. Tabs count from 0 and Trilhas from 1, so tab
    // 1 is Trilhas[2]. It is chosen before the fill so that the fill loads that track.
    if (auto* abas = pagina->findChild<QTabBar*>(QStringLiteral("TabControlTarMag"))) abas->setCurrentIndex(1);
    int aplicacoes = 0;
    // Takes the place of the page's immediate apply: a control that asks for one is only counted,
    // and the writing is left to the Aplicar calls below.
    pagina->AplicarAgora = [&] { ++aplicacoes; };
    pagina->Preencher(ctx);
    // Checked before mudar, whose changes may rightly ask for an apply.
    EXPECT_EQ(aplicacoes, 0);  // filling applies nothing
    caso.mudar(pagina.get());
    Foto(QString::fromLatin1(caso.nome));
    pagina->Aplicar(ctx);
    // Compares whole records, so a failure does not tell which field differs; the trace gives only
    // the name of the case.
    EXPECT_TRUE(C(n) == esperado);
    // Filled again, the page shows what it wrote: a second apply changes nothing.
    pagina->Preencher(ctx);
    // Catches a value that does not survive being shown as text and read again, such as the 1.25
    // factor or the 20 mm curve.
    pagina->Aplicar(ctx);
    EXPECT_TRUE(C(n) == esperado);
  }
  // "quatro" was not a measure.
  EXPECT_TRUE(mensagens.Textos().join(u'\n').contains(QStringLiteral("MEDIDA INVÁLIDA"))) << mensagens.Textos().join(u'\n').toStdString();
}

}  // namespace
