/*
 * Shows live video from a chosen capture driver and saves one picture when the user accepts.
 * Construction makes the controls and menus, reads the settings and only then titles and checks
 * the driver items, because the check marks compare with the driver name just read. From then on
 * the checked item decides: AtivarDriver opens its driver, and AtualizarEstadoVideo copies the
 * capture control's state to the buttons, menus and status panels. The settings are written back
 * when the window is destroyed.
 */
#include "fenwisp/FormPrincipal.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

#include <algorithm>
#include <cstdlib>

#include "fenwisp/ExcecoesVideoCap.h"
#include "fenwisp/VideoCap.h"
#include "platform/IniFile.h"
#include "platform/Mensagens.h"

namespace fenwisp {

namespace {

const QString Geral = QStringLiteral("Geral");
// The default for a missing Left key, which tells a first run from a window stored at 0.
constexpr int LeftAusente = -12345;
// Windows' standard button size, which the window's proportions assume.
constexpr int LarguraBotao = 75;
constexpr int AlturaBotao = 25;

// The shared error and warning boxes; the photo program's texts keep their
// mixed case.
void Caixa(const QString& titulo, const QString& texto, IconeMensagem icone) {
  CaixaMensagem caixa;
  caixa.titulo = titulo;
  caixa.texto = texto;
  caixa.icone = icone;
  MostrarMensagem(caixa);
}
void Erro(const QString& texto) { Caixa(QStringLiteral("Erro"), texto, IconeMensagem::Erro); }
void Aviso(const QString& texto) { Caixa(QStringLiteral("Aviso"), texto, IconeMensagem::Aviso); }

// The background colour shows only on a label that fills its own background, which PanelStatus is
// set to do.
void Colorir(QLabel* painel, const QString& texto, const QColor& cor) {
  painel->setText(texto);
  QPalette paleta = painel->palette();
  paleta.setColor(QPalette::Window, cor);
  painel->setPalette(paleta);
}

// Titling and checking both build the caption here, so the two compare equal. Slot 2 with "USB
// Camera" gives "&2 USB Camera", the digit being the menu's access key. The description goes in
// last, so a "%1" inside it stays as it is.
QString TextoMenuDriver(qsizetype slot, const QString& descricao) {
  return QStringLiteral("&%1 %2").arg(slot).arg(descricao);
}

// Minimized is tested first because a window minimized from full size carries both states and is
// stored as 1. EstadoQt turns these numbers back, reading an unknown one as a normal window.
int EstadoJanela(const QWidget* janela) { return janela->isMinimized() ? 1 : janela->isMaximized() ? 2 : 0; }

Qt::WindowStates EstadoQt(int estado) {
  switch (estado) {
    case 1: return Qt::WindowMinimized;
    case 2: return Qt::WindowMaximized;
    default: return Qt::WindowNoState;
  }
}

}  // namespace

TFormPrincipal::TFormPrincipal(std::shared_ptr<const CatalogoVideo> catalogo, ArquivosFenwisp arquivos, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), arquivos_(std::move(arquivos)) {
  // A photo left by an earlier run must never be taken for this one.
  QFile::remove(NomeArquivoFoto());
  setObjectName(QStringLiteral("FormPrincipal"));
  setWindowTitle(QStringLiteral("Fenwisp 2.1.28"));
  // Passes a copy of the shared pointer, since the catalogue is needed again below for the driver
  // menu.
  ConstruirControles(catalogo);
  ConstruirMenus();
  // This size has to be set before the settings are read, because LerPreferencias uses the current
  // width and height as defaults for missing keys.
  resize(760, 547);
  LerPreferencias();
  ConstruirMenuDriver(*catalogo);
}

// The child widgets are still alive in this body, as the base class deletes them afterwards, so
// the capture control can still be asked for its driver and overlay.
TFormPrincipal::~TFormPrincipal() { GravarPreferencias(); }

void TFormPrincipal::ConstruirControles(std::shared_ptr<const CatalogoVideo> catalogo) {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  PanelVideoCap = new QFrame(central);
  PanelVideoCap->setObjectName(QStringLiteral("PanelVideoCap"));
  PanelVideoCap->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  VideoCap = new TVideoCap(std::move(catalogo), PanelVideoCap);
  VideoCap->setObjectName(QStringLiteral("VideoCap"));
  auto* preenche = new QHBoxLayout(PanelVideoCap);
  // Margins as wide as the frame keep the video from covering the panel's border.
  preenche->setContentsMargins(PanelVideoCap->frameWidth(), PanelVideoCap->frameWidth(), PanelVideoCap->frameWidth(),
                               PanelVideoCap->frameWidth());
  preenche->addWidget(VideoCap);
  // The picture fills the whole panel without keeping its own proportions; AjustarProporcao keeps
  // the panel itself close to 4:3 instead.
  VideoCap->SetPreviewScaleToWindow(true);
  VideoCap->SetPreviewScaleProportional(false);
  VideoCap->SetPreviewRate(30);
  // 66667 microseconds a frame is about 15 frames a second.
  VideoCap->SetMicroSecPerFrame(66667);
  VideoCap->OnDblClick = [this](TVideoCap&) { ButtonOkClick(); };

  ButtonOk = new QPushButton(QStringLiteral("&OK"), central);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonCancelar = new QPushButton(QStringLiteral("&Cancelar"), central);
  ButtonCancelar->setObjectName(QStringLiteral("ButtonCancelar"));
  for (QPushButton* b : {ButtonOk, ButtonCancelar}) b->setFixedSize(LarguraBotao, AlturaBotao);
  ButtonOk->setDefault(true);
  connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
  connect(ButtonCancelar, &QPushButton::clicked, this, [this] { ButtonCancelarClick(); });
  // Enter is the OK action even while OK is disabled (it then says why), Esc
  // the Cancelar button, wherever the focus is.
  for (QKeySequence tecla : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
    connect(new QShortcut(tecla, this), &QShortcut::activated, this, [this] { ButtonOkClick(); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { ButtonCancelarClick(); });

  PanelStatus = new QLabel(central);
  PanelStatus->setObjectName(QStringLiteral("PanelStatus"));
  PanelStatus->setAlignment(Qt::AlignCenter);
  PanelStatus->setAutoFillBackground(true);
  PanelStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelStatus->setFixedSize(LarguraBotao, AlturaBotao);

  StatusBarPrincipal = statusBar();
  StatusBarPrincipal->setObjectName(QStringLiteral("StatusBarPrincipal"));
  StatusBarPrincipal->setSizeGripEnabled(false);
  // The loop runs over the panel array and indexes this list, so it needs at least as many widths
  // as there are panels.
  const int larguras[] = {250, 70, 70, 50};
  for (std::size_t i = 0; i < PanelsStatusBar.size(); ++i) {
    PanelsStatusBar[i] = new QLabel(StatusBarPrincipal);
    PanelsStatusBar[i]->setFixedWidth(larguras[i]);
    PanelsStatusBar[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (i < 3) PanelsStatusBar[i]->setAlignment(Qt::AlignCenter);
    StatusBarPrincipal->addWidget(PanelsStatusBar[i]);
  }
}

void TFormPrincipal::ConstruirMenus() {
  MenuDriver = menuBar()->addMenu(QStringLiteral("&Driver"));
  MenuDriver->setObjectName(QStringLiteral("MenuDriver"));
  // Each slot gets an item without text here, so an item's place in the array is its slot number.
  // ConstruirMenuDriver gives the texts later and hides the items that stay empty.
  for (int slot = 0; slot < CatalogoVideo::Slots; ++slot) {
    QAction* item = MenuDriver->addAction(QString());
    item->setObjectName(QStringLiteral("MenuItemDriver%1").arg(slot));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, slot] { MenuItemDriverClick(slot); });
    MenuItemDriver[std::size_t(slot)] = item;
  }
  MenuPreferencias = menuBar()->addMenu(QStringLiteral("&Preferências"));
  MenuPreferencias->setObjectName(QStringLiteral("MenuPreferencias"));
  MenuItemVideoOverlay = MenuPreferencias->addAction(QStringLiteral("Vídeo &Overlay"));
  MenuItemVideoOverlay->setObjectName(QStringLiteral("MenuItemVideoOverlay"));
  MenuItemVideoOverlay->setCheckable(true);
  MenuPreferencias->addSeparator();
  MenuItemFonteVideo = MenuPreferencias->addAction(QStringLiteral("&Fonte de Vídeo ..."));
  MenuItemFonteVideo->setObjectName(QStringLiteral("MenuItemFonteVideo"));
  MenuItemFormatoVideo = MenuPreferencias->addAction(QStringLiteral("Formato de &Vídeo ..."));
  MenuItemFormatoVideo->setObjectName(QStringLiteral("MenuItemFormatoVideo"));
  connect(MenuItemVideoOverlay, &QAction::triggered, this, [this] { MenuItemVideoOverlayClick(); });
  connect(MenuItemFonteVideo, &QAction::triggered, this, [this] { MenuItemFonteVideoClick(); });
  connect(MenuItemFormatoVideo, &QAction::triggered, this, [this] { MenuItemFormatoVideoClick(); });
}

// The titles come before the marking, because MarcarMenuDriver decides from an item's text whether
// to show and check it.
void TFormPrincipal::ConstruirMenuDriver(const CatalogoVideo& catalogo) {
  for (QAction* item : MenuItemDriver) item->setText(QString());
  for (int slot = 0; slot < CatalogoVideo::Slots; ++slot)
    if (const auto driver = catalogo.Driver(slot)) TituloMenuDriver(MenuItemDriver[std::size_t(slot)], slot, driver->descricao);
  for (QAction* item : MenuItemDriver) MarcarMenuDriver(item);
}

void TFormPrincipal::TituloMenuDriver(QAction* item, int slot, const QString& descricao) {
  item->setText(TextoMenuDriver(slot, descricao));
}

void TFormPrincipal::MarcarMenuDriver(QAction* item) {
  item->setVisible(!item->text().isEmpty());
  // The whole caption, not a part of it: the driver "USB Camera" must not
  // check the item of "USB Camera 2" as well and so open the wrong device.
  const qsizetype slot = std::find(MenuItemDriver.begin(), MenuItemDriver.end(), item) - MenuItemDriver.begin();
  const QString nome = VideoCap->DriverName();
  item->setChecked(!nome.isEmpty() && item->text() == TextoMenuDriver(slot, nome));
}

void TFormPrincipal::LerPreferencias() {
  const IniFile ini(NomeArquivoIni());
  if (ini.ReadInteger(Geral, QStringLiteral("Left"), LeftAusente) == LeftAusente) {
    // With 1920 by 1040 pixels available, a window of 760 by 547 goes to 580, 246.
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    move(tela.x() + (tela.width() - width()) / 2, tela.y() + (tela.height() - height()) / 2);
  }
  // The current position is the default, so the centring above holds when the keys are missing.
  move(ini.ReadInteger(Geral, QStringLiteral("Left"), x()), ini.ReadInteger(Geral, QStringLiteral("Top"), y()));
  resize(ini.ReadInteger(Geral, QStringLiteral("Width"), width()), ini.ReadInteger(Geral, QStringLiteral("Height"), height()));
  setWindowState(EstadoQt(ini.ReadInteger(Geral, QStringLiteral("WindowState"), EstadoJanela(this))));
  VideoCap->SetDriverName(ini.ReadString(Geral, QStringLiteral("DriverName"), QString()));
  // Only remembered here, as no driver is open yet; the first showEvent applies it.
  overlayPedido_ = ini.ReadBool(Geral, QStringLiteral("VideoOverlay"), false);
  // A window stored on a screen that is no longer there comes back on this one.
  const QSize area = QGuiApplication::primaryScreen()->virtualGeometry().size();
  // The whole window has to fit in the area of all screens together: 760 pixels wide at x 1400
  // ends at 2160, so on a single 1920 screen it goes back to the corner.
  const bool dentro = x() >= 0 && y() >= 0 && x() <= area.width() && y() <= area.height() &&
                      x() + width() <= area.width() && y() + height() <= area.height();
  if (!dentro) move(0, 0);
}

void TFormPrincipal::GravarPreferencias() {
  IniFile ini(NomeArquivoIni());
  ini.WriteInteger(Geral, QStringLiteral("Left"), x());
  ini.WriteInteger(Geral, QStringLiteral("Top"), y());
  ini.WriteInteger(Geral, QStringLiteral("Width"), width());
  ini.WriteInteger(Geral, QStringLiteral("Height"), height());
  ini.WriteInteger(Geral, QStringLiteral("WindowState"), EstadoJanela(this));
  ini.WriteBool(Geral, QStringLiteral("VideoOverlay"), VideoCap->VideoOverlay());
  ini.WriteString(Geral, QStringLiteral("DriverName"), VideoCap->DriverName());
  QString erro;
  // The window is being destroyed at this point, so a failed write goes to the log and not to a
  // message box.
  if (!ini.UpdateFile(&erro)) qWarning("%s: %s", qUtf8Printable(NomeArquivoIni()), qUtf8Printable(erro));
}

void TFormPrincipal::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  // Show events come again each time the window is hidden and shown, and the driver must not be
  // reopened for those.
  if (mostrada_) return;
  mostrada_ = true;
  AtivarDriver();
  if (overlayPedido_ && VideoCap->DriverOpen()) {
    try {
      VideoCap->SetVideoOverlay(true);
    } catch (const EVideoCap& e) {
      MostrarExcecao(e);
    }
  }
  AtualizarEstadoVideo();
}

void TFormPrincipal::MostrarExcecao(const EVideoCap& excecao) {
  // The program's own box for a failure nobody caught: the window caption and
  // the control's English message.
  Caixa(windowTitle(), excecao.Mensagem(), IconeMensagem::Erro);
}

// Closes the driver and opens the one whose menu item is checked. It runs on the first show, after
// a driver is picked and after the source and format dialogs, so callers only have to get the
// check marks right first.
void TFormPrincipal::AtivarDriver() {
  AjustarProporcao();
  VideoCap->SetDriverOpen(false);
  int slot = -1;
  // The lowest checked slot wins. With none checked, slot stays -1 and nothing is opened.
  for (int i = 0; i < CatalogoVideo::Slots && slot < 0; ++i)
    if (MenuItemDriver[std::size_t(i)]->isChecked()) slot = i;
  VideoCap->SetDriverIndex(slot);
  try {
    if (VideoCap->DriverIndex() >= 0) VideoCap->SetDriverOpen(true);
    // The preview follows the real open state, so it is switched off when no driver was opened.
    VideoCap->SetVideoPreview(VideoCap->DriverOpen());
  } catch (const EVideoCap& e) {
    // The window then shows the driver as not live.
    MostrarExcecao(e);
  }
  AtualizarEstadoVideo();
}

// Takes everything from the capture control and nothing from the menu, so it has to run after each
// change to the driver or overlay. Focus goes to Cancelar when the driver is closed, because a
// disabled OK cannot hold it.
void TFormPrincipal::AtualizarEstadoVideo() {
  const bool vivo = VideoCap->DriverOpen();
  ButtonOk->setEnabled(vivo);
  MenuPreferencias->menuAction()->setEnabled(vivo);
  MenuItemFonteVideo->setEnabled(vivo);
  MenuItemFormatoVideo->setEnabled(vivo);
  MenuItemVideoOverlay->setEnabled(vivo && VideoCap->HasVideoOverlay());
  MenuItemVideoOverlay->setChecked(VideoCap->VideoOverlay());
  if (vivo)
    Colorir(PanelStatus, QStringLiteral("Ao Vivo !"), QColor(0x00, 0xFF, 0x00));
  else
    Colorir(PanelStatus, QStringLiteral("Driver ?"), QColor(0xFF, 0x00, 0x00));
  PanelsStatusBar[0]->setText(vivo ? VideoCap->DriverName() : PanelStatus->text());
  PanelsStatusBar[1]->setText(vivo ? QStringLiteral("%1 x %2").arg(VideoCap->ImageWidth()).arg(VideoCap->ImageHeight())
                                   : QString());
  PanelsStatusBar[2]->setText(vivo && VideoCap->VideoOverlay() ? QStringLiteral("Overlay") : QString());
  (vivo ? ButtonOk : ButtonCancelar)->setFocus();
}

// The 12 pixels are a gap of 6 on each side of the buttons; PosicionarControles uses the same
// sums, so the two must change together.
int TFormPrincipal::LarguraPainelBotoes() const { return ButtonOk->width() + 12; }
int TFormPrincipal::AlturaBarraStatus() const { return StatusBarPrincipal->sizeHint().height(); }

// The client area is the window without its menu bar, the status bar
// included, as the proportions count it.
QSize TFormPrincipal::TamanhoCliente() const { return {width(), height() - menuBar()->sizeHint().height()}; }

// Keeps the video area near 4:3 by letting the side that changed more lead and deriving the other.
// A client width of 760 leaves 760 - 87 = 673 for the video; 673 / 4 is 168 in whole numbers,
// times 3 is 504, and the status bar's height is added. With equal changes, or a maximized,
// minimized or full-screen window, the size stays and only the controls are placed.
void TFormPrincipal::AjustarProporcao() {
  if (ajustando_) return;
  // The resize below can come straight back here through resizeEvent, and this flag ends that
  // second call at once.
  ajustando_ = true;
  QSize cliente = TamanhoCliente();
  const int dw = std::abs(cliente.width() - clienteLembrado_.width());
  const int dh = std::abs(cliente.height() - clienteLembrado_.height());
  const bool livre = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
  if (livre && dh < dw)
    cliente.setHeight((cliente.width() - LarguraPainelBotoes()) / 4 * 3 + AlturaBarraStatus());
  else if (livre && dw < dh)
    cliente.setWidth((cliente.height() - AlturaBarraStatus()) / 3 * 4 + LarguraPainelBotoes());
  if (cliente != TamanhoCliente()) resize(cliente.width(), cliente.height() + menuBar()->sizeHint().height());
  clienteLembrado_ = cliente;
  PosicionarControles(cliente);
  ajustando_ = false;
}

// For a client width of 760 the buttons start at 760 - 75 - 6 = 679, with their tops and the
// status label's at 8, 41 and 74. The video panel is 673 wide and so ends 6 pixels before them.
void TFormPrincipal::PosicionarControles(QSize cliente) {
  const int esquerda = cliente.width() - ButtonOk->width() - 6;
  ButtonOk->move(esquerda, 8);
  ButtonCancelar->move(esquerda, 8 + AlturaBotao + 8);
  PanelStatus->move(esquerda, 8 + 2 * (AlturaBotao + 8));
  PanelVideoCap->setGeometry(0, 0, cliente.width() - ButtonOk->width() - 12, cliente.height() - AlturaBarraStatus());
}

void TFormPrincipal::resizeEvent(QResizeEvent* evento) {
  QMainWindow::resizeEvent(evento);
  AjustarProporcao();
}

void TFormPrincipal::ButtonOkClick() {
  // Enter and a double click on the video get here even while the button is disabled.
  if (!ButtonOk->isEnabled()) {
    Aviso(QStringLiteral("Não está ao vivo !"));
    return;
  }
  VideoCap->SetSingleImageFile(NomeArquivoFoto());
  // Saving is tried only after a successful grab, and it uses the file name set just above. On
  // failure the window stays open, so the user can try again.
  if (VideoCap->GrabFrameNoStop() && VideoCap->SaveAsDIB()) {
    Terminar();
    return;
  }
  Erro(QStringLiteral("Erro na captura !\r\r%1").arg(NomeArquivoFoto()));
}

void TFormPrincipal::ButtonCancelarClick() { Terminar(); }

// Both OK and Cancelar end here, so the flag alone does not tell them apart. It is set before
// close so that it already holds while the close is handled.
void TFormPrincipal::Terminar() {
  terminado_ = true;
  close();
}

// The items exclude each other only through this loop. Qt has already flipped the clicked one, so
// choosing the checked driver again unchecks it and AtivarDriver then leaves it closed. Unchecking
// from code does not emit triggered, so this handler is not called again.
void TFormPrincipal::MenuItemDriverClick(int slot) {
  for (int i = 0; i < CatalogoVideo::Slots; ++i)
    if (i != slot) MenuItemDriver[std::size_t(i)]->setChecked(false);
  AtivarDriver();
}

void TFormPrincipal::MenuItemVideoOverlayClick() {
  try {
    // Toggles from the control's own state, since Qt has already flipped the item's check mark. If
    // the driver refuses, the update at the end puts the mark back in line.
    VideoCap->SetVideoOverlay(!VideoCap->VideoOverlay());
    // Leaving overlay goes back to the live preview, not a still picture.
    if (VideoCap->DriverOpen() && !VideoCap->VideoOverlay()) VideoCap->SetVideoPreview(true);
  } catch (const EVideoCap& e) {
    MostrarExcecao(e);
  }
  AtualizarEstadoVideo();
}

void TFormPrincipal::MenuItemFonteVideoClick() {
  VideoCap->DlgVideoSource();
  // The driver is reopened whatever the dialog's outcome, which also restarts the preview.
  AtivarDriver();
}

void TFormPrincipal::MenuItemFormatoVideoClick() {
  VideoCap->DlgVideoFormat();
  // Reopening ends in AtualizarEstadoVideo, so the status bar shows the image size the control
  // reports after the dialog.
  AtivarDriver();
}

}  // namespace fenwisp
