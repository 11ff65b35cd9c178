#pragma once
// "Capturar DirectX - <field>": the live picture of the video driver chosen
// in the preferences, with "&OK" to take the frame, "&Cancelar", "&Ajustar"
// (the camera's own settings program) and "Overlay". The picture keeps 4:3:
// the window's width follows its height, the buttons stand 6 pixels right
// of the picture. Created for one capture and freed after it.

#include <QDialog>

#include <memory>

#include "designer/captura/MivVideo.h"

class QCheckBox;
class QPushButton;
struct TPropriedadesCampo;

class TFormCapturarDirectX : public QDialog {
  Q_OBJECT
 public:
  // The catalogue of the program's slots unless one is given.
  explicit TFormCapturarDirectX(TPropriedadesCampo& campo, QWidget* pai = nullptr,
                                std::shared_ptr<const CatalogoVideo> catalogo = nullptr);
  ~TFormCapturarDirectX() override;

  // Lays the window out and connects the panel to the device, its frame
  // going to ArquivoQuadro; a failure is told when relatar. A call while one runs does nothing (false).
  bool Conectar(int dispositivo, bool ativo, bool relatar);
  void Desconectar();
  // One fresh frame into the frame file; a failure is told.
  bool CapturarQuadro();
  void ButtonAjustarClick();

  // Where the frame goes: "MIVVIDEO.BMP" in the task work folder.
  QString ArquivoQuadro;
  TMivVideo* MivVideo;
  QPushButton *ButtonOk, *ButtonCancelar, *ButtonAjustar;
  QCheckBox* CheckBoxOverlay;

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void Dispor();

  TPropriedadesCampo& campo_;
  int dispositivo_ = 0;
  bool ativo_ = false;
  bool conectando_ = false;
};

// The live video capture of a field (the capture's video method): the
// window on the driver of the preferences, shown modally while the field's
// "Exibir interface do dispositivo" is on, then one frame into the file.
// False when cancelled or failed (the failure told).
bool FuncCapturarDirectX(TPropriedadesCampo& campo, const QString& quadro,
                         std::shared_ptr<const CatalogoVideo> catalogo = nullptr);
