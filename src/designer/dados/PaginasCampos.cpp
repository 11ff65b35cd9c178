// The capture, command and typing pages of "Propriedades dos Campos de
// Dados": building them, showing the selected field in them and taking
// their values back.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <tuple>

#include "designer/comum/CoresControles.h"
#include "designer/comum/ControlesNomeados.h"
#include "designer/dados/FormPropriedadesCampos.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Medidas.h"
#include "engine/projeto/Projeto.h"

namespace {

// The pages of PageControlCampos, in order.
enum PaginaCampos { PaginaGeralCampos, PaginaEdicaoCampos, PaginaDigitacaoCampos, PaginaCapturaCampos,
                    PaginaComandoCampos };

// The index of "Comando" in ComboBoxImagemMetodo; moving the entries of that list means changing
// this too.
constexpr int MetodoComando = 2;
// The default stands in for a typed 0; other values are brought into the range.
constexpr int PixelsPadrao = 160, PixelsMinimo = 8, PixelsMaximo = 1600;
constexpr int SimetriaMinima = 1, SimetriaMaxima = 999;
constexpr double FatorMinimo = 0.1, FatorMaximo = 9.0;
constexpr int AlturasMinimas = 48;  // "10 Pixels" .. "480 Pixels"

// Both ends are included and short numbers get leading zeros: 1 to 200 with 3 digits gives "001"
// to "200".
QStringList Numeros(int de, int ate, int digitos) {
  QStringList r;
  for (int i = de; i <= ate; ++i) r << QStringLiteral("%1").arg(i, digitos, 10, QLatin1Char('0'));
  return r;
}

// The project keeps the index, not the pixels: 0 is "Não" and 5 is "50 Pixels".
QStringList AlturasMinimasPixels() {
  QStringList r{QStringLiteral("Não")};
  for (int n = 1; n <= AlturasMinimas; ++n) r << QStringLiteral("%1 Pixels").arg(n * 10);
  return r;
}

QPushButton* Selecionar(const char* nome) {
  return FuncNovoBotao(QLatin1String(nome), QStringLiteral("Selecionar"));
}

// Serves both ways, for showing a text and for storing it, so a box left empty is stored as
// "<Não>". Applying it again to that text changes nothing.
QString TextoOuNao(const QString& texto) { return FuncTextoVazio(texto) ? QStringLiteral("<Não>") : texto; }

// A stored value outside the list selects the nearest entry: 9 in a list of five selects the last,
// 4. The combo must already have entries, as with none the upper limit would be -1, below the
// lower one, which std::clamp does not allow.
void Selecionar(QComboBox* combo, int indice) { combo->setCurrentIndex(std::clamp(indice, 0, combo->count() - 1)); }

// Qt gives -1 when nothing is selected; cast to quint8 by the caller that would become 255, so it
// is read as the first entry.
int Indice(const QComboBox* combo) { return std::max(0, combo->currentIndex()); }

}  // namespace

// Builds the controls into the members that PreencherPaginas and AplicarPaginas use, so it must
// run before either. The controls have no parent until addRow hands them to the page.
QWidget* TFormPropriedadesCampos::PaginaDigitacao() {
  ComboBoxDigGrvOrd = FuncNovoCombo("ComboBoxDigGrvOrd", Numeros(1, MaxCampos, 3));
  // The index is what the field stores in DigGrvFmt, so reordering the entries would change the
  // meaning of stored values.
  ComboBoxDigGrvFmt = FuncNovoCombo("ComboBoxDigGrvFmt", {QStringLiteral("Não"), QStringLiteral("Zeros Esquerda"),
                                                         QStringLiteral("Zeros Direita"), QStringLiteral("Espaços Esquerda"),
                                                         QStringLiteral("Espaços Direita")});
  EditDigGrvTam = FuncNovoEdit("EditDigGrvTam");
  CheckBoxDigGrvVaz = FuncNovoCheckBox("CheckBoxDigGrvVaz", QStringLiteral("Aceitar Conteúdo Vazio"));
  CheckBoxDigGrvNum = FuncNovoCheckBox("CheckBoxDigGrvNum", QStringLiteral("Aceitar Somente Números"));
  CheckBoxDigGrvRed = FuncNovoCheckBox("CheckBoxDigGrvRed", QStringLiteral("Confirmar com Redigitação"));
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  f->addRow(QStringLiteral("Ordem Digitação"), ComboBoxDigGrvOrd);
  f->addRow(QStringLiteral("Completar Caracter"), ComboBoxDigGrvFmt);
  f->addRow(QStringLiteral("Completar Tamanho"), EditDigGrvTam);
  for (QCheckBox* c : {CheckBoxDigGrvVaz, CheckBoxDigGrvNum, CheckBoxDigGrvRed}) f->addRow(c);
  return pagina;
}

