// The file DRAVELT_PDF names, as the real dravelt binary prints the shipped
// badge example into it (/C:IE2): only a regular file is ever replaced. A
// FIFO and a pipe (through a link to /dev/stdout) get the PDFs as they are
// written, a character device that refuses them (/dev/full) or a pipe with
// no reader ends the run with a box and 1, and a device stays a device, a symbolic link is followed to the
// file it names and stays a link, and a folder is refused. The PDFs that
// come out are read back with pdfinfo.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include "designer/support/ArquivosPrograma.h"
#include "designer/support/InstalacaoPrograma.h"
#include "platform/Cp1252.h"
#include "support/TestSupport.h"

namespace {

// The system's text for an error number, as the program's boxes say it.
QString Motivo(int erro) { return QString::fromLocal8Bit(std::strerror(erro)).toUpper(); }

// The pages of each PDF document in the bytes (documents one after the
// other, as a pipe gets them), by pdfinfo; -1 for one it cannot read.
QList<int> PaginasDocumentos(const QByteArray& bytes, const QString& pasta) {
  QList<int> paginas;
  qsizetype inicio = bytes.indexOf("%PDF-");
  for (int n = 0; inicio >= 0; ++n) {
    const qsizetype seguinte = bytes.indexOf("%PDF-", inicio + 1);
    const QString arquivo = pasta + QStringLiteral("/documento-%1.pdf").arg(n);
    if (!GravarArquivo(arquivo, bytes.mid(inicio, seguinte < 0 ? -1 : seguinte - inicio))) return {};
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {arquivo});
    int pagina = -1;
    if (pdfinfo.waitForFinished(60000) && pdfinfo.exitCode() == 0)
      for (const QString& linha : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n'))
        if (linha.startsWith(QLatin1String("Pages:"))) pagina = linha.mid(6).trimmed().toInt();
    paginas << pagina;
    QFile::remove(arquivo);
    inicio = seguinte;
  }
  return paginas;
}

class SaidaNomeada : public ::testing::Test {
 protected:
  void SetUp() override {
    exemplo_ = inst_.Pasta("Crachá");
    ASSERT_NO_FATAL_FAILURE(CopiarExemploCracha(exemplo_));
    ASSERT_TRUE(QDir().mkpath(Saidas()));
  }

  // The folder the outputs are made in, apart from everything else.
  QString Saidas(const QString& nome = {}) const { return inst_.Pasta("saidas") + (nome.isEmpty() ? "" : "/" + nome); }
  QString Projeto() const { return exemplo_ + "/Crachá.vqp"; }
  QString Companheiro() const { return exemplo_ + "/Crachá.ini"; }
  QString Controle() const { return exemplo_ + "/Crachá (Controle de Impressão).csv"; }
  // A job a page: the twelve badges, ten a sheet, are two PDFs.
  void UmTrabalhoPorPagina() { Acrescentar(Companheiro(), "Geral", "QuebraSpool=1\r\n"); }
  // Print control on, by the registration number.
  void ComControle() { Acrescentar(Projeto(), "Geral", "CtlImpExe=1\r\nCtlImpCpo=MATRICULA\r\n"); }

  // The run, started with its output where DRAVELT_PDF names it;
  // enquanto runs while it lasts. The exit code, -1 when it did not end.
  int Imprimir(const QString& pdf, const std::function<void(QProcess&)>& enquanto = {},
               const std::function<void(QProcess&)>& preparar = {}, QStringList extras = {}) {
    extras << QStringLiteral("DRAVELT_PDF=") + pdf;
    auto p = inst_.Iniciar({"/C:IE2", "/P:" + Projeto()}, 0, extras, preparar);
    for (int vezes = 0; !p->waitForFinished(20); ++vezes) {
      if (enquanto) enquanto(*p);
      if (vezes > 6000) {
        p->kill();
        p->waitForFinished();
        return -1;
      }
    }
    if (enquanto) enquanto(*p);
    return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
  }

  // The keys marked printed in the control file (its header left out).
  QStringList Marcas() const {
    QStringList linhas = DecodificarCp1252(LerArquivo(Controle())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!linhas.isEmpty()) linhas.removeFirst();
    return linhas;
  }

