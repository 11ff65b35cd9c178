#pragma once
// "Selecionar DirectX": the video capture drivers, one line "<slot> :
// <description>" per occupied slot; "&Selecionar" or a double click takes
// the chosen one as the preferences' DirectXIndex. The slot number is kept,
// not the line's position, since slots need not be consecutive (a camera
// can leave /dev/video1 to its metadata node).

#include <QDialog>

#include <memory>

#include "platform/video/CatalogoVideo.h"

class QListWidget;
class QPushButton;

class TFormSelecionarDirectX : public QDialog {
  Q_OBJECT
 public:
  // The program's slots unless a catalogue is given.
  explicit TFormSelecionarDirectX(QWidget* pai = nullptr, std::shared_ptr<const CatalogoVideo> catalogo = nullptr);
  ~TFormSelecionarDirectX() override;

  // The slot of the chosen line, -1 when the list is empty.
  int SlotEscolhido() const;

  QListWidget* ListBoxDirectX;
  QPushButton* ButtonSelecionar;

 private:
  QList<int> slots_;
};

// Shows the list modally; a choice becomes Preferencias.DirectXIndex (and
// its line of the list goes to escolhido). True when one was made.
bool FuncSelecionarDirectX(std::shared_ptr<const CatalogoVideo> catalogo = nullptr, QString* escolhido = nullptr);
