#pragma once
// What the appearance, barcode and stripe pages share: the component they
// were last filled from, the guard that keeps the controls set by Preencher
// from applying, and the making of named controls that apply when clicked.

#include <QStringList>

#include <functional>

#include "designer/propriedades/PaginaComponentes.h"
#include "engine/projeto/Componente.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TPaginaControles : public TPaginaComponentes {
 public:
  using TPaginaComponentes::TPaginaComponentes;

 protected:
  // Component ctx.Componente of side ctx.Lado.
  static TPropriedadesComponente& Componente(const TContextoPagina& ctx);
  // The component the page was last filled from.
  TPropriedadesComponente& Atual() const;
  // Remembers the context and raises the guard for the rest of Preencher.
  class Preenchendo {
   public:
    Preenchendo(TPaginaControles* pagina, const TContextoPagina& ctx);
    ~Preenchendo();
    Preenchendo(const Preenchendo&) = delete;
    Preenchendo& operator=(const Preenchendo&) = delete;

   private:
    TPaginaControles* pagina_;
  };
  // PedirAplicar unless Preencher is running.
  void Aplicou();

  // Controls named objeto, parented to the page; combo boxes and check boxes
  // apply when the user changes them.
  QComboBox* Combo(const char* objeto, const QStringList& itens);
  QCheckBox* Caixa(const char* objeto, const QString& legenda);
  QLineEdit* Edit(const char* objeto);
  QLabel* Rotulo(const char* objeto, const QString& texto);
  QPushButton* Botao(const char* objeto, const QString& legenda);
  // A colour panel: a click opens the colour dialog on its colour and a
  // confirmed colour applies.
  QLabel* PainelCor(const char* objeto);

  // The index selected, as the stored value; the stored one when none is.
  static quint8 Indice(const QComboBox* combo, quint8 armazenado);
  static void Selecionar(QComboBox* combo, int indice);

  TContextoPagina Ctx;

 private:
  int preenchendo_ = 0;
};

// May a colour panel be edited? Its "Colar Cor" source gives the colour when
// set, unless several components are marked (the colour then goes to all).
bool FuncPainelCorLivre(const QString& pintar, int qtdMarcados);
// The label runs acao when clicked with the left button.
void ProcPainelClicavel(QLabel* painel, std::function<void()> acao);
