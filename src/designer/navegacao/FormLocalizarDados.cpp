/*
 * Runs the record search dialog on top of the settings kept in Projeto.Localizar. Preencher copies
 * them into the controls when the window is shown, GuardarConfiguracao copies the controls back,
 * and Localizar hands them to FuncLocalizarEntrada with the entries of ListaNavegacao. The search
 * lets window messages through from its progress callback, so clicks and Esc can arrive in the
 * middle of it. Two flags handle that: buscando_ refuses a second search and keeps the window from
 * closing, and parar_ asks the running one to stop.
 */
#include "designer/navegacao/FormLocalizarDados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/CoresControles.h"
#include "designer/navegacao/Navegacao.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/dados/ListasRegistros.h"
#include "production/navegacao/LocalizarDados.h"

namespace {

const QString Fechar = QStringLiteral("&Fechar");
const QString Parar = QStringLiteral("&Parar");
constexpr qint64 IntervaloMensagensMs = 20;  // the window answers between records at least this often

}  // namespace

TFormLocalizarDados::TFormLocalizarDados(QWidget* parent)
    : QDialog(parent),
      LabelLocTexto(new QLabel(this)),
      ComboBoxLocTexto(new QComboBox(this)),
      LabelLocCampo(new QLabel(QStringLiteral("&Campo"), this)),
      ComboBoxLocCampo(new QComboBox(this)),
      LabelLocComparar(new QLabel(QStringLiteral("C&omparação"), this)),
      ComboBoxLocComparar(new QComboBox(this)),
      CheckBoxLocCaseSens(new QCheckBox(QStringLiteral("Coi&ncidir Maiúsculas e Minúsculas"), this)),
      ButtonPrimeiro(new QPushButton(QStringLiteral("&Primeiro"), this)),
      ButtonPosterior(new QPushButton(QStringLiteral("P&osterior"), this)),
      ButtonUltimo(new QPushButton(QStringLiteral("Últi&mo"), this)),
      ButtonAnterior(new QPushButton(QStringLiteral("&Anterior"), this)),
      ButtonOperacao(new QPushButton(Fechar, this)),
      ProgressBarLocalizar(new QProgressBar(this)),
      LabelLocResultado(new QLabel(this)) {
  setObjectName(QStringLiteral("FormLocalizarDados"));
  setWindowTitle(QStringLiteral("Localizar Dados"));
  ComboBoxLocTexto->setEditable(true);
  // Enter must not add the typed text to the list, which Preencher builds from the texts the
  // project remembers.
  ComboBoxLocTexto->setInsertPolicy(QComboBox::NoInsert);
  LabelLocTexto->setBuddy(ComboBoxLocTexto);
  LabelLocCampo->setBuddy(ComboBoxLocCampo);
  LabelLocComparar->setBuddy(ComboBoxLocComparar);
  ProgressBarLocalizar->setTextVisible(false);
  LabelLocResultado->setObjectName(QStringLiteral("LabelLocResultado"));
  LabelLocResultado->setFrameShape(QFrame::Panel);
  LabelLocResultado->setFrameShadow(QFrame::Sunken);
  LabelLocResultado->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* grade = new QGridLayout;
  grade->addWidget(LabelLocTexto, 0, 0);
  grade->addWidget(ComboBoxLocTexto, 1, 0, 1, 2);
  grade->addWidget(LabelLocCampo, 2, 0);
  grade->addWidget(LabelLocComparar, 2, 1);
  grade->addWidget(ComboBoxLocCampo, 3, 0);
  grade->addWidget(ComboBoxLocComparar, 3, 1);
  grade->addWidget(CheckBoxLocCaseSens, 4, 0, 1, 2);
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {ButtonPrimeiro, ButtonPosterior, ButtonUltimo, ButtonAnterior, ButtonOperacao})
    botoes->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grade);
  layout->addWidget(ProgressBarLocalizar);
  layout->addWidget(LabelLocResultado);
  layout->addLayout(botoes);
  resize(560, 220);

  for (QPushButton* b : {ButtonPrimeiro, ButtonPosterior, ButtonUltimo, ButtonAnterior})
    connect(b, &QPushButton::clicked, this, [this, b] { Localizar(b); });
  connect(ButtonOperacao, &QPushButton::clicked, this, &TFormLocalizarDados::OperacaoClick);
  // Typing only updates the caption and colour. The text reaches the project when a search starts
  // or when one of the three controls below changes.
  connect(ComboBoxLocTexto, &QComboBox::editTextChanged, this, &TFormLocalizarDados::TextoAlterado);
  connect(ComboBoxLocCampo, &QComboBox::currentIndexChanged, this, &TFormLocalizarDados::GuardarConfiguracao);
  connect(ComboBoxLocComparar, &QComboBox::currentIndexChanged, this, &TFormLocalizarDados::GuardarConfiguracao);
  connect(CheckBoxLocCaseSens, &QCheckBox::toggled, this, &TFormLocalizarDados::GuardarConfiguracao);
  ProcRestaurarPosicaoJanela(this);
}

