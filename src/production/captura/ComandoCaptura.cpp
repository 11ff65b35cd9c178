// The capture methods that run a program and load what it wrote: the
// field's command (a camera program, a converter) and the photo program
// Fenwisp.
//
// The command's program and parameters are split into words first and each
// word is expanded on its own, then "%1" becomes the result file: no field
// value can add an argument or reach a shell.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "engine/ambiente/ExecutarPrograma.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/comum/Arquivos.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "production/banco/StatusDados.h"
#include "production/captura/CarregarCaptura.h"
#include "production/captura/MetodosCaptura.h"

namespace {

constexpr int MostrarNormal = 1;

// A bare program name is looked up on the PATH, as a shell would.
QString LocalizarPrograma(const QString& programa) {
  if (programa.contains(u'/')) return programa;
  const QString achado = QStandardPaths::findExecutable(programa);
  return achado.isEmpty() ? programa : achado;
}

// The window to close once the result exists: key "JANELA" of the section
// named after the program's file (upper-cased) in "programa.ini".
QString TituloJanela(const QString& programa) {
  const IniFile ini(FuncJuntarCaminho(FuncPastaPrograma(), QStringLiteral("programa.ini")));
  return ini.ReadString(FuncMaiusculas(QFileInfo(programa).fileName()), QStringLiteral("JANELA"), QString());
}

}  // namespace

bool FuncCapturarComando(TPropriedadesCampo& campo, QImage& imagem) {
  const QStringList palavras = QProcess::splitCommand(campo.Imagem.Comando);
  if (palavras.isEmpty()) {
    ProcAviso(QStringLiteral("COMANDO NÃO INFORMADO !\r\r") + campo.Nome);
    return false;
  }
  ProcStatusDados(QStringLiteral("Capturando"));
  const QString resultado = campo.Imagem.Arquivo;
  if (!resultado.isEmpty()) QFile::remove(resultado);
  const QString programa = LocalizarPrograma(FuncAparar(FuncExpandirConteudo(palavras.first())));
  QStringList argumentos;
  for (const QString& p : palavras.mid(1) + QProcess::splitCommand(campo.Imagem.Parametros))
    argumentos << FuncExpandirConteudo(p).replace(QStringLiteral("%1"), resultado);
  // The capture's own box says the program did not run, and names it.
  if (!FuncExecutarPrograma(programa, argumentos, TituloJanela(programa), MostrarNormal, resultado, nullptr, false)) {
    ProcErro(FuncMaiusculas(QStringLiteral("FALHA COMANDO !\r\r") + FuncCaminhoMensagem(programa)));
    return false;
  }
  return FuncCarregarCaptura(resultado, campo.Nome, imagem);
}

// Fenwisp is given the task work folder, where it writes "fenwisp.bmp", so
// instances of Dravelt in other task slots never share one photo.
bool FuncCapturarFenwisp(TPropriedadesCampo& campo, QImage& imagem) {
  ProcStatusDados(QStringLiteral("Capturando"));
  const QString pasta = FuncPastaTarefa();
  const QString foto = FuncJuntarCaminho(pasta, QStringLiteral("fenwisp.bmp"));
  // An old photo must never pass for this capture, even when the program
  // fails before its window clears it.
  QFile::remove(foto);
  if (!FuncExecutarPrograma(FuncJuntarCaminho(FuncPastaPrograma(), QStringLiteral("fenwisp")), {pasta}, QString(),
                            MostrarNormal, QString(), nullptr, false)) {
    ProcErro(QStringLiteral("FALHA FENWISP !"));
    return false;
  }
  return FuncCarregarCaptura(foto, campo.Nome, imagem);
}
