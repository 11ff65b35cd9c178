#pragma once
// The print-control list in memory: record keys in the order they came
// (new keys at the end), searched without regard to case (below), kept in
// one block of text (ChavesControle.h). The keys of the file as saved (in
// order, under the control field's name) are searched by halves, the other
// entries through a table of their places keyed by their case-folded text;
// either way a lookup costs no more with a larger file, nothing is built for
// a list never searched, and a key costs its text, its end and a slot or two
// of the table (about 40 bytes for a key of eight digits, where a list of
// strings and a hash of their case-folded copies took about 250).

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

#include "production/controle/ChavesControle.h"

// Without regard to case as the messages upper-case (FuncMaiusculas),
// character by character: "b0442" is "B0442", "ção" is "ÇÃO", and the
// dotless "ı", which the letters-and-digits function keeps as an I, is "I".
int FuncCompararSemCaixa(QStringView a, QStringView b);

class TListaControle {
 public:
  QStringList Entradas() const { return entradas_.Lista(); }
  qsizetype Tamanho() const { return entradas_.size(); }
  void Limpar();
  void Definir(TChavesControle entradas);
  // The entries, the list left empty.
  TChavesControle Levar();
  // Gives back the room of the lookups' table; the next lookup makes it
  // again.
  void SoltarTabela() { Definir(Levar()); }

  // Some entry equals the key, case ignored.
  bool Contem(QStringView chave) const;
  void Adicionar(QStringView chave);
  // Removes the first entry equal to the key, case ignored; the entry
  // removed, as it was written.
  std::optional<QString> RemoverPrimeira(QStringView chave);

 private:
  // At the first lookup after Definir: how far the entries are in order, and
  // the table of those after them. A list set from the saved file as a run
  // ends (a hundred thousand keys) is never searched.
  void Contar() const;
  // The first of the ordered entries equal to the key, case ignored, or -1.
  qsizetype Buscar(QStringView chave) const;
  // The table of the entries outside the ordered run: open addressing over
  // their indices, by the hash of their case-folded text.
  void Tabelar(qsizetype indice) const;
  qsizetype MenorTabelada(QStringView chave) const;
  // Entry i goes: out of the table when it is there, and the places of the
  // entries after it move down by one.
  void Retirar(qsizetype i);

  TChavesControle entradas_;
  // Entries [inicio_, fim_) are in order, case ignored; the others tabled.
  mutable qsizetype inicio_ = 0, fim_ = 0;
  mutable std::vector<quint32> tabela_;  // entry indices, Vazia for none
  mutable qsizetype tabeladas_ = 0;
  mutable bool contada_ = true;
};

// The save order of the file: sorted without regard to case, entries that
// differ only in case next to each other in code order, so equal entries
// meet and one of them is dropped. When the first ordenadas entries are in
// that order already (the file as it was saved), only the rest is sorted
// and merged into them, which gives the same list.
void ProcOrdenarSemDuplicatas(TChavesControle& entradas, qsizetype ordenadas = 0);
void ProcOrdenarSemDuplicatas(QStringList& entradas, qsizetype ordenadas = 0);
// The same with the entries equal to nome (case ignored) left out and the
// nome given put first: the file's heading.
void ProcOrdenarSobCabecalho(TChavesControle& entradas, QStringView nome, const QString& cabecalho,
                             qsizetype ordenadas = 0);