// As on the typing page, the combos are stored by index. Some indexes also steer the form: a size
// or correction other than 0 shows its box, symmetry 1 shows width and height, and symmetry 0
// disables the crop.
QWidget* TFormPropriedadesCampos::PaginaCaptura() {
  ComboBoxImagemTipo = FuncNovoCombo("ComboBoxImagemTipo", {QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("Jpeg (*.jpg)")});
  ComboBoxImagemMetodo = FuncNovoCombo(
      "ComboBoxImagemMetodo", {QStringLiteral("Pasta"), QStringLiteral("Arquivo"), QStringLiteral("Comando"),
                               QStringLiteral("Twain"), QStringLiteral("DirectX"), QStringLiteral("Área de Transferência"),
                               QStringLiteral("Fenwisp")});
  ComboBoxImagemTamanho = FuncNovoCombo("ComboBoxImagemTamanho", {QStringLiteral("Original"), QStringLiteral("Largura ->"),
                                                                 QStringLiteral("Altura ->")});
  EditImagemLarAlt = FuncNovoEdit("EditImagemLarAlt");
  ComboBoxImagemSimetriaTipo = FuncNovoCombo(
      "ComboBoxImagemSimetriaTipo", {QStringLiteral("Original"), QStringLiteral("Informada ->"), QStringLiteral("Quadrado"),
                                     QStringLiteral("3 x 4"), QStringLiteral("4 x 3")});
  EditImagemSimetriaLargura = FuncNovoEdit("EditImagemSimetriaLargura");
  EditImagemSimetriaAltura = FuncNovoEdit("EditImagemSimetriaAltura");
  CheckBoxImagemAutoCrop = FuncNovoCheckBox("CheckBoxImagemAutoCrop", QStringLiteral("Auto Crop (Recortar Simetria)"));
  ComboBoxImagemAlturaMin = FuncNovoCombo("ComboBoxImagemAlturaMin", AlturasMinimasPixels());
  ComboBoxCorDisOpc = FuncNovoCombo("ComboBoxCorDisOpc", {QStringLiteral("Não"), QStringLiteral("Larg"), QStringLiteral("Alt")});
  EditCorDisFat = FuncNovoEdit("EditCorDisFat");
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  // Puts several controls side by side in one form row; the row's layout passes to the form, and
  // the controls become children of the page.
  const auto linha = [](std::initializer_list<QWidget*> ws) {
    auto* h = new QHBoxLayout;
    for (QWidget* w : ws) h->addWidget(w);
    return h;
  };
  f->addRow(QStringLiteral("Tipo"), ComboBoxImagemTipo);
  f->addRow(QStringLiteral("Método"), ComboBoxImagemMetodo);
  f->addRow(QStringLiteral("Pixels"), linha({ComboBoxImagemTamanho, EditImagemLarAlt}));
  f->addRow(QStringLiteral("Simetria"),
            linha({ComboBoxImagemSimetriaTipo, EditImagemSimetriaLargura, EditImagemSimetriaAltura}));
  f->addRow(CheckBoxImagemAutoCrop);
  f->addRow(QStringLiteral("Altura Mínima"), ComboBoxImagemAlturaMin);
  // No member keeps this label. PreencherPaginas finds it by its object name to hide it together
  // with the factor box, so the two names must stay equal.
  auto* fator = new QLabel(QStringLiteral("Fator"));
  fator->setObjectName(QStringLiteral("LabelCorDisFat"));
  f->addRow(QStringLiteral("Correção"), linha({ComboBoxCorDisOpc, fator, EditCorDisFat}));
  return pagina;
}

