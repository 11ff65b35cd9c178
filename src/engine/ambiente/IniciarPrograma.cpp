#include "engine/ambiente/Shell.h"
#include "engine/ambiente/IniciarPrograma.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "platform/ProgramasDesktop.h"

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
    // The Windows programs of the defaults (MSPAINT, WORDPAD) are the
    // desktop's picture program and text editor here.
    const ProgramaWindows windows = FuncProgramaWindows(nome);
    if (windows != ProgramaWindows::Nenhum) {
      if (FuncAbrirComoProgramaWindows(windows, argumentos)) return true;
      // No editor or picture program on this desktop: said of the file, not
      // of a Windows program the user never chose.
      for (const QString& a : argumentos)
        if (QFileInfo(a).isFile()) {
          ProcErro(FuncTextoSemPrograma(a));
          return false;
        }
    }
    ProcErro(FuncMaiusculas(QStringLiteral("PROGRAMA NÃO EXISTE !\r\r") + FuncCaminhoMensagem(nome)));
    return false;
  }
  FuncChaveDiagnostico(QStringLiteral("CMD"), u'"' + caminho + QStringLiteral("\" ") + argumentos.join(u' '));
  QString erro;
  if (FuncIniciarDesacoplado(caminho, argumentos, &erro)) return true;
  ProcErroInicioPrograma(caminho, erro);
  return false;
}
