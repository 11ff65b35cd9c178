#pragma once
// A runnable copy of the real dravelt binary for one test: its own program
// folder with the catalogues and placeholder pictures beside it, its own
// runtime folder for the task slots, a log of every message box
// (DRAVELT_MENSAGENS) and the "PDF" printer's output in "saida.pdf".

#include <functional>
#include <memory>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TestSupport.h"

class Instalacao {
 public:
  Instalacao() {
    programas_ = dir_.filePath("Dravelt/Programas");
    QDir().mkpath(programas_);
    QDir().mkpath(dir_.filePath("runtime"));
    QFile::setPermissions(dir_.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const char* pasta : {"Funcoes", "Impressoras", "Modelos", "ESTRUTURAS DE DADOS"})
      QDir().mkpath(dir_.filePath(QString("Dravelt/") + pasta));
    const QDir funcoes(QStringLiteral(DRAVELT_TREE_DIR "/Funcoes"));
    for (const QString& f : funcoes.entryList(QDir::Files)) QFile::copy(funcoes.filePath(f), dir_.filePath("Dravelt/Funcoes/" + f));
    QFile::copy(QStringLiteral(DRAVELT_TREE_DIR "/Programas/dravelt"), Programa());
    // The placeholder pictures, the standard sizes and the user guide that
    // the program keeps beside itself, and the example picture of the
    // examples folder.
    const QDir programas(QStringLiteral(DRAVELT_TREE_DIR "/Programas"));
    for (const QString& f : programas.entryList({QStringLiteral("VQ_*.BMP"), QStringLiteral("tamanhos.ini"),
                                                 QStringLiteral("*.html")}, QDir::Files))
      QFile::copy(programas.filePath(f), programas_ + "/" + f);
    QDir().mkpath(dir_.filePath("Dravelt/Exemplos"));
    const QDir exemplos(QStringLiteral(DRAVELT_TREE_DIR "/Exemplos"));
    for (const QString& f : exemplos.entryList(QDir::Files))
      QFile::copy(exemplos.filePath(f), dir_.filePath("Dravelt/Exemplos/" + f));
  }

  // Run in the started program's own process just before it executes (a
  // resource limit, say); only async-signal-safe calls belong there.
  std::function<void()> AntesDeExecutar;

  QString Programa() const { return programas_ + "/dravelt"; }
  QString Pasta(const QString& relativo) const { return dir_.filePath(relativo); }
  QString Runtime() const { return dir_.filePath("runtime"); }
  QString Log(int n = 0) const { return dir_.filePath(QString("mensagens%1.txt").arg(n)); }
  QString Ini(int n) const { return programas_ + QString("/dravelt[%1].ini").arg(n); }
  QString PastaTarefa(int n) const { return Runtime() + QString("/DRAVELT[%1]").arg(n); }

  // preparar sets the process up further before it starts (its working
  // folder, its limits).
  std::unique_ptr<QProcess> Iniciar(const QStringList& args, int log = 0, const QStringList& extras = {},
                                    const std::function<void(QProcess&)>& preparar = {}) const {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", Runtime());
    env.insert("DRAVELT_MENSAGENS", Log(log));
    env.insert("DRAVELT_PDF", dir_.filePath("saida.pdf"));
    env.remove("DRAVELT_SEM_PDF");
    env.remove("DRAVELT_RESPOSTAS");
    for (const QString& e : extras) env.insert(e.section('=', 0, 0), e.section('=', 1));
    p->setProcessEnvironment(env);
    if (AntesDeExecutar) p->setChildProcessModifier(AntesDeExecutar);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (preparar) preparar(*p);
    p->start(Programa(), args);
    p->waitForStarted();
    return p;
  }

  // Runs to the end and returns the exit code (-1 when it did not end
  // within a minute: a sanitized program on a loaded machine has taken over
  // half of that).
  int Rodar(const QStringList& args, const QStringList& extras = {}) const {
    auto p = Iniciar(args, 0, extras);
    if (!p->waitForFinished(60000)) {
      p->kill();
      p->waitForFinished();
      return -1;
    }
    return p->exitCode();
  }

  // One field of every record of the log ("texto", "título", "resposta" ...).
  QStringList Campos(const QString& campo, int log = 0) const {
    const QString prefixo = campo + ": ";
    QStringList valores;
    for (const QString& linha : QString::fromUtf8(LerArquivo(Log(log))).split('\n'))
      if (linha.startsWith(prefixo)) valores << linha.mid(prefixo.size());
    return valores;
  }
  QStringList Textos(int log = 0) const { return Campos("texto", log); }
  // The texts of the log's error boxes (titled "Erro").
  QStringList Erros(int log = 0) const {
    QStringList erros;
    const QStringList titulos = Campos("título", log), textos = Campos("texto", log);
    for (qsizetype i = 0; i < titulos.size() && i < textos.size(); ++i)
      if (titulos[i] == QLatin1String("Erro")) erros << textos[i];
    return erros;
  }

 private:
  QTemporaryDir dir_;
  QString programas_;
};