QWidget* TFormPropriedadesCampos::PaginaComando() {
  EditImagemArquivo = FuncNovoEdit("EditImagemArquivo");
  EditImagemComando = FuncNovoEdit("EditImagemComando");
  EditImagemParametros = FuncNovoEdit("EditImagemParametros");
  SpeedButtonImagemArquivo = Selecionar("SpeedButtonImagemArquivo");
  SpeedButtonImagemComando = Selecionar("SpeedButtonImagemComando");
  auto* pagina = new QWidget;
  auto* f = new QFormLayout(pagina);
  // The parameters have no button since they are only typed; the null pointer makes the loop leave
  // it out.
  const std::tuple<const char*, QLineEdit*, QPushButton*> linhas[] = {
      {"Arquivo", EditImagemArquivo, SpeedButtonImagemArquivo},
      {"Comando", EditImagemComando, SpeedButtonImagemComando},
      {"Parâmetros", EditImagemParametros, nullptr}};
  for (const auto& [titulo, edit, botao] : linhas) {
    auto* h = new QHBoxLayout;
    h->addWidget(edit);
    if (botao) h->addWidget(botao);
    // The titles are narrow strings and "Parâmetros" has an accent, so they must be read as UTF-8.
    f->addRow(QString::fromUtf8(titulo), h);
  }
  return pagina;
}

// Needs the capture, command and typing pages built first, because it connects the controls they
// create.
void TFormPropriedadesCampos::LigarEventosPaginas() {
  connect(SpeedButtonImagemArquivo, &QPushButton::clicked, this, &TFormPropriedadesCampos::SpeedButtonImagemArquivoClick);
  connect(SpeedButtonImagemComando, &QPushButton::clicked, this, &TFormPropriedadesCampos::SpeedButtonImagemComandoClick);
  // editingFinished comes on Enter or when the box loses the focus, not at each key, so a
  // half-typed number is not applied.
  for (QLineEdit* e : {EditDigGrvTam, EditImagemLarAlt, EditImagemSimetriaLargura, EditImagemSimetriaAltura, EditCorDisFat,
                       EditImagemArquivo, EditImagemComando, EditImagemParametros})
    connect(e, &QLineEdit::editingFinished, this, &TFormPropriedadesCampos::AplicarSeLivre);
}

// Runs inside the fill, under its lock. The typed length follows a
// fixed-column field's size; the factor is 1.0 when off and kept within
// 0.1..9.0.
void TFormPropriedadesCampos::PreencherPaginas(TPropriedadesCampo& c) {
  const bool colunado = FuncDadosTextoColunado();
  // Changes the field itself, not only what is shown, so the length follows the size each time the
  // field is filled in.
  if (colunado) c.DigGrvTam = c.Tamanho;
  // A factor of 0 counts as not set and becomes 1.0 before the limits apply; the clamp alone would
  // make it 0.1.
  if (c.CorDisOpc == 0 || c.CorDisFat == 0) c.CorDisFat = 1.0;
  c.CorDisFat = std::clamp(c.CorDisFat, FatorMinimo, FatorMaximo);
  // Hiding a tab keeps the indexes of the others, so the PaginaCampos values stay valid whatever
  // is visible. They must match the order in which the tabs are added.
  PageControlCampos->setTabVisible(PaginaEdicaoCampos, c.ExeFunEdc);
  PageControlCampos->setTabVisible(PaginaDigitacaoCampos, c.DigGrvExe && FuncDadosArquivoTexto());
  PageControlCampos->setTabVisible(PaginaCapturaCampos, c.Imagem.Captura);
  // The method alone is not enough: a field may keep "Comando" as its method while capture is off.
  PageControlCampos->setTabVisible(PaginaComandoCampos, c.Imagem.Captura && c.Imagem.Metodo == MetodoComando);

  // The order is stored from 1 and the combo counts from 0: order 3 selects index 2, shown as
  // "003". A stored 0 is shown as the first.
  Selecionar(ComboBoxDigGrvOrd, std::max<int>(c.DigGrvOrd, 1) - 1);
  Selecionar(ComboBoxDigGrvFmt, c.DigGrvFmt);
  EditDigGrvTam->setText(QString::number(c.DigGrvTam));
  EditDigGrvTam->setReadOnly(colunado);
  CheckBoxDigGrvVaz->setChecked(c.DigGrvVaz);
  CheckBoxDigGrvNum->setChecked(c.DigGrvNum);
  CheckBoxDigGrvRed->setChecked(c.DigGrvRed);

  const TCampoImagem& im = c.Imagem;
  Selecionar(ComboBoxImagemTipo, im.Tipo);
  Selecionar(ComboBoxImagemMetodo, im.Metodo);
  Selecionar(ComboBoxImagemTamanho, im.Tamanho);
  EditImagemLarAlt->setText(QString::number(im.LarAlt));
  EditImagemLarAlt->setVisible(im.Tamanho != 0);
  Selecionar(ComboBoxImagemSimetriaTipo, im.SimetriaTipo);
  EditImagemSimetriaLargura->setText(QString::number(im.SimetriaLargura));
  EditImagemSimetriaAltura->setText(QString::number(im.SimetriaAltura));
  EditImagemSimetriaLargura->setVisible(im.SimetriaTipo == 1);
  EditImagemSimetriaAltura->setVisible(im.SimetriaTipo == 1);
  CheckBoxImagemAutoCrop->setChecked(im.AutoCrop);
  // Only disabled, not unchecked: the choice is still shown, and AplicarPaginas still stores it.
  CheckBoxImagemAutoCrop->setEnabled(im.SimetriaTipo != 0);
  Selecionar(ComboBoxImagemAlturaMin, im.AlturaMin);
  Selecionar(ComboBoxCorDisOpc, c.CorDisOpc);
  EditCorDisFat->setText(QString::number(c.CorDisFat, 'f', 3));
  EditCorDisFat->setVisible(c.CorDisOpc != 0);
  if (QWidget* fator = findChild<QLabel*>(QStringLiteral("LabelCorDisFat"))) fator->setVisible(c.CorDisOpc != 0);
  EditImagemArquivo->setText(TextoOuNao(im.Arquivo));
  EditImagemComando->setText(TextoOuNao(im.Comando));
  EditImagemParametros->setText(TextoOuNao(im.Parametros));
}

