#include "engine/ambiente/Shell.h"
#include "engine/ambiente/IniciarPrograma.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Ferramentas.h"

void ProcErroInicioPrograma(const QString& programa, const QString& erro) {
  ProcErro(FuncMaiusculas(QStringLiteral("FALHA EXECUTAR PROGRAMA !\r\rPROGRAMA: %1\r\rERRO: %2")
                              .arg(FuncCaminhoMensagem(programa), erro)));
}

bool FuncIniciarPrograma(const QString& programa, const QStringList& argumentos) {
  const QString nome = programa.trimmed();
  QString caminho;
  if (nome.contains(u'/')) {
    if (QFileInfo(nome).isFile()) caminho = QFileInfo(nome).absoluteFilePath();
  } else if (!nome.isEmpty()) {
    caminho = QStandardPaths::findExecutable(nome);
  }
  if (caminho.isEmpty()) {
    ProcErro(FuncMaiusculas(QStringLiteral("PROGRAMA NÃO EXISTE !\r\r") + FuncCaminhoMensagem(nome)));
    return false;
  }
  FuncChaveDiagnostico(QStringLiteral("CMD"), u'"' + caminho + QStringLiteral("\" ") + argumentos.join(u' '));
  QProcess processo;
  processo.setProgram(caminho);
  processo.setArguments(argumentos);
  processo.setStandardInputFile(QProcess::nullDevice());
  if (processo.startDetached()) return true;
  ProcErroInicioPrograma(caminho, processo.errorString());
  return false;
}
