#pragma once
// The record lists that a rebuild writes: the navigation list (".vqn", one
// entry per accepted record), the rejected records (".vqj", ";"-separated,
// with the reasons) and the group-control list (".vql", one
// "KEY=value;value;..." line per counted record). The navigation list is
// then the record list of the main window and the group-control list is
// kept in memory for the group-control edit function.

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

#include "production/dados/EntradasNavegacao.h"

// The record list (the main window's ComboBoxNavegaDados).
struct TListaNavegacao {
  TEntradasNavegacao Entradas;
  int Selecionada = -1;  // index of the selected entry; -1 none
  QString Dica;
  bool Habilitada = false;
};
extern TListaNavegacao ListaNavegacao;

// Applies the list order (Conexao.Crescente: 0 data-line order, 1
// ascending, 2 descending) to the record list; the selected index is kept,
// not its text.
void ProcOrdenarListasDados();
// Selects an entry by its text; when the list lacks it, its "<Não>" entry or
// its first. The selected text, empty when the list is empty.
QString FuncSelecionarEntrada(const QString& entrada);

// Loading the print-control list, which follows every rebuild of the
// record lists. Print control sits above the data source and installs it
// (production/controle); until then nothing is loaded.
void DefinirCargaControleImpressao(std::function<void()> carregar);
void ProcCarregarListaControleImpressao();

class TGravadorListas {
 public:
  // Creates the three files empty. False with the reason.
  bool Abrir(QString& erro);
  // One counted record: its data line and entry, the filters' reasons
  // (empty when accepted).
  void Registro(qint32 linha, const QString& entrada, const QString& motivos);
  // Closes the files; false with the reason when one could not be written.
  bool Fechar(QString& erro);

  // Takes the navigation list, with no room left to grow: the record list
  // keeps it for the whole session. The entries are kept in their compact
  // form as the records come, so the list is never held twice.
  TEntradasNavegacao LevarNavegacao();
  const QStringList& ControleGrupo() const { return controleGrupo_; }
  qint32 Rejeitados() const { return rejeitados_; }

 private:
  void Escrever(QFile& f, const QString& linha);

  QFile vqn_, vqj_, vql_;
  TEntradasNavegacao navegacao_;
  QStringList controleGrupo_;
  qint32 rejeitados_ = 0;
};
