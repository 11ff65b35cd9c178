#pragma once
// The record filters that every counted record passes while the record
// lists are rebuilt: logical conditions, required fields, unique fields, a
// quantity field, magnetic-stripe tracks and linked pictures. A record is
// accepted when no filter gives a reason against it; the reasons, joined
// by " + " and upper-cased, go to the rejected-records file.

#include <QSet>
#include <QString>

#include "engine/comum/Gancho.h"
#include "engine/pintura/TrilhasTarja.h"

#include <vector>

// What the stripe and picture filters look at for the current record, a
// table of hooks (engine/comum/Gancho.h) that the parts building a stripe's
// track contents and searching pictures install (ProcInstalarFontesFiltros,
// production/tarja/FontesFiltros.h). A filter asked with nothing installed
// is reported and rejects the record ("MAGNAO(FONTE AUSENTE)",
// "IMGSIM(FONTE AUSENTE)" and the like): it cannot tell the record good.
struct TTrilhaRegistro {
  int Trilha = 0;  // 1..3
  QString Conteudo;
};
struct TImagemRegistro {
  QString Componente;
  QString Imagem;  // the picture's name; empty when the content gave none
  bool Encontrada = false;
};
struct TFontesFiltros {
  RotinaGancho<"FontesFiltros", bool()> TarjaValida;
  RotinaGancho<"FontesFiltros", std::vector<TTrilhaRegistro>()> Trilhas;
  RotinaGancho<"FontesFiltros", std::vector<TImagemRegistro>()> Imagens;
};
void ProcDefinirFontesFiltros(TFontesFiltros fontes);

// The unique-field key: "NAME=value" for each unique field set ("?" for an
// empty value), joined by ",".
QString FuncChaveCamposUnicos();
// Pre-test of a line read during the rebuild: some field has a raw value
// (without fields: the line is not empty), or the line is the database
// import's line for a row without matching columns.
bool FuncRegistroPreenchido();
// True in edit mode when `contados` records reach the edit-mode cap.
bool FuncLimiteEdicao(qint64 contados);
// One line per active filter, as the filter panel and the project check show them.
QString FuncResumoFiltrosDados();

class TFiltrosRegistro {
 public:
  // Runs the filters on the current record; motivos gets the reasons, empty
  // when the record is accepted. The key of an accepted record is kept, so
  // later records with the same key are rejected.
  bool Aceitar(QString& motivos);

 private:
  QSet<QString> chaves_;
};
