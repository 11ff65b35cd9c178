#pragma once
// Saving the open project as the user does it: the file is written
// (FuncGravarArquivoProjeto), then every window is refreshed and the
// modified flag is cleared. A failed save leaves the flag as it was.

#include <QString>

bool FuncSalvarProjeto(const QString& arquivo, QString* erro = nullptr);
