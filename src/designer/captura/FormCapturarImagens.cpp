/*
 * Lets the user capture, treat, undo and remove the pictures of the project's fields, one tab per
 * field. The chosen field is kept as a name in Projeto.Conexao.Capturar, and
 * ProcExibirCapturaCampo redraws the whole window from it. The commands change files or settings
 * and then call that method, so no command updates the controls piecemeal. While the window fills
 * its own controls preenchendo_ is set, and the signal handlers then ignore the changes. Captures
 * wait until "OK" or "Aplicar" commits them; "OK" and "Cancelar" both clear the waiting ones
 * before hiding the window.
 */
#include "designer/captura/FormCapturarImagens.h"

#include <QApplication>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "designer/captura/FormSelecionarDirectX.h"
#include "designer/comum/ControlesDialogo.h"
#include "designer/projeto/FormCaminhosPastas.h"
#include "engine/ambiente/AbrirArquivoComando.h"
#include "engine/ambiente/Shell.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/PastasImagens.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/captura/ArquivosCaptura.h"
#include "production/captura/CapturaCampo.h"
#include "production/captura/DetalhesImagem.h"
#include "production/captura/EstadoCaptura.h"
#include "production/captura/MetodosCaptura.h"
#include "production/captura/ProporcaoCaptura.h"

namespace {
constexpr QSize TamanhoPrevia(240, 240);
}

