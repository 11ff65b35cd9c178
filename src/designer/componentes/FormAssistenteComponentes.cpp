/*
 * Lets the user pick, for many data fields at once, which components to create on the front and
 * the back, and creates them together. The choices live in escolhas_, indexed by field and then by
 * side, both from zero. A change in a control goes through ProcAplicarAssistente into the selected
 * fields' entries, and ProcAtualizarAssistente then normalises the table and writes totals,
 * enabled states and boxes back. The carregando_ flag keeps that write-back from being taken for
 * user input. No component is made before ButtonExecutarClick; the fonts and the box colour are
 * set as soon as they are picked.
 */
#include "designer/componentes/FormAssistenteComponentes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/CoresControles.h"
#include "designer/componentes/ComandosComponentes.h"
#include "designer/comum/DialogoFonte.h"
#include "designer/comum/Lados.h"
#include "engine/barras/PadroesCodigoBarras.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/desenho/Predicados.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CriacaoComponentes.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {
// The six choices: the key of the boxes and panels, the caption, and the
// option list that goes with it.
struct Escolha {
  const char* chave;
  const char* legenda;
  // Pointers to members let one loop read or write whichever choice a row stands for, as in
  // e.*esc.marcada.
  bool TEscolhasAssistente::*marcada;
  quint8 TEscolhasAssistente::*opcao;  // null for none
};
// The order here is the order of the grid's rows. The keys also end the widgets' object names and
// index Caixas and Opcoes, so a key changed here must change wherever it is written out.
const Escolha TabelaEscolhas[] = {
    {"Texto", "Texto", &TEscolhasAssistente::Texto, nullptr},
    {"Rotulo", "Rótulo ->", &TEscolhasAssistente::Rotulo, &TEscolhasAssistente::PosicaoRotulo},
    {"Box", "Box ->", &TEscolhasAssistente::Box, &TEscolhasAssistente::FormaBox},
    {"Imagem", "Imagem ->", &TEscolhasAssistente::Imagem, &TEscolhasAssistente::MolduraImagem},
    {"Barras", "Código de Barras", &TEscolhasAssistente::Barras, &TEscolhasAssistente::PadraoBarras},
    {"Tarja", "Tarja Magnética ->", &TEscolhasAssistente::Tarja, &TEscolhasAssistente::TrilhaTarja},
};

// The position in each list is the value stored in the choice, so "Esquerda" is kept as 2 and
// reordering the texts would change what a stored number means. A key not named here, in practice
// "Barras", gets the barcode standards.
QStringList ItensOpcao(const QString& chave) {
  if (chave == QLatin1String("Rotulo")) return {QStringLiteral("Topo"), QStringLiteral("Base"), QStringLiteral("Esquerda")};
  if (chave == QLatin1String("Box")) return {QStringLiteral("Arredondado"), QStringLiteral("Quadrado")};
  if (chave == QLatin1String("Imagem")) return {QStringLiteral("Sem Moldura"), QStringLiteral("Com Moldura")};
  if (chave == QLatin1String("Tarja"))
    return {QStringLiteral("Trilha 1"), QStringLiteral("Trilha 2"), QStringLiteral("Trilha 3")};
  QStringList padroes;
  ProcListarPadroesCodigoBarras(padroes);
  return padroes;
}


QString SemAtalho(QString texto) { return texto.remove(QLatin1Char('&')); }
}  // namespace

