#pragma once
// Fenwisp's one window: the live picture of the capture driver chosen in the
// "&Driver" menu, OK to save the current frame as the photo and end, Cancelar
// to end without one. The previous photo is deleted when the window is
// created, so a photo left by an earlier run is never taken for this one; the
// settings are written when the window is destroyed.

#include <QMainWindow>

#include <array>
#include <memory>

#include "fenwisp/ArquivosFenwisp.h"
#include "platform/video/CatalogoVideo.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace fenwisp {

class EVideoCap;
class TVideoCap;

class TFormPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  TFormPrincipal(std::shared_ptr<const CatalogoVideo> catalogo, ArquivosFenwisp arquivos, QWidget* parent = nullptr);
  ~TFormPrincipal() override;

  QString NomeArquivoFoto() const { return arquivos_.foto; }
  QString NomeArquivoIni() const { return arquivos_.ini; }
  void LerPreferencias();
  void GravarPreferencias();
  // "&%d %s": the slot and the driver's description.
  static void TituloMenuDriver(QAction* item, int slot, const QString& descricao);
  // Shown only with a caption; checked when it is the caption of the
  // control's current driver.
  void MarcarMenuDriver(QAction* item);
  void AtivarDriver();
  void AtualizarEstadoVideo();
  // Keeps the video area at 4:3, following the side that changed most.
  void AjustarProporcao();
  int LarguraPainelBotoes() const;
  int AlturaBarraStatus() const;

  void ButtonOkClick();
  void ButtonCancelarClick();
  // After a driver item's check mark was toggled by its click.
  void MenuItemDriverClick(int slot);
  void MenuItemVideoOverlayClick();
  void MenuItemFonteVideoClick();
  void MenuItemFormatoVideoClick();
  // The program's end was asked for (a photo saved, or Cancelar).
  bool Terminado() const { return terminado_; }

  QFrame* PanelVideoCap;
  TVideoCap* VideoCap;
  QPushButton* ButtonOk;
  QPushButton* ButtonCancelar;
  QLabel* PanelStatus;
  QStatusBar* StatusBarPrincipal;
  std::array<QLabel*, 4> PanelsStatusBar;
  QMenu* MenuDriver;
  std::array<QAction*, CatalogoVideo::Slots> MenuItemDriver;
  QMenu* MenuPreferencias;
  QAction* MenuItemVideoOverlay;
  QAction* MenuItemFonteVideo;
  QAction* MenuItemFormatoVideo;

 protected:
  void showEvent(QShowEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void ConstruirControles(std::shared_ptr<const CatalogoVideo> catalogo);
  void ConstruirMenus();
  void ConstruirMenuDriver(const CatalogoVideo& catalogo);
  void MostrarExcecao(const EVideoCap& excecao);
  void Terminar();
  QSize TamanhoCliente() const;
  void PosicionarControles(QSize cliente);

  ArquivosFenwisp arquivos_;
  QSize clienteLembrado_{0, 0};
  bool overlayPedido_ = false;
  bool mostrada_ = false;
  bool ajustando_ = false;
  bool terminado_ = false;
};

}  // namespace fenwisp