TFormLocalizarDados::~TFormLocalizarDados() { ProcGravarPosicaoJanela(this); }

void TFormLocalizarDados::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  Preencher();
}

void TFormLocalizarDados::Preencher() {
  TravaAplicar trava;
  // Clearing and refilling would otherwise fire the change signals, and GuardarConfiguracao could
  // store half-filled controls over the project's settings. The blockers also silence
  // editTextChanged, which is why TextoAlterado is called by hand at the end.
  const QSignalBlocker b1(ComboBoxLocTexto), b2(ComboBoxLocCampo), b3(ComboBoxLocComparar), b4(CheckBoxLocCaseSens);
  ComboBoxLocTexto->clear();
  ComboBoxLocCampo->clear();
  ComboBoxLocComparar->clear();
  if (FuncProjetoAberto()) {
    const TLocalizar& l = Projeto.Localizar;
    QStringList recentes;
    // Slots 1 to 9 are offered in order, skipping empty ones and repeats.
    for (int i = 1; i <= 9; ++i)
      if (!l.Anterior[i].isEmpty() && !recentes.contains(l.Anterior[i])) recentes.append(l.Anterior[i]);
    ComboBoxLocTexto->addItems(recentes);
    ComboBoxLocTexto->setEditText(l.Conteudo);
    ComboBoxLocComparar->addItems(FuncComparacoesLocalizar());
    // A stored comparison above 3 is shown as the entry at index 3.
    ComboBoxLocComparar->setCurrentIndex(std::min<int>(l.Comparar, 3));
    CheckBoxLocCaseSens->setChecked(l.CaseSens);
    // This entry takes index 0, so field i sits at index i. A stored name that matches no field
    // gives -1 from findText, which becomes 0 and selects "<Não>". The match ignores case.
    ComboBoxLocCampo->addItem(QStringLiteral("<Não>"));
    for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i) ComboBoxLocCampo->addItem(Projeto.Campos[i].Nome);
    const int campo = ComboBoxLocCampo->findText(l.LocCampo, Qt::MatchFixedString);
    ComboBoxLocCampo->setCurrentIndex(std::max(campo, 0));
  }
  ButtonOperacao->setText(Fechar);
  Habilitar(FuncProjetoAberto());
  ButtonOperacao->setEnabled(true);
  trava.Liberar();
  TextoAlterado();
}

void TFormLocalizarDados::TextoAlterado() {
  const QString texto = ComboBoxLocTexto->currentText();
  LabelLocTexto->setText(QStringLiteral("&Texto (%1 Caracteres)").arg(texto.size()));
  ProcPintarControle(ComboBoxLocTexto, texto.isEmpty() ? CorEstado::Vermelho : CorEstado::Lima);
}

void TFormLocalizarDados::GuardarConfiguracao() {
  if (FlagAplicarNao > 0 || !FuncProjetoAberto()) return;
  TLocalizar& l = Projeto.Localizar;
  l.Conteudo = ComboBoxLocTexto->currentText();
  l.LocCampo = ComboBoxLocCampo->currentText();
  // With nothing selected the index is -1, which would turn into 255 as a quint8; it is stored as
  // 0 instead.
  l.Comparar = quint8(std::max(ComboBoxLocComparar->currentIndex(), 0));
  l.CaseSens = CheckBoxLocCaseSens->isChecked();
}

// ButtonOperacao is left out on purpose: it has to stay clickable during a search, to stop it, and
// with no project open, to close the window.
void TFormLocalizarDados::Habilitar(bool habilitado) {
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBoxLocTexto, ComboBoxLocCampo, ComboBoxLocComparar,
                                                    CheckBoxLocCaseSens, ButtonPrimeiro, ButtonPosterior,
                                                    ButtonUltimo, ButtonAnterior})
    w->setEnabled(habilitado);
}