TFormAssistenteComponentes::TFormAssistenteComponentes(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("FormAssistenteComponentes"));
  setWindowTitle(QStringLiteral("Assistente de Componentes"));
  // Filled before the controls are made, since their handlers index it.
  escolhas_ = FuncEscolhasVazias();
  auto* linha = new QHBoxLayout(this);
  ListBoxAssComCampos = new QListWidget(this);
  ListBoxAssComCampos->setObjectName(QStringLiteral("ListBoxAssComCampos"));
  ListBoxAssComCampos->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i) {
    auto* item = new QListWidgetItem(Projeto.Campos[i].Nome, ListBoxAssComCampos);
    // Fields count from 1 and escolhas_ from 0, so field 3 carries index 2. The index travels with
    // the item because sorting makes the row useless for finding the field.
    item->setData(Qt::UserRole, i - 1);
  }
  ListBoxAssComCampos->sortItems();
  linha->addWidget(ListBoxAssComCampos);
  connect(ListBoxAssComCampos, &QListWidget::itemSelectionChanged, this, [this] { ProcAtualizarAssistente(); });

  auto* coluna = new QVBoxLayout;
  TabControlLados = new QTabBar(this);
  TabControlLados->addTab(QStringLiteral("Frente"));
  TabControlLados->addTab(QStringLiteral("Verso"));
  TabControlLados->setTabEnabled(1, FuncQuantidadeLados() == 2);
  // Connected after the tabs are added, as the first tab becomes current on being added and would
  // call DefinirLado before the other controls exist.
  connect(TabControlLados, &QTabBar::currentChanged, this, [this](int i) { DefinirLado(i + 1); });
  coluna->addWidget(TabControlLados);
  auto* grade = new QGridLayout;
  grade->addWidget(new QLabel(QStringLiteral("FR"), this), 0, 2);
  grade->addWidget(new QLabel(QStringLiteral("VR"), this), 0, 3);
  int r = 1;
  for (const Escolha& e : TabelaEscolhas) {
    const QString chave = QString::fromUtf8(e.chave);
    auto* caixa = new QCheckBox(QString::fromUtf8(e.legenda), this);
    caixa->setObjectName(QStringLiteral("CheckBoxAssExe") + chave);
    Caixas[chave] = caixa;
    grade->addWidget(caixa, r, 0);
    // The key is captured by value, because the loop's variable is gone by the time the signal
    // comes.
    connect(caixa, &QCheckBox::toggled, this, [this, chave] { ProcAplicarAssistente(chave); });
    if (e.opcao) {
      auto* combo = new QComboBox(this);
      combo->setObjectName(QStringLiteral("ComboBoxAssCfg") + chave);
      // Filled before its signal is connected, so the change to the first item does not reach
      // ProcAplicarAssistente.
      combo->addItems(ItensOpcao(chave));
      Opcoes[chave] = combo;
      grade->addWidget(combo, r, 1);
      connect(combo, &QComboBox::currentIndexChanged, this, [this, chave] { ProcAplicarAssistente(chave); });
    }
    for (int lado = 1; lado <= 2; ++lado) {
      auto* total = new QLabel(this);
      // Gives names such as PanelAssComTotalFRTexto; ProcAtualizarAssistente builds the same
      // string to find the label, so the two formats must stay equal.
      const QString nome = QStringLiteral("PanelAssComTotal%1%2").arg(lado == 1 ? "FR" : "VR", chave);
      total->setObjectName(nome);
      total->setAlignment(Qt::AlignCenter);
      total->setMinimumWidth(32);
      total->setAutoFillBackground(true);
      Totais[nome] = total;
      grade->addWidget(total, r, 1 + lado);
    }
    ++r;
  }
  coluna->addLayout(grade);
  // The fonts and the box colour the components are made with, each button
  // beside its sample.
  auto* amostras = new QGridLayout;
  // The button and the sample are references to pointers, so each call fills the form's own
  // members. rowCount grows with each pair and places the next one below.
  auto amostra = [this, amostras](QPushButton*& botao, const char* nomeBotao, const char* legenda, QLabel*& painel,
                                  const char* nomePainel) {
    const int r = amostras->rowCount();
    botao = new QPushButton(QString::fromUtf8(legenda), this);
    botao->setObjectName(QLatin1String(nomeBotao));
    painel = new QLabel(this);
    painel->setObjectName(QLatin1String(nomePainel));
    painel->setMinimumSize(120, 24);
    painel->setAutoFillBackground(true);
    amostras->addWidget(botao, r, 0);
    amostras->addWidget(painel, r, 1);
  };
  amostra(ButtonAssFonteTextos, "ButtonAssFonteTextos", "Fonte Textos ->", PanelAssAmostraTexto, "PanelAssAmostraTexto");
  amostra(ButtonAssFonteRotulos, "ButtonAssFonteRotulos", "Fonte Rótulos ->", PanelAssAmostraRotulo,
          "PanelAssAmostraRotulo");
  amostra(ButtonAssCorBoxes, "ButtonAssCorBoxes", "Cor Boxes ->", PanelAssAmostraBox, "PanelAssAmostraBox");
  connect(ButtonAssFonteTextos, &QPushButton::clicked, this, &TFormAssistenteComponentes::ButtonFonteTextosClick);
  connect(ButtonAssFonteRotulos, &QPushButton::clicked, this, &TFormAssistenteComponentes::ButtonFonteRotulosClick);
  connect(ButtonAssCorBoxes, &QPushButton::clicked, this, &TFormAssistenteComponentes::ButtonCorBoxesClick);
  coluna->addLayout(amostras);
  ButtonExecutar = new QPushButton(QStringLiteral("&Executar"), this);
  ButtonZerarTodos = new QPushButton(QStringLiteral("&Zerar Todos"), this);
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  connect(ButtonExecutar, &QPushButton::clicked, this, &TFormAssistenteComponentes::ButtonExecutarClick);
  connect(ButtonZerarTodos, &QPushButton::clicked, this, &TFormAssistenteComponentes::ButtonZerarTodosClick);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {ButtonExecutar, ButtonZerarTodos, cancelar}) botoes->addWidget(b);
  coluna->addLayout(botoes);
  coluna->addStretch();
  linha->addLayout(coluna);
  // Left until now because selecting a row fires itemSelectionChanged, and the refresh it triggers
  // uses the boxes, totals and buttons made above.
  if (ListBoxAssComCampos->count() > 0) ListBoxAssComCampos->setCurrentRow(0);
  ProcRestaurarPosicaoJanela(this);
  // Needed for an empty field list, where no selection signal has run the refresh.
  ProcAtualizarAssistente();
}