  // What the output folder holds, hidden names too.
  QStringList NaPasta() const {
    return QDir(Saidas()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }

  Instalacao inst_;
  QString exemplo_;
};

TEST_F(SaidaNomeada, FifoRecebeCadaTrabalhoComoEEContinuaFifo) {
  // Two jobs and print control on: each PDF goes into the FIFO as it is
  // written, one after the other, no file is made beside it, and the
  // records count as printed once their job went out.
  UmTrabalhoPorPagina();
  ComControle();
  const QString fifo = Saidas("fila.pdf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // The reader is there before the program opens the FIFO, and stays
  // between its jobs.
  const int leitor = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(leitor, 0);
  QByteArray lido;
  const auto ler = [&](QProcess&) {
    char bloco[65536];
    for (ssize_t n; (n = ::read(leitor, bloco, sizeof bloco)) > 0;) lido.append(bloco, n);
  };
  EXPECT_EQ(Imprimir(fifo, ler), 0) << inst_.Textos().join(" | ").toStdString();
  ::close(leitor);
  EXPECT_EQ(inst_.Erros(), QStringList{});
  EXPECT_EQ(PaginasDocumentos(lido, inst_.Pasta(".")), (QList<int>{1, 1})) << lido.size() << " bytes read";
  struct stat s {};
  ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &s), 0);
  EXPECT_TRUE(S_ISFIFO(s.st_mode));
  EXPECT_EQ(NaPasta(), QStringList{QStringLiteral("fila.pdf")});
  EXPECT_EQ(Marcas().size(), 12);
}

TEST_F(SaidaNomeada, LigacaoParaASaidaPadraoAlimentaOPipe) {
  // A link to /dev/stdout, the program's standard output a pipe into this
  // test: the PDF comes down the pipe, and the link stays a link.
  const QString ligacao = Saidas("saida.pdf");
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stdout"), ligacao));
  QByteArray saida;
  EXPECT_EQ(Imprimir(ligacao, [&](QProcess& p) { saida += p.readAllStandardOutput(); }), 0)
      << inst_.Textos().join(" | ").toStdString();
  EXPECT_EQ(inst_.Erros(), QStringList{});
  EXPECT_TRUE(saida.startsWith("%PDF-")) << saida.left(80).toStdString();
  EXPECT_EQ(PaginasDocumentos(saida, inst_.Pasta(".")), QList<int>{2});
  EXPECT_EQ(QFileInfo(ligacao).symLinkTarget(), QStringLiteral("/dev/stdout"));
  EXPECT_EQ(NaPasta(), QStringList{QStringLiteral("saida.pdf")});
}

TEST_F(SaidaNomeada, PipeSemLeitorFalhaComCaixaETerminaComUm) {
  // The reader of the pipe has gone before the PDF came: the job fails with
  // the system's reason in its box (the program is not killed by the
  // signal), nothing counts as printed, and the run ends with 1.
  ComControle();
  const QString ligacao = Saidas("saida.pdf");
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stdout"), ligacao));
  // The program's standard output is the writing end of a pipe whose
  // reading end no process holds.
  int extremos[2];
  ASSERT_EQ(::pipe2(extremos, O_CLOEXEC), 0);
  ::close(extremos[0]);
  const int escrita = extremos[1];
  const auto semLeitor = [escrita](QProcess& p) {
    p.setChildProcessModifier([escrita] {
      if (::dup2(escrita, STDOUT_FILENO) < 0) ::_exit(125);
    });
  };
  const int codigo = Imprimir(ligacao, {}, semLeitor);
  ::close(escrita);
  EXPECT_EQ(codigo, 1);
  const QStringList erros = inst_.Erros();
  ASSERT_EQ(erros.size(), 1) << inst_.Textos().join(" | ").toStdString();
  EXPECT_TRUE(erros[0].contains(Motivo(EPIPE))) << erros[0].toStdString();
  EXPECT_EQ(QFileInfo(ligacao).symLinkTarget(), QStringLiteral("/dev/stdout"));
  EXPECT_EQ(Marcas(), QStringList{});
}

TEST_F(SaidaNomeada, LigacaoESeguidaAteOArquivoQueNomeiaEContinuaLigacao) {
  // A link, relative, to a file of another folder: the first job replaces
  // that file (or makes it, when it is not there yet), the link stays as
  // it was, and the second job takes the next name after the link's.
  const struct {
    const char* caso;
    bool existe;
  } casos[] = {{"arquivo de uma execução anterior", true}, {"ligação para um arquivo ainda ausente", false}};
  UmTrabalhoPorPagina();
  for (const auto& c : casos) {
    QDir(Saidas()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(Saidas("alvos")));
    QFile::remove(inst_.Log());
    const QString alvo = Saidas("alvos/atual.pdf");
    if (c.existe) ASSERT_TRUE(GravarArquivo(alvo, "antigo"));
    const QString ligacao = Saidas("saida.pdf");
    ASSERT_EQ(::symlink("alvos/atual.pdf", QFile::encodeName(ligacao).constData()), 0);
    EXPECT_EQ(Imprimir(ligacao), 0) << c.caso << ": " << inst_.Textos().join(" | ").toStdString();
    EXPECT_EQ(inst_.Erros(), QStringList{}) << c.caso;
    EXPECT_TRUE(QFileInfo(ligacao).isSymLink()) << c.caso;
    char lido[64] = {};
    EXPECT_EQ(QByteArray(lido, int(::readlink(QFile::encodeName(ligacao).constData(), lido, sizeof lido - 1))),
              QByteArray("alvos/atual.pdf"))
        << c.caso;
    EXPECT_FALSE(QFileInfo(alvo).isSymLink()) << c.caso;
    EXPECT_EQ(PaginasDocumentos(LerArquivo(alvo), inst_.Pasta(".")), QList<int>{1}) << c.caso;
    EXPECT_EQ(QDir(Saidas("alvos")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("atual.pdf")})
        << c.caso;
    EXPECT_EQ(NaPasta(),
              (QStringList{QStringLiteral("alvos"), QStringLiteral("saida (2).pdf"), QStringLiteral("saida.pdf")}))
        << c.caso;
    EXPECT_FALSE(QFileInfo(Saidas("saida (2).pdf")).isSymLink()) << c.caso;
    EXPECT_EQ(PaginasDocumentos(LerArquivo(Saidas("saida (2).pdf")), inst_.Pasta(".")), QList<int>{1}) << c.caso;
  }
}

TEST_F(SaidaNomeada, PastaNaoESubstituidaEDizPorque) {
  // A folder under the name stays where it is, with what it holds; the
  // job says why it could not be written, and nothing counts as printed.
  ComControle();
  const QString pasta = Saidas("saida.pdf");
  ASSERT_TRUE(QDir().mkpath(pasta));
  ASSERT_TRUE(GravarArquivo(pasta + "/dentro.txt", "guardado"));
  EXPECT_EQ(Imprimir(pasta), 1);
  const QStringList erros = inst_.Erros();
  ASSERT_EQ(erros.size(), 1) << inst_.Textos().join(" | ").toStdString();
  EXPECT_TRUE(erros[0].contains(Motivo(EISDIR))) << erros[0].toStdString();
  EXPECT_TRUE(QFileInfo(pasta).isDir());
  EXPECT_EQ(LerArquivo(pasta + "/dentro.txt"), QByteArray("guardado"));
  EXPECT_EQ(NaPasta(), QStringList{QStringLiteral("saida.pdf")});
  EXPECT_EQ(Marcas(), QStringList{});
}

TEST_F(SaidaNomeada, DispositivoQueRecusaOsBytesDizPorqueETerminaComUm) {
  // /dev/full answers every write with ENOSPC. The program runs as an
  // ordinary user (the owner of its installation) even under the
  // superuser, who could replace the machine's device where a program
  // replaced what it finds under the name.
  struct stat antes {};
  if (::stat("/dev/full", &antes) != 0 || !S_ISCHR(antes.st_mode)) GTEST_SKIP() << "no /dev/full here";
  std::function<void(QProcess&)> preparar;
  QStringList extras;
  if (::geteuid() == 0) {
    constexpr uid_t Usuario = 65534;
    QDirIterator tudo(inst_.Pasta("."), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    ASSERT_EQ(::chown(QFile::encodeName(inst_.Pasta(".")).constData(), Usuario, Usuario), 0);
    while (tudo.hasNext()) ASSERT_EQ(::lchown(QFile::encodeName(tudo.next()).constData(), Usuario, Usuario), 0);
    preparar = [](QProcess& p) {
      p.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Usuario) != 0 || ::setuid(Usuario) != 0) ::_exit(125);
      });
    };
    extras << QStringLiteral("HOME=") + inst_.Pasta(".");
  }
  ComControle();
  EXPECT_EQ(Imprimir(QStringLiteral("/dev/full"), {}, preparar, extras), 1);
  const QStringList erros = inst_.Erros();
  ASSERT_EQ(erros.size(), 1) << inst_.Textos().join(" | ").toStdString();
  EXPECT_TRUE(erros[0].contains(QStringLiteral("/dev/full"))) << erros[0].toStdString();
  EXPECT_TRUE(erros[0].contains(Motivo(ENOSPC))) << erros[0].toStdString();
  struct stat depois {};
  ASSERT_EQ(::lstat("/dev/full", &depois), 0);
  EXPECT_TRUE(S_ISCHR(depois.st_mode));
  EXPECT_EQ(depois.st_rdev, antes.st_rdev);
  EXPECT_EQ(Marcas(), QStringList{});
}

}  // namespace
