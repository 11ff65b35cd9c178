#pragma once
// The content of a text, picture or barcode component for the record being
// drawn: its lines rebuilt as the reference of its data kind, each line
// expanded, then cleaned, masked, given its check digit and filled, blank
// lines trimmed, and the lines joined again with "^" between them.

#include <QString>

struct TPropriedadesComponente;

// texto is the component's content field (Texto, Imagem.Arquivo or
// CodigoBarras.Conteudo). Without a record (chave empty) and outside design
// editing, a text that names any data field ("<NAME>", letter case ignored)
// has no content: nothing of it is expanded.
QString FuncConteudoComponente(const TPropriedadesComponente& c, const QString& texto, bool edicao,
                               const QString& chave);

// True when the component's content mask is in use: its format holds "|"
// (the whole value) or "#" (one character).
bool FuncComponenteTemMascara(const TPropriedadesComponente& c);

// True when the text names a data field of the project as "<NAME>".
bool FuncMencionaCampoDados(const QString& texto);