// The position is saved however the dialog was closed, to be restored by the next one's
// constructor.
TFormAssistenteComponentes::~TFormAssistenteComponentes() { ProcGravarPosicaoJanela(this); }

void TFormAssistenteComponentes::DefinirLado(int lado) {
  // The back is accepted only when the project has two sides; any other request falls to the
  // front.
  lado_ = lado == 2 && FuncQuantidadeLados() == 2 ? 2 : 1;
  // Without the blocker, setting the tab would emit currentChanged and call this method again.
  const QSignalBlocker quieto(TabControlLados);
  TabControlLados->setCurrentIndex(lado_ - 1);
  ProcAtualizarAssistente();
}

void TFormAssistenteComponentes::ProcAplicarAssistente(const QString& chave) {
  // Setting the boxes during a refresh emits the same signals as a click; storing them would copy
  // the current field's choices over the whole selection.
  if (carregando_ || FlagAplicarNao > 0) return;
  // Sides become indexes 0 and 1, so on the front lado is 0 and outro is 1.
  const std::size_t lado = std::size_t(lado_ - 1), outro = 1 - lado;
  if (chave == QLatin1String("Tarja") && Caixas[chave]->isChecked()) {
    // The stripe may be on one side only, whichever field carries it, so the other side is
    // searched over all fields, not just the selected ones.
    for (const TEscolhasCampo& campo : escolhas_)
      if (campo[outro].Tarja) {
        ProcAviso(QStringLiteral("TARJA MAGNÉTICA JÁ MARCADA NO OUTRO LADO !"));
        // Unticking would otherwise signal and enter this method again.
        const QSignalBlocker quieto(Caixas[chave]);
        Caixas[chave]->setChecked(false);
        return ProcAtualizarAssistente();
      }
  }
  for (QListWidgetItem* item : ListBoxAssComCampos->selectedItems()) {
    TEscolhasAssistente& e = escolhas_[item->data(Qt::UserRole).toInt()][lado];
    for (const Escolha& esc : TabelaEscolhas) {
      const QString k = QString::fromUtf8(esc.chave);
      // Only the tick that changed is written, so the selected fields keep their other, differing
      // ticks. The option lists are all written, whichever control changed; a list with nothing
      // chosen, index -1, is stored as 0.
      if (k == chave) e.*esc.marcada = Caixas[k]->isChecked();
      if (esc.opcao) e.*esc.opcao = quint8(std::max(0, Opcoes[k]->currentIndex()));
    }
  }
  ProcAtualizarAssistente();
}