TFormCapturarImagens::TFormCapturarImagens(QWidget* pai)
    : TJanelaLonga(QStringLiteral("FormCapturarImagens"), QStringLiteral("Capturar Imagens"), pai) {
  resize(560, 420);
  auto* grade = new QGridLayout(this);
  TabControlCapturarImagens = new QTabBar(this);
  grade->addWidget(TabControlCapturarImagens, 0, 0, 1, 3);
  LabelCapturarImagensComplemento = new QLabel(this);
  EditCapturarImagensComplemento = new QLineEdit(this);
  EditCapturarImagensComplemento->setReadOnly(true);
  ButtonSelecionar = new QPushButton(QStringLiteral("Selecionar"), this);
  grade->addWidget(LabelCapturarImagensComplemento, 1, 0);
  grade->addWidget(EditCapturarImagensComplemento, 1, 1);
  grade->addWidget(ButtonSelecionar, 1, 2);
  ImageCapturarImagens = new QLabel(this);
  ImageCapturarImagens->setFixedSize(TamanhoPrevia);
  ImageCapturarImagens->setAlignment(Qt::AlignCenter);
  ImageCapturarImagens->setWordWrap(true);
  // QLabel has no double click signal, so the preview's events are watched in eventFilter.
  ImageCapturarImagens->installEventFilter(this);
  LabelProporcao = new QLabel(this);
  ButtonAbrirImagem = new QPushButton(QStringLiteral("Abrir"), this);
  ButtonPastaImagem = new QPushButton(QStringLiteral("Pasta"), this);
  ButtonDetalhesImagem = new QPushButton(QStringLiteral("Detalhes"), this);
  auto* botoesImagem = new QHBoxLayout;
  botoesImagem->addWidget(LabelProporcao, 1);
  for (QPushButton* b : {ButtonAbrirImagem, ButtonPastaImagem, ButtonDetalhesImagem}) botoesImagem->addWidget(b);
  grade->addWidget(ImageCapturarImagens, 2, 0, 7, 2);
  grade->addLayout(botoesImagem, 9, 0, 1, 2);
  ButtonCapturar = new QPushButton(QStringLiteral("Capturar Imagem (Ins) (Ctrl+Clique=Todas)"), this);
  ButtonTratar = new QPushButton(QStringLiteral("Tratar Imagem (Alt+Ins)"), this);
  ButtonDesfazer = new QPushButton(QStringLiteral("Desfazer Captura (Shift+Ins) (Ctrl+Clique=Todas)"), this);
  ButtonRemover = new QPushButton(QStringLiteral("Remover Imagem (Del) (Ctrl+Clique=Todas)"), this);
  CheckBoxTratar = new QCheckBox(QStringLiteral("Tratar imagem após capturar"), this);
  CheckBoxAbrir = new QCheckBox(QStringLiteral("Abrir imagem após capturar"), this);
  CheckBoxInterfaces = new QCheckBox(QStringLiteral("Exibir interface do dispositivo"), this);
  LabelRotacao = new QLabel(QStringLiteral("Rotação"), this);
  ComboBoxRotacao = new QComboBox(this);
  ComboBoxRotacao->addItems({QStringLiteral("Não"), QStringLiteral("90º"), QStringLiteral("180º"), QStringLiteral("270º")});
  LabelRotacao->setBuddy(ComboBoxRotacao);
  auto* rotacao = new QHBoxLayout;
  rotacao->addWidget(LabelRotacao);
  rotacao->addWidget(ComboBoxRotacao, 1);
  // The seven controls take rows 2 to 8, beside the preview that spans the same rows; linha then
  // stands at 9, which puts the rotation beside the picture buttons. Adding a control here means
  // moving the rows of the preview and of the buttons below it.
  int linha = 2;
  for (QWidget* w : std::initializer_list<QWidget*>{ButtonCapturar, ButtonTratar, ButtonDesfazer, ButtonRemover,
                                                    CheckBoxTratar, CheckBoxAbrir, CheckBoxInterfaces})
    grade->addWidget(w, linha++, 2);
  grade->addLayout(rotacao, linha, 2);
  ButtonOk = new QPushButton(QStringLiteral("&OK"), this);
  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  ButtonAplicar = new QPushButton(QStringLiteral("&Aplicar"), this);
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {ButtonOk, ButtonCancelar, ButtonAplicar}) botoes->addWidget(b);
  grade->addLayout(botoes, 10, 0, 1, 3);
  StatusBarCapturarImagens = new QLabel(this);
  grade->addWidget(StatusBarCapturarImagens, 11, 0, 1, 3);

  // The clicked signal does not tell which keys are down, so Ctrl is read from the keyboard at the
  // moment of the click.
  auto ctrl = [] { return bool(QApplication::keyboardModifiers() & Qt::ControlModifier); };
  connect(ButtonCapturar, &QPushButton::clicked, this, [this, ctrl] { ButtonCapturarClick(ctrl()); });
  connect(ButtonTratar, &QPushButton::clicked, this, [this] { ButtonTratarClick(); });
  connect(ButtonDesfazer, &QPushButton::clicked, this, [this, ctrl] { ButtonDesfazerClick(ctrl()); });
  connect(ButtonRemover, &QPushButton::clicked, this, [this, ctrl] { ButtonRemoverClick(ctrl()); });
  connect(ButtonSelecionar, &QPushButton::clicked, this, [this] { ButtonSelecionarClick(); });
  connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
  connect(ButtonAplicar, &QPushButton::clicked, this, [this] { ButtonAplicarClick(); });
  connect(ButtonCancelar, &QPushButton::clicked, this, [this] { ButtonCancelarClick(); });
  connect(ButtonAbrirImagem, &QPushButton::clicked, this, [this] { ButtonAbrirImagemClick(); });
  connect(ButtonPastaImagem, &QPushButton::clicked, this, [this] { ButtonPastaImagemClick(); });
  connect(ButtonDetalhesImagem, &QPushButton::clicked, this, [this] { ButtonDetalhesImagemClick(); });
  connect(ComboBoxRotacao, &QComboBox::currentIndexChanged, this, [this](int i) {
    TPropriedadesCampo* c = FuncCampoCaptura(CampoEscolhido());
    // The list's position is the stored value: 0 no turn, 1 for 90º, 2 for 180º, 3 for 270º. An
    // index of -1 means nothing is selected and is not stored.
    if (!preenchendo_ && c && i >= 0) c->Imagem.Rotacao = quint8(i);
  });
  connect(TabControlCapturarImagens, &QTabBar::currentChanged, this, [this](int i) {
    // Removing and adding tabs also emits this signal; without the guard, rebuilding the tabs
    // would change the chosen field.
    if (preenchendo_ || i < 0) return;
    ProcExibirCapturaCampo(FuncCamposCaptura().value(i));
  });
  // Each workstation switch of the field, confirmed like every check box.
  for (auto [caixa, membro] : {std::pair{CheckBoxTratar, &TCampoImagem::Tratar},
                               std::pair{CheckBoxAbrir, &TCampoImagem::Abrir},
                               std::pair{CheckBoxInterfaces, &TCampoImagem::Interfaces}}) {
    // The box and the member pointer are copied into the handler, since the loop's own variables
    // are gone by the time it runs. The pointer selects which of the three switches of the field
    // is written.
    connect(caixa, &QCheckBox::toggled, this, [this, caixa = caixa, membro = membro] {
      TPropriedadesCampo* c = FuncCampoCaptura(CampoEscolhido());
      if (preenchendo_ || !c) return;
      const bool anterior = c->Imagem.*membro;
      // The box may be put to a question, so the field takes the answer returned here and not the
      // state the click gave.
      c->Imagem.*membro = FuncConfirmarCheckBox(caixa, anterior);
      // Without the device's own dialog some drivers hang the capture.
      if (caixa == CheckBoxInterfaces && anterior && !(c->Imagem.*membro))
        ProcAviso(QStringLiteral("Desativando \"%1\" o computador poderá travar !\r\r"
                                 "Caso trave na captura, ative esta opção !")
                      .arg(FuncMaiusculas(caixa->text())));
    });
  }
}

