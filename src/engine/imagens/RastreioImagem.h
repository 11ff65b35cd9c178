#pragma once
// The picture search: which file a picture name produced by content
// expansion stands for. A name is tried, with ".jpg" before ".bmp" when it
// has no extension of its own, as a path of its own (when it names folders),
// in the examples folder (names beginning with "EXEMPLO"), in the
// data-images folder (while data can be read), in the fixed-images folder,
// in the project folder and in the program folder; the first file that
// exists wins. Names are found in any letter case, and "\" between folders
// is read as "/". The search only finds files; loading them is the
// pictures' own business (engine/imagens).

#include <QString>
#include <QStringList>

// The component dialog's result box: red while no candidate exists, lime
// once one does; it shows the search's result.
struct TCaixaRastreio {
  QString Texto;
  bool Existe = false;
};

// Caption of the component dialog's check box that keeps the search in the
// data-images folder.
QString FuncTituloSomenteDados();

// The file a picture name stands for: the path of the first candidate that
// exists, else the trimmed name itself. With somenteDados, a name that data
// can give is looked for in the data-images folder only. The trace, when
// given, receives the search's upper-cased lines, each group after an empty
// line. A name without ".jpg"/".bmp" that exists in both formats follows the
// project's choice, asked once per project (Projeto.RespostaImagemRecente:
// 1 the more recent file, 2 ".jpg" before ".bmp").
QString FuncRastrearImagem(const QString& nome, TCaixaRastreio* caixa, bool somenteDados, QStringList* rastro);
