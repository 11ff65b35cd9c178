#pragma once
// One page of the component properties window ("X", "Contorno", "Padrão" ...):
// a leaf of its tree of pages, shown while the current component's page mask
// holds the page's bit. The window fills every page from the current
// component, and its apply writes the active page and every page typed into
// since the last apply into each marked component whose mask holds that
// bit; a page only reads and writes its own controls. The controls that apply at once (check boxes, combo boxes, radio
// groups, colour panels, the up-downs) call AplicarAgora, which the window
// installs, never while the page is being filled.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <functional>

#include "engine/projeto/Componente.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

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
  TPaginaComponentes(const QString& titulo, quint16 bit, QWidget* pai = nullptr);
  ~TPaginaComponentes() override;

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
  // Typed into and not applied yet: a refill of the same component leaves
  // the page as the user left it, the apply writes it with the active page.
  bool Pendente = false;

  // Installed by the window: the "&Aplicar" of a control that applies when
  // clicked, and the refill run when a tab inside the page changes (the
  // macro and track tabs).
  std::function<void()> AplicarAgora;
  std::function<void()> MudouAba;

 protected:
  // AplicarAgora, unless Preencher is running.
  void PedirAplicar();
  void AvisarMudouAba() {
    if (MudouAba) MudouAba();
  }

  // Component ctx.Componente of side ctx.Lado.
  static TPropriedadesComponente& Componente(const TContextoPagina& ctx);
  // The component the page was last filled from (an empty record before the
  // first fill or once that component is gone).
  TPropriedadesComponente& Atual() const;
  // Remembers the context in Ctx and keeps the controls set by the rest of
  // Preencher from applying.
  class Preenchendo {
   public:
    Preenchendo(TPaginaComponentes* pagina, const TContextoPagina& ctx);
    ~Preenchendo();
    Preenchendo(const Preenchendo&) = delete;
    Preenchendo& operator=(const Preenchendo&) = delete;

   private:
    TPaginaComponentes* pagina_;
  };

  // Controls named nome, parented to the page; combo boxes, check boxes and
  // radio groups apply when the user changes them.
  QComboBox* Combo(const QString& nome, const QStringList& itens = {}, bool editavel = false);
  QCheckBox* Caixa(const QString& nome, const QString& legenda);
  // largura: the box's widest, in pixels (0: as wide as the layout makes it).
  QLineEdit* Edit(const QString& nome, int largura = 0);
  QLabel* Rotulo(const QString& nome, const QString& texto);
  QPushButton* Botao(const QString& nome, const QString& legenda);
  // A colour panel: a click opens the colour dialog on its colour and a
  // confirmed colour applies.
  QLabel* PainelCor(const QString& nome);
  // The whole-number box with its up-down (see CaixaInteira.h), applying
  // after each step; the widget to put in the page's layout.
  QWidget* CaixaInteira(QLineEdit* caixa, int minimo, int maximo, int passo = 1);
  // Such a box as a row of the page's form; the box is returned.
  QLineEdit* LinhaInteira(const QString& nome, const QString& legenda, int minimo, int maximo);
  // A memo with its status line under it, each a row of the page's form.
  QPlainTextEdit* NovoMemo(const QString& nome, const QString& nomeStatus, QLabel*& status, bool leitura);
  // A titled box of radio buttons, one per item, the button ids being the
  // stored values; the box goes into the page's layout (*caixa), the group
  // (named nome, its buttons nome + id) is the page's.
  QButtonGroup* GrupoOpcoes(const QString& nome, const QString& titulo, const QStringList& itens, QWidget** caixa);

  // A row of the page's form, the page's layout made on the first row; the
  // label (objectName "Label" + the control's name without its kind prefix)
  // is left out for an empty caption.
  QLabel* Linha(const QString& legenda, QWidget* controle, const QString& nomeControle);
  template <class Controle>
  Controle* Linha(const QString& legenda, Controle* controle) {
    Linha(legenda, controle, controle->objectName());
    return controle;
  }

  // The index selected, as the stored value; the stored one when none is.
  static quint8 Indice(const QComboBox* combo, quint8 armazenado);
  // Selects the index; nothing for one out of the list.
  static void Selecionar(QComboBox* combo, int indice);
  // Checks the button of the value (the first one for a value out of range).
  static void SelecionarOpcao(QButtonGroup* grupo, int valor);
  // The checked button's value; padrao when none is checked.
  static int OpcaoMarcada(const QButtonGroup* grupo, int padrao);
  static void HabilitarOpcao(QButtonGroup* grupo, int valor, bool habilitado);

  TContextoPagina Ctx;  // the context of the last fill

 private:
  int preenchendo_ = 0;
  QFormLayout* formulario_ = nullptr;
};

// May a colour panel be edited? Its "Colar Cor" source gives the colour when
// set, unless several components are marked (the colour then goes to all).
bool FuncPainelCorLivre(const QString& pintar, int qtdMarcados);