// The corrected factor shows itself at the fill; the limits of sizes apply
// here.
void TFormPropriedadesCampos::AplicarPaginas(TPropriedadesCampo& c) {
  // Reads every control of the three pages, hidden ones included, so PreencherPaginas must have
  // shown this same field before; otherwise the values of another field would be written into it.
  TCampoImagem& im = c.Imagem;
  im.Tipo = quint8(Indice(ComboBoxImagemTipo));
  im.Metodo = quint8(Indice(ComboBoxImagemMetodo));
  im.Tamanho = quint8(Indice(ComboBoxImagemTamanho));
  im.LarAlt = FuncNumeroEdit(EditImagemLarAlt);
  // Must come before the clamp, which would turn 0 into 8 instead of the default: 0 gives 160, 5
  // gives 8 and 5000 gives 1600.
  if (im.LarAlt == 0) im.LarAlt = PixelsPadrao;
  im.LarAlt = std::clamp<qint32>(im.LarAlt, PixelsMinimo, PixelsMaximo);
  im.SimetriaTipo = quint8(Indice(ComboBoxImagemSimetriaTipo));
  // Both sides of the ratio stay at 1 or more, so a typed 0 is stored as 1.
  im.SimetriaLargura = std::clamp<qint32>(FuncNumeroEdit(EditImagemSimetriaLargura), SimetriaMinima, SimetriaMaxima);
  im.SimetriaAltura = std::clamp<qint32>(FuncNumeroEdit(EditImagemSimetriaAltura), SimetriaMinima, SimetriaMaxima);
  im.AutoCrop = CheckBoxImagemAutoCrop->isChecked();
  im.AlturaMin = Indice(ComboBoxImagemAlturaMin);
  im.Arquivo = TextoOuNao(EditImagemArquivo->text().trimmed());
  im.Comando = TextoOuNao(EditImagemComando->text().trimmed());
  im.Parametros = TextoOuNao(EditImagemParametros->text().trimmed());
  c.CorDisOpc = quint8(Indice(ComboBoxCorDisOpc));
  c.CorDisFat = FuncLerMedida(EditCorDisFat->text(), c.CorDisFat);
  // Undoes the shift made at the fill: index 2 is stored as order 3.
  c.DigGrvOrd = Indice(ComboBoxDigGrvOrd) + 1;
  c.DigGrvFmt = quint8(Indice(ComboBoxDigGrvFmt));
  c.DigGrvTam = FuncNumeroEdit(EditDigGrvTam);
  c.DigGrvVaz = CheckBoxDigGrvVaz->isChecked();
  c.DigGrvNum = CheckBoxDigGrvNum->isChecked();
  c.DigGrvRed = CheckBoxDigGrvRed->isChecked();
}
