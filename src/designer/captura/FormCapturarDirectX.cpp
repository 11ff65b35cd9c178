/*
 * Shows a field's live camera picture and writes one frame of it to a file. FuncCapturarDirectX
 * runs the whole job: it connects the dialog's video panel, shows the dialog if the field asks for
 * it, then takes the frame and disconnects. Conectar sets the panel up and remembers device and
 * state, so that a resize can repeat the connection. The panel must still be connected when the
 * dialog closes, since the frame is taken after that.
 */
#include "designer/captura/FormCapturarDirectX.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QResizeEvent>

#include "designer/comum/PosicaoJanela.h"
#include "designer/comum/DialogoModal.h"
#include "designer/comum/ControlesDialogo.h"
#include "engine/ambiente/ExecutarPrograma.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/Arquivos.h"
#include "engine/comum/Dialogos.h"
#include "engine/projeto/RegistrosProjeto.h"
#include "production/captura/QuadroVideo.h"

namespace {
constexpr int Folga = 6;           // pixels between the picture, the buttons and the edge
constexpr int AlturaInicial = 360;  // client height of a window never placed
constexpr int MostrarNormal = 1;
}  // namespace

TFormCapturarDirectX::TFormCapturarDirectX(TPropriedadesCampo& campo, QWidget* pai,
                                           std::shared_ptr<const CatalogoVideo> catalogo)
    : QDialog(pai), campo_(campo) {
  setObjectName(QStringLiteral("FormCapturarDirectX"));
  setWindowTitle(QStringLiteral("Capturar DirectX - ") + campo.Nome);
  MivVideo = new TMivVideo(this, std::move(catalogo));
  ButtonOk = new QPushButton(QStringLiteral("&OK"), this);
  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  ButtonAjustar = new QPushButton(QStringLiteral("&Ajustar"), this);
  CheckBoxOverlay = new QCheckBox(QStringLiteral("Overlay"), this);
  ButtonOk->setDefault(true);
  resize(AlturaInicial * 4 / 3 + ButtonOk->sizeHint().width() + 2 * Folga, AlturaInicial);
  ProcRestaurarPosicaoJanela(this);
  // Its width follows its height, so it never covers the screen by default.
  if (windowState() & Qt::WindowMaximized) {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(width(), AlturaInicial);
  }
  ArquivoQuadro = FuncArquivoQuadroVideo();
  MivVideo->DefinirAtivo(false);
  {
    const QSignalBlocker quieto(CheckBoxOverlay);
    CheckBoxOverlay->setChecked(campo.Imagem.Overlay);
  }
  MivVideo->DefinirOverlay(campo.Imagem.Overlay);
  Dispor();

  connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(ButtonAjustar, &QPushButton::clicked, this, [this] { ButtonAjustarClick(); });
  connect(CheckBoxOverlay, &QCheckBox::toggled, this, [this] {
    const bool ligado = FuncConfirmarCheckBox(CheckBoxOverlay, campo_.Imagem.Overlay);
    // Warns only on the step from off to on, so the field's old value must be read before the next
    // line overwrites it.
    if (ligado && !campo_.Imagem.Overlay)
      ProcAviso(QStringLiteral("Ativando \"OVERLAY\" a imagem poderá congelar !\r\r"
                               "Caso congele na captura, não ative esta opção !"));
    campo_.Imagem.Overlay = ligado;
    MivVideo->DefinirOverlay(ligado);
  });
}

TFormCapturarDirectX::~TFormCapturarDirectX() {
  // Both calls need the child controls and the window's geometry, which still exist here but not
  // once the QDialog destructor has run.
  ProcDesligarControlesJanela(this);
  ProcGravarPosicaoJanela(this);
}

// The width follows the height so the picture keeps 4:3.
void TFormCapturarDirectX::Dispor() {
  const int altura = height();
  const int largura = ButtonOk->sizeHint().width();
  // Whole pixels, rounded down: a height of 480 gives a picture 640 wide, 361 gives 481.
  const int painel = altura * 4 / 3;
  if (width() != painel + largura + 2 * Folga) resize(painel + largura + 2 * Folga, altura);
  MivVideo->setGeometry(0, 0, painel, altura);
  int y = Folga;
  for (QWidget* w : std::initializer_list<QWidget*>{ButtonOk, ButtonCancelar, ButtonAjustar, CheckBoxOverlay}) {
    w->setGeometry(painel + Folga, y, largura, w->sizeHint().height());
    y += w->sizeHint().height() + Folga;
  }
}

bool TFormCapturarDirectX::Conectar(int dispositivo, bool ativo, bool relatar) {
  // Dispor below may resize the window, and that resize event calls Conectar again before this
  // call has ended; the flag turns the inner call away.
  if (conectando_) return false;
  conectando_ = true;
  dispositivo_ = dispositivo;
  ativo_ = ativo;
  Dispor();
  // The same device left running keeps its picture (a resize reconnects).
  if (!ativo || MivVideo->Dispositivo() != dispositivo) MivVideo->DefinirAtivo(false);
  MivVideo->DefinirArquivoImagem(ArquivoQuadro);
  MivVideo->DefinirDispositivo(dispositivo);
  FalhaVideo falha;
  const bool ok = MivVideo->DefinirAtivo(ativo, &falha);
  // The wish to be active stays in ativo_ even after a failure, so the next resize tries again,
  // silently because it passes relatar as false.
  if (!ok && relatar) ProcErroFalhaVideo(dispositivo, falha);
  conectando_ = false;
  return ok;
}

void TFormCapturarDirectX::Desconectar() {
  // Without this a later resize would switch the device on again.
  ativo_ = false;
  MivVideo->DefinirAtivo(false);
}

bool TFormCapturarDirectX::CapturarQuadro() {
  FalhaVideo falha;
  if (MivVideo->CapturarQuadro(&falha)) return true;
  ProcErroFalhaVideo(MivVideo->Dispositivo(), falha);
  return false;
}

// The camera's settings belong to its own program, which needs the device
// to itself while it runs.
void TFormCapturarDirectX::ButtonAjustarClick() {
  Desconectar();
  FuncExecutarPrograma(FuncJuntarCaminho(FuncPastaPrograma(), QStringLiteral("amcap")), {}, QString(), MostrarNormal,
                       QString());
  // Takes the device from the preferences, not the one stored in dispositivo_.
  Conectar(Preferencias.DirectXIndex, true, true);
}

void TFormCapturarDirectX::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Conectar(dispositivo_, ativo_, false);
}

bool FuncCapturarDirectX(TPropriedadesCampo& campo, const QString& quadro,
                         std::shared_ptr<const CatalogoVideo> catalogo) {
  TFormCapturarDirectX janela(campo, nullptr, std::move(catalogo));
  // Must be set before Conectar, which hands the path to the panel.
  janela.ArquivoQuadro = quadro;
  // An old frame must not remain, or it could pass for the new one after a failed capture.
  QFile::remove(quadro);
  if (!janela.Conectar(Preferencias.DirectXIndex, true, true)) return false;
  // With Interfaces off no window is shown and the frame is taken straight after connecting.
  if (campo.Imagem.Interfaces && FuncExecutarDialogo(janela, true) != QDialog::Accepted) {
    janela.Desconectar();
    return false;
  }
  // The result is kept so that the device is released whether or not the frame succeeded.
  const bool ok = janela.CapturarQuadro();
  janela.Desconectar();
  return ok;
}
