#pragma once
// The scripted card reader (leitor_smartcard.py) for one test: started with
// a card, changed while it runs (a card taken away or brought), and the
// commands it received read back, a login's key digits as "*".
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class LeitorRoteirizado {
 public:
  explicit LeitorRoteirizado(const QString& cartao) {
    processo_.start(QStringLiteral(DRAVELT_PYTHON_EXE),
                    {QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/support/leitor_smartcard.py"), cartao,
                     QStringLiteral("--registro"), Registro()});
    if (Linha()) terminal_ = QString::fromLocal8Bit(processo_.readLine()).trimmed();
  }
  ~LeitorRoteirizado() {
    processo_.closeWriteChannel();
    if (!processo_.waitForFinished(10000)) processo_.kill();
  }
  LeitorRoteirizado(const LeitorRoteirizado&) = delete;
  LeitorRoteirizado& operator=(const LeitorRoteirizado&) = delete;

  // The terminal end the port opens.
  QString Terminal() const { return terminal_; }
  // Replaces members of the card ({"id": null} takes it away) and waits
  // until the reader applied it.
  void Mudar(const QByteArray& json) {
    processo_.write(json + '\n');
    ASSERT_TRUE(Linha());
    EXPECT_EQ(processo_.readLine().trimmed(), QByteArray("ok"));
  }
  // The commands received so far, one a line.
  QStringList Comandos() const {
    QFile f(Registro());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  // Those that begin with the letter.
  QStringList Comandos(QChar letra) const {
    QStringList l;
    for (const QString& c : Comandos())
      if (c.startsWith(letra)) l << c;
    return l;
  }

 private:
  // A whole line of standard output is waiting.
  bool Linha() {
    while (!processo_.canReadLine())
      if (!processo_.waitForReadyRead(10000)) return false;
    return true;
  }
  QString Registro() const { return dir_.filePath(QStringLiteral("comandos.txt")); }
  QTemporaryDir dir_;
  QProcess processo_;
  QString terminal_;
};