TFormCapturarImagens::~TFormCapturarImagens() { ProcDesligarControlesJanela(this); }

QString TFormCapturarImagens::CampoEscolhido() const { return Projeto.Conexao.Capturar; }

void TFormCapturarImagens::ProcAtualizarCapturarImagens() {
  // The tabs are emptied and filled with the handlers silenced, so Conexao.Capturar survives and
  // the last line can show the same field again.
  preenchendo_ = true;
  const QStringList campos = FuncCamposCaptura();
  while (TabControlCapturarImagens->count()) TabControlCapturarImagens->removeTab(0);
  // The number becomes the tab's Alt key: the first field "Foto" reads "&1 Foto". From the tenth
  // on, only the first digit is the key, so "&10" shares Alt+1.
  for (int i = 0; i < campos.size(); ++i)
    TabControlCapturarImagens->addTab(QStringLiteral("&%1 %2").arg(i + 1).arg(campos[i]));
  preenchendo_ = false;
  ProcExibirCapturaCampo(Projeto.Conexao.Capturar);
}

void TFormCapturarImagens::ProcExibirCapturaCampo(const QString& nome) {
  ProcConferirRegistroCapturas();
  const QStringList campos = FuncCamposCaptura();
  // A name not in the list falls back to the first field. With fields "Foto" and "Logo", "LOGO"
  // gives 1 and "Outro" gives 0; with no fields at all the chosen name becomes empty.
  int indice = 0;
  for (int i = 0; i < campos.size(); ++i)
    if (campos[i].compare(nome, Qt::CaseInsensitive) == 0) indice = i;
  // Stores the name as the list spells it, which may differ in case from the one passed in.
  Projeto.Conexao.Capturar = campos.value(indice);
  // Setting the boxes below emits their toggled signals; unguarded, each would be treated as the
  // user's click, with its question and warning.
  preenchendo_ = true;
  // Callers other than ProcAtualizarCapturarImagens do not rebuild the tabs, so the list may be
  // longer than the tab bar.
  if (indice < TabControlCapturarImagens->count()) TabControlCapturarImagens->setCurrentIndex(indice);
  const TPropriedadesCampo* c = FuncCampoCaptura(Projeto.Conexao.Capturar);
  const TMetodoCaptura* m = c ? FuncMetodoCaptura(c->Imagem.Metodo) : nullptr;
  LabelCapturarImagensComplemento->setText(m ? QString::fromUtf8(m->nome) : QString());
  // Once a device was chosen, the box names it instead of asking for one.
  QString complemento = c ? FuncComplementoMetodo(*c) : QString();
  if (c && c->Imagem.Metodo == 3 && !EstadoCaptura.Scanner.isEmpty()) complemento = EstadoCaptura.Scanner;
  if (c && c->Imagem.Metodo == 4 && !videoEscolhido_.isEmpty()) complemento = videoEscolhido_;
  EditCapturarImagensComplemento->setText(complemento);
  ButtonSelecionar->setEnabled(m && m->selecionar);
  CheckBoxInterfaces->setVisible(m && m->interfaces);
  CheckBoxTratar->setChecked(c && c->Imagem.Tratar);
  CheckBoxAbrir->setChecked(c && c->Imagem.Abrir);
  CheckBoxInterfaces->setChecked(c && c->Imagem.Interfaces);
  // A stored turn above 3 shows as "Não" but is left as it is in the field until the user picks
  // another entry.
  ComboBoxRotacao->setCurrentIndex(c && c->Imagem.Rotacao <= 3 ? c->Imagem.Rotacao : 0);
  ComboBoxRotacao->setEnabled(c);
  LabelRotacao->setEnabled(c);
  preenchendo_ = false;

  // Must come before the buttons are set, because it fills caminhoImagem_, on which "Tratar"
  // depends.
  ExibirImagem(c);
  LabelProporcao->setText(c ? FuncLegendaProporcao(c->Imagem) : QString());
  // Undo and remove look at every field, not just the chosen one, since Ctrl+click acts on all.
  // They can therefore be enabled while the chosen field has no picture.
  bool capturas = false, imagens = false;
  for (const QString& campo : campos) {
    capturas |= !FuncCapturaExistente(campo).isEmpty();
    imagens |= !FuncImagemAtualCampo(campo).isEmpty();
  }
  ButtonDesfazer->setEnabled(capturas);
  ButtonRemover->setEnabled(imagens);
  ButtonTratar->setEnabled(!caminhoImagem_.isEmpty());
  ButtonCapturar->setEnabled(c && !capturando_);
  StatusBarCapturarImagens->setText(FuncMaiusculas(Projeto.Conexao.ImagensDadosPasta));
}

