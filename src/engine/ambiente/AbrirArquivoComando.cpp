/*
 * Opens an existing file with the desktop's program or a configured command, and turns to a
 * fallback program when that fails. The picture and data-file entry points only pick their
 * preferences and default program; ProcAbrirArquivoComando does the checks and the starting.
 */
#include "engine/ambiente/Shell.h"
#include "engine/ambiente/AbrirArquivoComando.h"

#include <QFileInfo>
#include <QProcess>

#include "engine/ambiente/IniciarPrograma.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "platform/ProgramasDesktop.h"

// The parameters -n "%1" with the file /tmp/a b.png give two arguments, "-n" and "/tmp/a b.png".
// Substituting before splitting could break the name at its blank. Without a "%1" the file is not
// passed at all.
QStringList FuncArgumentosComando(const QString& parametros, const QString& arquivo) {
  QStringList argumentos = QProcess::splitCommand(parametros);
  for (QString& argumento : argumentos) argumento.replace(QLatin1String("%1"), arquivo);
  return argumentos;
}

void ProcAbrirArquivoComando(bool usarComando, const QString& arquivo, const QString& programaPadrao,
                             const QString& parametros, const QString& comando) {
  if (arquivo.trimmed().isEmpty()) {
    ProcAviso(QStringLiteral("INFORME NOME DO ARQUIVO !"));
    return;
  }
  const QFileInfo info(arquivo);
  // Only existence is asked, so a folder passes too.
  if (!info.exists()) {
    ProcAviso(FuncMaiusculas(QStringLiteral("ARQUIVO NÃO EXISTE !\r\r") + FuncCaminhoMensagem(arquivo)));
    return;
  }
  // Made absolute so the name stays right even if the opened program works from another folder.
  const QString completo = info.absoluteFilePath();
  const bool aberto = usarComando || FuncTeclasCtrlShift()
                          ? FuncIniciarPrograma(comando, FuncArgumentosComando(parametros, completo))
                          : FuncAbrirNoDesktop(completo);
  // The default program is tried once: not again when it was the command.
  const bool eraOPadrao =
      (usarComando || FuncTeclasCtrlShift()) && comando.trimmed().compare(programaPadrao, Qt::CaseInsensitive) == 0;
  // The fallback gets the file as its only argument, without the configured parameters.
  if (!aberto && !eraOPadrao) FuncIniciarPrograma(programaPadrao, {completo});
}

void ProcAbrirImagemEditor(const QString& arquivo, bool botaoDesabilitado) {
  // The beep comes before any check of the file, so a disabled button gives no message about a
  // blank or missing one.
  if (botaoDesabilitado) {
    ProcBipe();
    return;
  }
  ProcAbrirArquivoComando(Preferencias.ComboBoxCmdAbrImgMetodo == MetodoComandoEspecifico, arquivo,
                          QString::fromUtf8(ComandoImagemPadrao), Preferencias.EditCmdAbrImgParametros,
                          Preferencias.EditCmdAbrImgComando);
}

void ProcAbrirArquivoEditor(const QString& arquivo) {
  ProcAbrirArquivoComando(Preferencias.ComboBoxCmdEdtDadMetodo == MetodoComandoEspecifico, arquivo,
                          QString::fromUtf8(ComandoDadosPadrao), Preferencias.EditCmdEdtDadParametros,
                          Preferencias.EditCmdEdtDadComando);
}
