#pragma once
// A project of picture fields for the capture windows' tests, over a
// data-images folder of the test's own.

#include <QString>
#include <QStringList>

// Clears the project; field i (from 1) of the names captures with the
// method, proportion "3 x 4" and auto crop, for record value "0012<i>".
void ProcProjetoCamposImagem(const QString& pastaImagens, const QStringList& nomes, int metodo);