// The field's current picture scaled into the preview, or why it cannot be
// shown; "Abrir", "Pasta" and "Detalhes" only while one is shown.
void TFormCapturarImagens::ExibirImagem(const TPropriedadesCampo* c) {
  const QString atual = c ? FuncImagemAtualCampo(c->Nome) : QString();
  // Cleared first and filled only after a successful load, so a missing, empty or unreadable
  // picture leaves the path empty and the three buttons disabled.
  caminhoImagem_.clear();
  detalhesImagem_.clear();
  ImageCapturarImagens->clear();
  if (!atual.isEmpty()) {
    try {
      TBitmap bitmap;
      ProcCarregarImagemCache(bitmap, atual);
      if (!bitmap.Vazio()) {
        ImageCapturarImagens->setPixmap(QPixmap::fromImage(
            bitmap.Imagem.scaled(TamanhoPrevia, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        caminhoImagem_ = atual;
        detalhesImagem_ = FuncDetalhesImagem(atual, FuncProporcaoCampo(c->Imagem) ? FuncLegendaProporcao(c->Imagem)
                                                                                   : QString());
      }
    } catch (const ErroImagem& e) {
      // The message text separates its lines with carriage returns, which are turned into line
      // feeds for the label.
      ImageCapturarImagens->setText(
          FuncMaiusculas(QStringLiteral("%1\r\rARQUIVO: \"%2\"").arg(e.Mensagem(), FuncCaminhoMensagem(atual))).replace(u'\r', u'\n'));
    }
  }
  for (QPushButton* b : {ButtonAbrirImagem, ButtonPastaImagem, ButtonDetalhesImagem})
    b->setEnabled(!caminhoImagem_.isEmpty());
}

void TFormCapturarImagens::ButtonAbrirImagemClick() {
  if (!caminhoImagem_.isEmpty()) ProcAbrirImagemEditor(caminhoImagem_);
}

void TFormCapturarImagens::ButtonPastaImagemClick() {
  if (!caminhoImagem_.isEmpty()) ProcAbrirShell(QFileInfo(caminhoImagem_).absolutePath());
}

void TFormCapturarImagens::ButtonDetalhesImagemClick() {
  if (!detalhesImagem_.isEmpty()) ProcInformacao(detalhesImagem_);
}

void TFormCapturarImagens::ImageCapturarImagensDblClick() {
  // A picture that failed to load also has an empty path, so a double click on its error text
  // captures again. The button's state serves as the test of whether a capture is allowed.
  if (!caminhoImagem_.isEmpty())
    ButtonAbrirImagemClick();
  else if (ButtonCapturar->isEnabled())
    ButtonCapturarClick(false);
}

bool TFormCapturarImagens::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == ImageCapturarImagens && evento->type() == QEvent::MouseButtonDblClick) {
    ImageCapturarImagensDblClick();
    // Returning true ends the event here, so the label does not handle the double click as well.
    return true;
  }
  return TJanelaLonga::eventFilter(objeto, evento);
}

void TFormCapturarImagens::ButtonCapturarClick(bool todas) {
  // Turns away a second capture while one is running, whether it comes from the button, the Insert
  // key or the preview.
  if (capturando_ || !FuncConferirPastaImagensDados()) return;
  capturando_ = true;
  ButtonCapturar->setEnabled(false);
  // The result of each capture is not looked at, so one field that fails does not stop the rest.
  for (const QString& campo : todas ? FuncCamposCaptura() : QStringList{CampoEscolhido()}) FuncCapturarCampo(campo);
  // Must be cleared before the window is redrawn: ProcExibirCapturaCampo enables the button again
  // only when the flag is off.
  capturando_ = false;
  ProcRecarregarRegistroCaptura();
  ProcExibirCapturaCampo(CampoEscolhido());
}

void TFormCapturarImagens::ButtonTratarClick() {
  // The treatment may end with a request for a new capture, which is made at once for the same
  // field.
  if (FuncTratarCaptura(CampoEscolhido()) == TResultadoTratamento::Recapturar) FuncCapturarCampo(CampoEscolhido());
  ProcExibirCapturaCampo(CampoEscolhido());
}

QStringList TFormCapturarImagens::ConcernidosPor(bool todas) const {
  // Without todas the list has exactly one entry, even when no field is chosen; that entry is then
  // an empty name.
  return todas ? FuncCamposCaptura() : QStringList{CampoEscolhido()};
}

bool TFormCapturarImagens::Perguntar(const char* acao, bool todas) {
  // For the action "REMOVER" and the field "Foto" the question reads REMOVER IMAGEM "FOTO" ?. Both
  // values go into one arg call, so a "%1" inside a field name is not replaced in turn.
  return FuncConfirmar(FuncMaiusculas(QStringLiteral("%1 IMAGEM \"%2\" ?")
                                          .arg(QString::fromUtf8(acao), todas ? QStringLiteral("TODAS") : CampoEscolhido())),
                       1);
}

void TFormCapturarImagens::ButtonDesfazerClick(bool todas) {
  // Nothing is touched unless the user agrees. Only waiting captures are erased here, while
  // ButtonRemoverClick hands its fields to the removal of the pictures.
  if (!Perguntar("DESFAZER", todas)) return;
  for (const QString& campo : ConcernidosPor(todas)) ProcApagarCapturas(campo);
  ProcRecarregarRegistroCaptura();
  ProcExibirCapturaCampo(CampoEscolhido());
}

void TFormCapturarImagens::ButtonRemoverClick(bool todas) {
  if (!Perguntar("REMOVER", todas)) return;
  ProcRemoverImagensCampos(ConcernidosPor(todas));
  ProcRecarregarRegistroCaptura();
  ProcExibirCapturaCampo(CampoEscolhido());
}

void TFormCapturarImagens::ButtonSelecionarClick() {
  const TPropriedadesCampo* c = FuncCampoCaptura(CampoEscolhido());
  if (!c) return;
  if (c->Imagem.Metodo == 1) {
    const QString escolhido = JanelasCaptura().EscolherImagem(c->Imagem.Arquivo);
    // An empty path means no choice and keeps the old file. The field is looked up again because c
    // was taken before the dialog ran.
    if (!escolhido.isEmpty()) FuncCampoCaptura(CampoEscolhido())->Imagem.Arquivo = escolhido;
  } else if (c->Imagem.Metodo == 3) {
    FuncSelecionarScanner();
  } else if (c->Imagem.Metodo == 4) {
    QString escolhido;
    // The text is the chosen line of the list, slot number included; when the dialog is cancelled
    // the earlier text stays.
    if (FuncSelecionarDirectX(nullptr, &escolhido)) videoEscolhido_ = escolhido;
  }
  ProcRecarregarRegistroCaptura();
  ProcExibirCapturaCampo(CampoEscolhido());
}

void TFormCapturarImagens::ButtonAplicarClick() {
  // The result is not needed, as the window stays open and is redrawn either way.
  FuncAplicarCapturas();
  ProcExibirCapturaCampo(CampoEscolhido());
}

void TFormCapturarImagens::ButtonOkClick() {
  // When the commit fails the window stays open and the waiting captures are kept, so the user can
  // try again. They are erased only after a commit that succeeded.
  if (!FuncAplicarCapturas()) return;
  ProcApagarTodasCapturas();
  hide();
}

void TFormCapturarImagens::ButtonCancelarClick() {
  // Drops the captures of all fields without asking. They go before the record is reloaded, so the
  // reload no longer finds them.
  ProcApagarTodasCapturas();
  ProcRecarregarRegistroCaptura();
  hide();
}

void TFormCapturarImagens::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Insert || evento->key() == Qt::Key_Delete) {
    const Qt::KeyboardModifiers m = evento->modifiers();
    // Delete wins whatever else is held, then Alt is tested before Shift: Alt+Shift+Ins treats the
    // picture and does not undo.
    QPushButton* b = evento->key() == Qt::Key_Delete ? ButtonRemover
                     : (m & Qt::AltModifier)          ? ButtonTratar
                     : (m & Qt::ShiftModifier)        ? ButtonDesfazer
                                                      : ButtonCapturar;
    // The keys obey the same enabled state as the buttons. They act on the chosen field only; Ctrl
    // does not extend them to all.
    if (!b->isEnabled())
      QApplication::beep();
    else if (b == ButtonCapturar)
      ButtonCapturarClick(false);
    else if (b == ButtonTratar)
      ButtonTratarClick();
    else if (b == ButtonDesfazer)
      ButtonDesfazerClick(false);
    else
      ButtonRemoverClick(false);
  }
  // The window consumes every key.
}

void TFormCapturarImagens::showEvent(QShowEvent* evento) {
  TJanelaLonga::showEvent(evento);
  // Closing with "OK" or "Cancelar" only hides the window, so without this it would come back with
  // its old contents.
  ProcAtualizarCapturarImagens();
}
