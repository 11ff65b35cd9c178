#pragma once
// One page of the component properties window ("X", "Contorno", "Padrão" ...):
// a leaf of its tree of pages, shown while the current component's page mask
// holds the page's bit. The window fills every page from the current
// component, and its apply writes the active page into each marked
// component whose mask holds that bit; a page only reads and writes its own
// controls. The controls that apply at once (check boxes, combo boxes, radio
// groups, colour panels) call AplicarAgora, which the window installs.

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <functional>

// The component a page is filled from or written into.
struct TContextoPagina {
  int Lado = 1;         // the current side
  int Componente = 0;   // the component filled or written, 1-based
  int Atual = 0;        // the current component of the side
  int QtdMarcados = 0;  // how many components of the side are marked
};

class TPaginaComponentes : public QWidget {
  Q_OBJECT
 public:
  // titulo: the page's tab caption; bit: the page-mask bit a component needs
  // to see the page (0: every component).
  TPaginaComponentes(const QString& titulo, quint16 bit, QWidget* pai = nullptr)
      : QWidget(pai), Titulo(titulo), Bit(bit) {}

  // The controls take the values of component ctx.Componente, the current
  // one (the window holds the apply lock meanwhile).
  virtual void Preencher(const TContextoPagina& ctx) = 0;
  // The page's controls written into component ctx.Componente.
  virtual void Aplicar(const TContextoPagina& ctx) = 0;
  // The tab caption for the current component's kind; most pages keep theirs.
  virtual QString TituloTipo(int tipo) const {
    Q_UNUSED(tipo);
    return Titulo;
  }

  const QString Titulo;
  const quint16 Bit;

  // Installed by the window: the "&Aplicar" of a control that applies when
  // clicked, and the refill run when a tab inside the page changes (the
  // macro and track tabs).
  std::function<void()> AplicarAgora;
  std::function<void()> MudouAba;

 protected:
  void PedirAplicar() {
    if (AplicarAgora) AplicarAgora();
  }
  void AvisarMudouAba() {
    if (MudouAba) MudouAba();
  }
};