void TFormAssistenteComponentes::ProcAtualizarAssistente() {
  // Runs first, so the totals and boxes below show the choices as they stand after normalising.
  ProcNormalizarEscolhas(escolhas_);
  // Selecting a row can run this method once more through the selection signal; it goes no deeper,
  // since a current item then exists.
  if (ListBoxAssComCampos->count() > 0 && !ListBoxAssComCampos->currentItem()) ListBoxAssComCampos->setCurrentRow(0);
  const bool verso = FuncQuantidadeLados() == 2;
  bool alguma = false;
  QHash<QString, int> porEscolha;  // both sides
  for (const Escolha& e : TabelaEscolhas) {
    const QString chave = QString::fromUtf8(e.chave);
    for (int lado = 1; lado <= 2; ++lado) {
      int qtd = 0;
      // Each tick adds 0 or 1, so the sum is the number of fields with this choice on this side.
      for (const TEscolhasCampo& campo : escolhas_) qtd += campo[std::size_t(lado - 1)].*e.marcada;
      alguma = alguma || qtd > 0;
      porEscolha[chave] += qtd;
      QLabel* total = Totais[QStringLiteral("PanelAssComTotal%1%2").arg(lado == 1 ? "FR" : "VR", chave)];
      total->setText(QString::number(qtd));
      total->setEnabled(lado == 1 || verso);
      // A back the project does not have is painted as button face; otherwise lime marks a count
      // above zero and grey a zero.
      ProcPintarControle(total, lado == 2 && !verso ? CorEstado::FaceBotao : qtd > 0 ? CorEstado::Lima : CorEstado::Cinza);
    }
  }
  ButtonExecutar->setEnabled(alguma);
  ButtonZerarTodos->setEnabled(alguma);
  // Fonts and colour can be changed only while some field, on either side, has a choice that uses
  // them.
  ButtonAssFonteTextos->setEnabled(porEscolha.value(QStringLiteral("Texto")) > 0);
  ButtonAssFonteRotulos->setEnabled(porEscolha.value(QStringLiteral("Rotulo")) > 0);
  ButtonAssCorBoxes->setEnabled(porEscolha.value(QStringLiteral("Box")) > 0);
  ProcAmostraFonte(PanelAssAmostraTexto, FuncFonteAssistente(false));
  ProcAmostraFonte(PanelAssAmostraRotulo, FuncFonteAssistente(true));
  ProcCorPainel(PanelAssAmostraBox, Projeto.AssBoxFunCor);
  // The current field's choices on the current side, into the boxes.
  carregando_ = true;
  TravaAplicar trava;
  // With several fields selected, the boxes show the current one's choices alone. An empty list
  // has no current item and shows the default choices.
  const QListWidgetItem* atual = ListBoxAssComCampos->currentItem();
  const TEscolhasAssistente e =
      atual ? escolhas_[atual->data(Qt::UserRole).toInt()][std::size_t(lado_ - 1)] : TEscolhasAssistente();
  for (const Escolha& esc : TabelaEscolhas) {
    const QString k = QString::fromUtf8(esc.chave);
    QCheckBox* caixa = Caixas[k];
    caixa->setChecked(e.*esc.marcada);
    ProcCorMarcadaCheckBox(caixa);
    if (esc.opcao) {
      Opcoes[k]->setCurrentIndex(e.*esc.opcao);
      // An option can be changed only while its own box is ticked.
      Opcoes[k]->setEnabled(caixa->isChecked());
    }
  }
  // A label or a box goes with a text, so neither can be ticked until the field has its text on
  // this side.
  Caixas[QStringLiteral("Rotulo")]->setEnabled(e.Texto);
  Caixas[QStringLiteral("Box")]->setEnabled(e.Texto);
  // A stripe already in the project rules out another, whatever is ticked here.
  Caixas[QStringLiteral("Tarja")]->setEnabled(!FuncProjetoTemTarja());
  carregando_ = false;
}

void TFormAssistenteComponentes::ButtonExecutarClick() {
  const QString pergunta = FuncMaiusculas(
      QStringLiteral("%1 - %2 ?").arg(windowTitle(), SemAtalho(ButtonExecutar->text())));
  if (!FuncConfirmar(pergunta, 0)) return;
  // When the engine reports failure the dialog stays open with the choices intact, and the user
  // can change them and try again.
  if (!ProcExecutarAssistente(escolhas_)) return;
  // The sides' lists take the new components, so a click on one of them
  // marks it and the mouse and the keys move it.
  ProcAtualizarLados();
  ProcAtualizarJanelas(true);
  ProcAviso(FuncMaiusculas(FuncDicaAcao(QStringLiteral("ActionAssistenteComponentes")) + QStringLiteral(" - CONCLUÍDO !")));
  accept();
}

void TFormAssistenteComponentes::ButtonZerarTodosClick() {
  if (!FuncConfirmar(FuncMaiusculas(SemAtalho(ButtonZerarTodos->text())) + QStringLiteral(" ?"), 1)) return;
  // Clears the ticks and options of both sides, not just the one on show; the fonts and the box
  // colour stay as they are.
  escolhas_ = FuncEscolhasVazias();
  ProcAtualizarAssistente();
}

void TFormAssistenteComponentes::EscolherFonte(bool rotulo) {
  const std::optional<FonteTela> fonte = FuncEscolherFonte(FuncFonteAssistente(rotulo), this);
  // No font comes back when the choice is cancelled, and the current one is then kept.
  if (!fonte) return;
  ProcDefinirFonteAssistente(rotulo, *fonte);
  // A null key equals none of the table's, so no tick is written; the call serves to store the
  // option lists and repaint the samples.
  ProcAplicarAssistente(QString());
}

void TFormAssistenteComponentes::ButtonFonteTextosClick() { EscolherFonte(false); }

void TFormAssistenteComponentes::ButtonFonteRotulosClick() { EscolherFonte(true); }

void TFormAssistenteComponentes::ButtonCorBoxesClick() {
  // The panel is what the colour chooser works on, so it is first given the project's present
  // colour.
  ProcCorPainel(PanelAssAmostraBox, Projeto.AssBoxFunCor);
  if (!FuncEscolherCorPainel(PanelAssAmostraBox)) return;
  // Written straight into the project and not undone by "Cancelar", which only closes the dialog.
  Projeto.AssBoxFunCor = FuncCorPainel(PanelAssAmostraBox);
  ProcAplicarAssistente(QString());
}