bool TFormLocalizarDados::Localizar(QPushButton* botao) {
  if (!FuncProjetoAberto() || buscando_) return false;
  // The search reads Projeto.Localizar and not the controls, so text typed since the last save has
  // to be stored first.
  GuardarConfiguracao();
  const TBotaoLocalizar qual = botao == ButtonPrimeiro    ? TBotaoLocalizar::Primeiro
                               : botao == ButtonPosterior ? TBotaoLocalizar::Posterior
                               : botao == ButtonUltimo    ? TBotaoLocalizar::Ultimo
                                                          : TBotaoLocalizar::Anterior;
  buscando_ = true;
  parar_ = false;
  Resultado(QString(), CorEstado::FaceBotao);
  ButtonOperacao->setText(Parar);
  Habilitar(false);
  // The search and the result message use this same list, so the index in achada refers to it in
  // both places.
  const TEntradasNavegacao entradas = ListaNavegacao.Entradas;
  // An empty list still gets a maximum of 1, because a QProgressBar with range 0 to 0 shows a busy
  // animation.
  ProgressBarLocalizar->setRange(0, std::max<int>(int(entradas.size()), 1));
  QElapsedTimer relogio;
  relogio.start();
  const int achada = FuncLocalizarEntrada(entradas, ListaNavegacao.Selecionada, qual, Projeto.Localizar,
                                          [&](int testados) {
                                            // Refreshing for each record would slow the search. If
                                            // a record took 1 ms, the bar would move and messages
                                            // would run about once in 20 records.
                                            if (relogio.elapsed() >= IntervaloMensagensMs) {
                                              ProgressBarLocalizar->setValue(testados);
                                              ProcProcessarMensagens();
                                              relogio.restart();
                                            }
                                            // OperacaoClick and reject set parar_ while the
                                            // messages above are processed; returning false then
                                            // asks the search to end.
                                            return !parar_;
                                          });
  buscando_ = false;
  ProgressBarLocalizar->setValue(0);
  ButtonOperacao->setText(Fechar);
  Habilitar(true);
  if (achada >= 0) {
    // The position is set before ProcNavegarDados runs. Preencher comes after the text is stored,
    // so the list of recent texts is read again, and it leaves the result label alone, which is
    // written last.
    ProcPosicionarNavegacao(achada);
    ProcGuardarTextoLocalizar(Projeto.Localizar, Projeto.Localizar.Conteudo);
    ProcNavegarDados();
    ProcBipe();
    Preencher();
    // The record found is now the current one, behind this window: say which.
    Resultado(QStringLiteral("Localizado: %1 (%2 de %3)")
                  .arg(entradas.value(achada))
                  .arg(achada + 1)
                  .arg(entradas.size()),
              CorEstado::Lima);
    return true;
  }
  // A stopped search ends without a warning, and the result label stays blank as it was set at the
  // start. A record found is still handled above, even if a stop was asked for.
  if (parar_) return false;
  GuardarConfiguracao();
  Preencher();
  Resultado(QStringLiteral("Não Localizado"), CorEstado::Vermelho);
  // All seven values go into a single arg call, which replaces the markers in one pass, so a
  // searched text such as "%2" is printed as typed.
  ProcAviso(QStringLiteral("%1 NÃO LOCALIZADO !\r\r%2: \"%3\"\r\r%4: %5\r\r%6: %7")
                .arg(FuncMaiusculas(FuncTextoCaption(botao->text())), FuncTextoCaption(LabelLocTexto->text()),
                     Projeto.Localizar.Conteudo, FuncTextoCaption(LabelLocCampo->text()), ComboBoxLocCampo->currentText(),
                     FuncTextoCaption(LabelLocComparar->text()), ComboBoxLocComparar->currentText()));
  return false;
}

void TFormLocalizarDados::Resultado(const QString& texto, CorEstado cor) {
  LabelLocResultado->setText(texto);
  ProcPintarControle(LabelLocResultado, cor);
}

void TFormLocalizarDados::OperacaoClick() {
  if (buscando_) {
    // Localizar is still running further down the stack, so this only leaves a request. Until the
    // search returns, another click lands here again and does not close the window.
    parar_ = true;
    ButtonOperacao->setText(Fechar);
    return;
  }
  accept();
}

void TFormLocalizarDados::reject() {
  if (buscando_) {
    // Closing in the middle of a search becomes a stop request. The window stays open, and a
    // second Esc after the search has ended closes it.
    parar_ = true;
    return;
  }
  QDialog::reject();
}

void ProcExibirLocalizarDados() {
  // The window lives on the stack, so its destructor saves the placement once exec returns.
  TFormLocalizarDados janela;
  janela.exec();
}
