#pragma once
// The record filters that every counted record passes while the record
// lists are rebuilt: logical conditions, required fields, unique fields, a
// quantity field, magnetic-stripe tracks and linked pictures. A record is
// accepted when no filter gives a reason against it; the reasons, joined
// by " + " and upper-cased, go to the rejected-records file.

#include <QSet>
#include <QString>

#include <functional>
#include <vector>

// What the stripe and picture filters look at for the current record. The
// parts that build a stripe's track contents and that search pictures
// install them; until then a project has no stripe that can be encoded
// and no linked pictures.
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
  std::function<bool()> TarjaValida;
  std::function<std::vector<TTrilhaRegistro>()> Trilhas;
  std::function<std::vector<TImagemRegistro>()> Imagens;
};
void ProcDefinirFontesFiltros(TFontesFiltros fontes);

// Whether a track takes the character: track 1 the codes 32..95 (space to
// "_") but "?", tracks 2 and 3 only 48..62 (the digits and ": ; < = >").
bool FuncCaractereTrilha(int trilha, QChar caractere);
// Why a track's content cannot be encoded; empty when it can.
QString FuncValidarConteudoTrilha(int trilha, const QString& conteudo);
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
