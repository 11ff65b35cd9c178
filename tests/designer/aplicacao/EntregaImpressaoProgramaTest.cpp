// What a print run counts as printed is what came out, seen with the real
// dravelt binary in its print mode (/C:IE2, and /C:IE1 through the print
// dialogs) on copies of the shipped badge example: a full disk (a file-size
// limit, with SIGXFSZ ignored, as a full file system answers) under the PDF
// and under the print-control journal, a SIGKILL in the middle of a
// 10,000-record run with print control and an SQLite write-back (its journal
// merged by the next run), a relative DRAVELT_PDF, a folder with no unnamed
// files and one its user may write but not read, and the paper of the "PDF"
// printer's pages, read back with pdfinfo.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <grp.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "designer/support/ArquivosPrograma.h"
#include "designer/support/InstalacaoPrograma.h"
#include "platform/GravacaoNoLugar.h"
#include "platform/IniFile.h"
#include "platform/Cp1252.h"
#include "production/controle/DiarioControle.h"
#include "production/controle/GravacaoControle.h"
#include "designer/support/ProjetoCartoesBanco.h"
#include "support/TestSupport.h"

namespace {

const QString Controle = QStringLiteral("Crachá (Controle de Impressão).csv");

// The system's text for an error number, as the program (same locale) says it.
QString Motivo(int erro) { return QString::fromLocal8Bit(std::strerror(erro)).toUpper(); }

// A child that can write no file beyond the limit, and gets EFBIG instead of
// being killed by SIGXFSZ.
std::function<void(QProcess&)> LimiteArquivos(rlim_t bytes) {
  return [bytes](QProcess& p) {
    p.setChildProcessModifier([bytes] {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limite{bytes, bytes};
      ::setrlimit(RLIMIT_FSIZE, &limite);
    });
  };
}

QString Saida(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) {
    ADD_FAILURE() << programa.toStdString() << " " << argumentos.join(' ').toStdString();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Each page's size in PDF points, as pdfinfo gives them (rounded).
QList<QSize> TamanhosPaginas(const QString& pdf) {
  QList<QSize> tamanhos;
  if (!QFileInfo::exists(pdf)) return tamanhos;
  static const QRegularExpression linha(QStringLiteral("^Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"),
                                        QRegularExpression::MultilineOption);
  for (const QRegularExpressionMatch& m : linha.globalMatch(Saida("pdfinfo", {"-f", "1", "-l", "9999", pdf})))
    tamanhos << QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble()));
  return tamanhos;
}

// The text lines of a Windows-1252 file, without their line ends.
QStringList Linhas(const QString& arquivo) {
  return DecodificarCp1252(LerArquivo(arquivo)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void Trocar(const QString& arquivo, const QByteArray& antes, const QByteArray& depois) {
  QByteArray dados = LerArquivo(arquivo);
  ASSERT_TRUE(dados.contains(antes)) << antes.constData();
  ASSERT_TRUE(GravarArquivo(arquivo, dados.replace(antes, depois)));
}

// The sections and keys that Python's configparser, strict (two sections or
// keys of one name are an error), reads in an INI file, one "[section]" or
// "key=value" a line; empty when it refuses the file.
QString LidoPorConfigParser(const QString& arquivo) {
  static const char* const script =
      "import configparser, sys\n"
      "c = configparser.ConfigParser(strict=True, interpolation=None, delimiters=('=',))\n"
      "c.optionxform = str\n"
      "c.read_string(open(sys.argv[1], 'rb').read().decode('latin-1'))\n"
      "for s in c.sections():\n"
      "    print('[' + s + ']')\n"
      "    for k, v in c.items(s, raw=True):\n"
      "        print(k + '=' + v)\n";
  QProcess python;
  python.start(QStringLiteral(DRAVELT_PYTHON_EXE), {QStringLiteral("-c"), QString::fromLatin1(script), arquivo});
  if (!python.waitForFinished(60000) || python.exitCode() != 0) {
    ADD_FAILURE() << arquivo.toStdString() << ": " << python.readAllStandardError().right(400).toStdString();
    return {};
  }
  return QString::fromLatin1(python.readAllStandardOutput());
}

class EntregaImpressao : public ::testing::Test {
 protected:
  void SetUp() override { CopiarExemplo(); }

  // A fresh copy of the shipped example, in place of what a case left.
  void CopiarExemplo() {
    exemplo_ = inst_.Pasta("Crachá");
    CopiarExemploCracha(exemplo_);
  }

  QString Projeto() const { return exemplo_ + "/Crachá.vqp"; }
  QString Companheiro() const { return exemplo_ + "/Crachá.ini"; }
  QString Pdf(const QString& nome = QStringLiteral("saida.pdf")) const { return inst_.Pasta(nome); }

  // Print control on, by the registration number.
  void ComControle() { Acrescentar(Projeto(), "Geral", "CtlImpExe=1\r\nCtlImpCpo=MATRICULA\r\n"); }

  // A project counter "Serie" stepped by one after every document, from 100
  // in the companion file (folded back past limite, when given), printed on
  // each badge as "SERIE <value>".
  void ComSerie(std::optional<qint64> limite = std::nullopt) {
    IniFile projeto(Projeto());
    projeto.WriteInteger("Geral", "VarPrjFinal", 1);
    projeto.WriteString("VarPrj1", "Nome", "Serie");
    projeto.WriteInteger("VarPrj1", "TipoClasse", 1);
    projeto.WriteInteger("VarPrj1", "PrcsIncremento", 3);  // after every document
    projeto.WriteInteger("VarPrj1", "ConteudoIncremento", 1);
    if (limite) projeto.WriteInt64("VarPrj1", "ConteudoLimite", *limite);
    projeto.WriteString("Lado1Componente2", "Texto", "SERIE =Serie=");
    ASSERT_TRUE(projeto.UpdateFile());
    IniFile companheiro(Companheiro());
    companheiro.WriteString("VarPrj1", "ConteudoAtual", "100");
    ASSERT_TRUE(companheiro.UpdateFile());
  }

  // The exit code of a run to its end; -1 when it did not end.
  int Imprimir(const QString& modo = QStringLiteral("/C:IE2"), const std::function<void(QProcess&)>& preparar = {},
               const QStringList& extras = {}) {
    auto p = inst_.Iniciar({modo, "/P:" + Projeto()}, 0, extras, preparar);
    if (!p->waitForFinished(120000)) {
      p->kill();
      p->waitForFinished();
      return -1;
    }
    return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
  }

  // The superuser writes into any folder: where a folder must take no new
  // file the program runs as an ordinary user instead, the owner of its
  // installation (nothing changes for an ordinary user).
  void ComoUsuarioComum(std::function<void(QProcess&)>& preparar, QStringList& extras) {
    if (::geteuid() != 0) return;
    constexpr uid_t Usuario = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(inst_.Pasta(".")).constData(), Usuario, Usuario), 0);
    QDirIterator tudo(inst_.Pasta("."), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (tudo.hasNext()) ASSERT_EQ(::lchown(QFile::encodeName(tudo.next()).constData(), Usuario, Usuario), 0);
    preparar = [](QProcess& p) {
      p.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Usuario) != 0 || ::setuid(Usuario) != 0) ::_exit(125);
      });
    };
    extras << QStringLiteral("HOME=") + inst_.Pasta(".");
  }

  // The files of the output folder whose name holds "saida", hidden ones too.
  QStringList Saidas() const {
    return QDir(inst_.Pasta(".")).entryList({QStringLiteral("*saida*")}, QDir::Files | QDir::Hidden, QDir::Name);
  }

  // The keys marked printed in the control file (its header left out).
  QStringList Marcas(const QString& arquivo) const {
    QStringList linhas = Linhas(arquivo);
    if (!linhas.isEmpty()) linhas.removeFirst();
    return linhas;
  }

  // The companion's last printed record.
  QString UltimoImpresso() const {
    for (const QString& l : Linhas(Companheiro()))
      if (l.startsWith(QLatin1String("UltRegImp="))) return l.mid(10);
    return {};
  }

  Instalacao inst_;
  QString exemplo_;
};

TEST_F(EntregaImpressao, DiscoCheioSobOPdfDizOMotivoNadaContaComoImpressoESaiComErro) {
  ComControle();
  // A serial number stepped at every document, from 100.
  Acrescentar(Projeto(), "Geral", "VarPrjFinal=1\r\n");
  ASSERT_TRUE(GravarArquivo(Projeto(),
                            LerArquivo(Projeto()) + "[VarPrj1]\r\nNome=Serie\r\nTipoClasse=1\r\nPrcsIncremento=3\r\n"));
  ASSERT_TRUE(GravarArquivo(Companheiro(), LerArquivo(Companheiro()) + "[VarPrj1]\r\nConteudoAtual=100\r\n"));
  EXPECT_EQ(Imprimir(QStringLiteral("/C:IE2"), LimiteArquivos(16 * 1024)), 1);
  const QStringList erros = inst_.Erros();
  ASSERT_EQ(erros.size(), 1) << inst_.Textos().join(" | ").toStdString();
  EXPECT_TRUE(erros[0].startsWith(QStringLiteral("FALHA"))) << erros[0].toStdString();
  EXPECT_TRUE(erros[0].contains(Motivo(EFBIG))) << erros[0].toStdString();
  // No PDF under the asked name, and no partial one anywhere.
  EXPECT_EQ(Saidas(), QStringList{});
  EXPECT_EQ(Marcas(exemplo_ + "/" + Controle), QStringList{}) << "no record marked printed";
  EXPECT_EQ(UltimoImpresso(), QString()) << "no last printed record";
  // Nor did its documents step the serial number or count pages: the next
  // run starts from what came out.
  const QStringList companheiro = Linhas(Companheiro());
  EXPECT_TRUE(companheiro.contains(QStringLiteral("ConteudoAtual=100"))) << companheiro.join(" | ").toStdString();
  EXPECT_FALSE(companheiro.contains(QStringLiteral("Imprimir.PaginasImps=2"))) << companheiro.join(" | ").toStdString();
  EXPECT_FALSE(companheiro.contains(QStringLiteral("Imprimir.PaginasImps=1"))) << companheiro.join(" | ").toStdString();
}

TEST_F(EntregaImpressao, DiscoCheioSobOControleDizUmaVezComOMotivoEPara) {
  // A job per page (ten badges each). A run that died before its end left
  // a large journal, so neither its merge into the file nor the next job's
  // block fits under the limit, while a job's PDF does.
  ComControle();
  Acrescentar(Companheiro(), "Geral", "QuebraSpool=1\r\n");
  const QString controle = exemplo_ + "/" + Controle;
  const QString diario = FuncCaminhoDiarioControle(controle);
  ASSERT_TRUE(GravarArquivo(controle, "MATRICULA\r\n"));
  QByteArray blocos;
  for (int i = 1; i <= 60000; ++i) blocos += QByteArray::number(90000000 + i) + "\n\n";
  ASSERT_TRUE(GravarArquivo(diario, blocos));
  EXPECT_EQ(Imprimir(QStringLiteral("/C:IE2"), LimiteArquivos(blocos.size() - 1000)), 1);
  const QStringList erros = inst_.Erros();
  ASSERT_EQ(erros.size(), 1) << erros.join(" | ").toStdString();
  EXPECT_TRUE(erros[0].startsWith(QStringLiteral("FALHA AO TERMINAR IMPRESSÃO !"))) << erros[0].toStdString();
  EXPECT_TRUE(erros[0].contains(QStringLiteral("CONTROLE DE IMPRESSÃO -> FALHOU GRAVAR !")))
      << erros[0].toStdString();
  EXPECT_TRUE(erros[0].contains(Motivo(EFBIG))) << erros[0].toStdString();
  // The first job's keys could not be journaled before its delivery, so it
  // was not delivered: nothing came out that nothing records, and the run
  // stopped there. The file and the journal are as they were.
  EXPECT_EQ(Saidas(), QStringList{});
  EXPECT_EQ(LerArquivo(controle), QByteArray("MATRICULA\r\n"));
  EXPECT_EQ(LerArquivo(diario), blocos);
}

TEST_F(EntregaImpressao, PastaSomenteLeituraComControleGravavelGravaNoLugar) {
  ComControle();
  const QString controle = exemplo_ + "/" + Controle;
  ASSERT_TRUE(GravarArquivo(controle, "MATRICULA\r\n"));
  std::function<void(QProcess&)> preparar;
  QStringList extras;
  ComoUsuarioComum(preparar, extras);
  ASSERT_EQ(::chmod(QFile::encodeName(exemplo_).constData(), 0555), 0);
  EXPECT_EQ(Imprimir(QStringLiteral("/C:IE2"), preparar, extras), 0);
  ::chmod(QFile::encodeName(exemplo_).constData(), 0755);
  for (const QString& erro : inst_.Erros())
    EXPECT_FALSE(erro.contains(QStringLiteral("CONTROLE"))) << erro.toStdString();
  EXPECT_EQ(Marcas(controle).size(), 12);
  EXPECT_EQ(QDir(exemplo_).entryList({QStringLiteral(".controle*")}, QDir::Files | QDir::Hidden), QStringList{});
  // The companion file is updated in place too: the last printed record and
  // the pages printed are kept for the next run.
  EXPECT_FALSE(UltimoImpresso().isEmpty());
  EXPECT_TRUE(Linhas(Companheiro()).contains(QStringLiteral("Imprimir.PaginasImps=2")))
      << Linhas(Companheiro()).join(" | ").toStdString();
}

TEST_F(EntregaImpressao, PastaQueSoSeEscreveRecebeOPdfEDizSoQuandoPodeNaoEstarNoDisco) {
  // A drop box: its user may write into the folder, not read it, so it
  // cannot be opened for its sync. The PDF is delivered all the same, the
  // file system synced in place of the folder, and its records count as
  // printed; only when that sync fails too does a box say that the file
  // may not be on the disk yet.
  const struct {
    const char* caso;
    const char* falhar;  // DRAVELT_TESTE_FALHAR
    bool aviso;
  } casos[] = {{"sincronizada", "", false}, {"sincronização falhou", "syncfs", true}};
  for (const auto& c : casos) {
    CopiarExemplo();
    QFile::remove(inst_.Log());
    ComControle();
    const QString controle = exemplo_ + "/" + Controle;
    ASSERT_TRUE(GravarArquivo(controle, "MATRICULA\r\n"));
    const QString caixa = inst_.Pasta("caixa");
    QDir(caixa).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(caixa));
    std::function<void(QProcess&)> preparar;
    QStringList extras{QStringLiteral("DRAVELT_PDF=") + caixa + "/saida.pdf",
                       QStringLiteral("DRAVELT_TESTE_FALHAR=") + QString::fromUtf8(c.falhar)};
    ComoUsuarioComum(preparar, extras);
    ASSERT_EQ(::chmod(QFile::encodeName(caixa).constData(), 0333), 0);
    const int codigo = Imprimir(QStringLiteral("/C:IE2"), preparar, extras);
    ::chmod(QFile::encodeName(caixa).constData(), 0755);
    // Delivered, but with a box of its own when it may not be durable.
    EXPECT_EQ(codigo, c.aviso ? 2 : 0) << c.caso << ": " << inst_.Textos().join(" | ").toStdString();
    EXPECT_EQ(inst_.Erros(), QStringList{}) << c.caso;
    EXPECT_EQ(TamanhosPaginas(caixa + "/saida.pdf").size(), 2) << c.caso;
    EXPECT_EQ(QDir(caixa).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("saida.pdf")}) << c.caso;
    EXPECT_EQ(Marcas(controle).size(), 12) << c.caso;
    QStringList avisos;
    const QStringList titulos = inst_.Campos("título"), textos = inst_.Campos("texto");
    for (qsizetype i = 0; i < titulos.size() && i < textos.size(); ++i)
      if (titulos[i] == QLatin1String("Aviso")) avisos << textos[i];
    if (c.aviso) {
      ASSERT_EQ(avisos.size(), 1) << c.caso << ": " << inst_.Textos().join(" | ").toStdString();
      EXPECT_TRUE(avisos[0].contains(caixa + "/saida.pdf")) << avisos[0].toStdString();
      EXPECT_TRUE(avisos[0].contains(QStringLiteral("PODE AINDA NÃO ESTAR NO DISCO"))) << avisos[0].toStdString();
      EXPECT_TRUE(avisos[0].contains(Motivo(EIO))) << avisos[0].toStdString();
    } else {
      EXPECT_EQ(avisos, QStringList{}) << c.caso;
    }
  }
}

TEST_F(EntregaImpressao, CompanheiroRegravadoNoLugarMortoEmCadaPassoLeTextoInteiro) {
  // A folder that takes no new file: the companion file is rewritten in
  // place at the run's end, its old text 3,001 bytes longer than the new one.
  // A kill at either step of the rewrite leaves the new text whole for the
  // next load, which counts on from it and leaves the file clean.
  // The printer's calibration is there already, so the save at the run's
  // end is its only write.
  auto preparar = [this](std::function<void(QProcess&)>& modificar, QStringList& extras) {
    CopiarExemplo();
    Acrescentar(Companheiro(), "Geral", "UltRegImp=" + QByteArray(3001 - 11, 'x') + "\r\n");
    ASSERT_TRUE(GravarArquivo(
        Companheiro(),
        LerArquivo(Companheiro()) + "[PDF]\r\nCbrFreEsq=0\r\nCbrFreTop=0\r\nCbrVerEsq=0\r\nCbrVerTop=0\r\n"));
    ComoUsuarioComum(modificar, extras);
    ASSERT_EQ(::chmod(QFile::encodeName(exemplo_).constData(), 0555), 0);
  };
  auto imprimir = [this](const std::function<void(QProcess&)>& modificar, const QStringList& extras) {
    auto p = inst_.Iniciar({"/C:IE2", "/P:" + Projeto()}, 0, extras, modificar);
    EXPECT_TRUE(p->waitForFinished(120000));
    return p;
  };
  std::function<void(QProcess&)> modificar;
  QStringList extras;
  preparar(modificar, extras);
  ASSERT_EQ(imprimir(modificar, extras)->exitCode(), 0);
  const QByteArray novo = LerArquivo(Companheiro());
  ::chmod(QFile::encodeName(exemplo_).constData(), 0755);
  ASSERT_TRUE(Linhas(Companheiro()).contains(QStringLiteral("Imprimir.PaginasImps=2"))) << novo.constData();

  for (const char* passo : {"no-lugar-anotado", "no-lugar-gravado"}) {
    SCOPED_TRACE(passo);
    preparar(modificar, extras);
    const QByteArray antes = LerArquivo(Companheiro());
    auto morta = imprimir(modificar, extras + QStringList{QStringLiteral("DRAVELT_TESTE_PARAR_EM=") + passo});
    ASSERT_EQ(morta->exitStatus(), QProcess::CrashExit) << "killed at the step";
    const QByteArray cortado = LerArquivo(Companheiro());
    EXPECT_NE(cortado, novo) << "the rewrite was cut short";
    EXPECT_EQ(IniFile::FromBytes(FuncTextoGravadoNoLugar(cortado)).ToBytes(), novo);
    // A strict reader of its own takes the file, and sees the old text until
    // the new one went over the start.
    const QString comum = inst_.Pasta("comum.ini");
    ASSERT_TRUE(GravarArquivo(comum, std::string_view(passo) == "no-lugar-anotado" ? antes : novo));
    const QString lidoAntes = LidoPorConfigParser(comum), lido = LidoPorConfigParser(Companheiro());
    ASSERT_FALSE(lidoAntes.isEmpty());
    EXPECT_EQ(lido, lidoAntes);
    // The next run's load writes the file as its text, before it gets to
    // its save (killed as its first document is written).
    auto seguinte = imprimir(modificar, extras + QStringList{QStringLiteral("DRAVELT_TESTE_PARAR_EM=pdf-gravado")});
    ASSERT_EQ(seguinte->exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(LerArquivo(Companheiro()), novo) << "rewritten by the load";
    EXPECT_EQ(imprimir(modificar, extras)->exitCode(), 0);
    ::chmod(QFile::encodeName(exemplo_).constData(), 0755);
    const QByteArray depois = LerArquivo(Companheiro());
    EXPECT_TRUE(Linhas(Companheiro()).contains(QStringLiteral("Imprimir.PaginasImps=4"))) << depois.constData();
    EXPECT_EQ(IniFile::FromBytes(depois).ToBytes(), depois) << "nothing of the rewrite left";
    EXPECT_FALSE(depois.contains("xxxxxxxx"));
  }
}

TEST_F(EntregaImpressao, InstanciasLadoALadoSomamPaginasEContadores) {
  // One project printed by several instances at once, a serial number
  // stepped at every document: each saves the pages and steps it counted
  // added to what the others saved before it. A first run alone tells how
  // much one run counts.
  Acrescentar(Projeto(), "Geral", "VarPrjFinal=1\r\n");
  ASSERT_TRUE(GravarArquivo(Projeto(),
                            LerArquivo(Projeto()) + "[VarPrj1]\r\nNome=Serie\r\nTipoClasse=1\r\nPrcsIncremento=3\r\n"));
  ASSERT_TRUE(GravarArquivo(Companheiro(), LerArquivo(Companheiro()) + "[VarPrj1]\r\nConteudoAtual=100\r\n"));
  auto contadores = [this] {
    const IniFile ini(Companheiro());
    return std::pair(ini.ReadInt64("Geral", "Imprimir.PaginasImps", -1), ini.ReadInt64("VarPrj1", "ConteudoAtual", -1));
  };
  ASSERT_EQ(Imprimir(), 0);
  const auto [paginas, serie] = contadores();
  ASSERT_EQ(paginas, 2);
  ASSERT_GT(serie, 100);
  const qint64 passos = serie - 100;

  constexpr int Instancias = 6;
  std::vector<std::unique_ptr<QProcess>> instancias;
  for (int n = 1; n <= Instancias; ++n)
    instancias.push_back(inst_.Iniciar({"/C:IE2", "/P:" + Projeto(), QStringLiteral("/T:%1").arg(n)}, n,
                                       {QStringLiteral("DRAVELT_PDF=") + Pdf(QStringLiteral("saida%1.pdf").arg(n))}));
  for (int n = 1; n <= Instancias; ++n) {
    ASSERT_TRUE(instancias[n - 1]->waitForFinished(180000)) << n;
    EXPECT_EQ(instancias[n - 1]->exitCode(), 0) << n << ": " << inst_.Textos(n).join(" | ").toStdString();
  }
  EXPECT_EQ(contadores(), std::pair(paginas * (1 + Instancias), 100 + passos * (1 + Instancias)));
}

TEST_F(EntregaImpressao, InstanciasAoMesmoTempoNuncaImprimemOMesmoNumeroDeSerie) {
  // Four instances print one project at once, 200 badges each, a serial
  // number stepped at every badge and printed on it, from 100: every serial
  // is on one badge, and the companion file ends after the largest printed.
  // One instance whose job cannot come out (its PDF's folder is missing)
  // leaves at most its own range unprinted, a gap of 200 where another
  // instance took values after it, none where it was the last.
  constexpr int Instancias = 4, Pessoas = 200;
  const struct {
    const char* caso;
    int falha;  // the instance whose job fails; 0 none
  } casos[] = {{"all delivered", 0}, {"the second one's job fails", 2}};
  for (const auto& c : casos) {
    CopiarExemplo();
    QByteArray dados = "NOME,CARGO,MATRICULA,FOTO\r\n";
    for (int n = 1; n <= Pessoas; ++n)
      dados += QStringLiteral("Pessoa %1,Cargo,%2,foto1.jpg\r\n").arg(n).arg(20000000 + n).toUtf8();
    ASSERT_TRUE(GravarArquivo(exemplo_ + "/funcionarios.txt", dados));
    ASSERT_NO_FATAL_FAILURE(ComSerie());
    auto pdf = [&](int n) {
      return n == c.falha ? Pdf(QStringLiteral("falta/saida.pdf"))
                          : Pdf(QStringLiteral("saida%1-%2.pdf").arg(n).arg(c.falha));
    };
    std::vector<std::unique_ptr<QProcess>> instancias;
    for (int n = 1; n <= Instancias; ++n)
      instancias.push_back(inst_.Iniciar({"/C:IE2", "/P:" + Projeto(), QStringLiteral("/T:%1").arg(n)}, n,
                                         {QStringLiteral("DRAVELT_PDF=") + pdf(n)}));
    QMap<qint64, int> vezes;  // serial -> badges that show it
    static const QRegularExpression serie(QStringLiteral("SERIE (\\d+)"));
    for (int n = 1; n <= Instancias; ++n) {
      ASSERT_TRUE(instancias[n - 1]->waitForFinished(300000)) << c.caso << ": " << n;
      EXPECT_EQ(instancias[n - 1]->exitCode(), n == c.falha ? 1 : 0)
          << c.caso << ": " << n << ": " << inst_.Textos(n).join(" | ").toStdString();
      if (n == c.falha) {
        EXPECT_FALSE(QFileInfo::exists(pdf(n))) << c.caso;
        continue;
      }
      const QString texto = Saida("pdftotext", {"-enc", "UTF-8", pdf(n), "-"});
      int deste = 0;
      for (const QRegularExpressionMatch& m : serie.globalMatch(texto)) {
        ++vezes[m.captured(1).toLongLong()];
        ++deste;
      }
      EXPECT_EQ(deste, Pessoas) << c.caso << ": " << n;
    }
    ASSERT_FALSE(vezes.isEmpty()) << c.caso;
    QStringList repetidos;  // "serial xbadges"
    for (auto i = vezes.cbegin(); i != vezes.cend(); ++i)
      if (i.value() != 1) repetidos << QStringLiteral("%1 x%2").arg(i.key()).arg(i.value());
    EXPECT_EQ(repetidos.size(), 0) << c.caso << ": " << repetidos.mid(0, 10).join(", ").toStdString();
    const int entregues = (c.falha ? Instancias - 1 : Instancias) * Pessoas;
    EXPECT_EQ(vezes.size(), entregues) << c.caso;
    // What was never printed between 100 and the largest serial: nothing,
    // or the failed instance's range, in one piece.
    QList<qint64> faltam;
    for (qint64 v = 100; v < vezes.lastKey(); ++v)
      if (!vezes.contains(v)) faltam << v;
    if (c.falha == 0 || !faltam.isEmpty()) {
      EXPECT_EQ(faltam.size(), c.falha ? Pessoas : 0) << c.caso;
      if (!faltam.isEmpty()) EXPECT_EQ(faltam.last() - faltam.first() + 1, faltam.size()) << c.caso;
    }
    EXPECT_EQ(IniFile(Companheiro()).ReadInt64("VarPrj1", "ConteudoAtual", -1), vezes.lastKey() + 1) << c.caso;
  }
}

TEST_F(EntregaImpressao, ContadoresQueNaoSeReservamImprimemUmaInstanciaPorVez) {
  // A run that steps counters holds the project file while it prints: shared
  // by the runs that reserve their values in the companion file, alone by a
  // run whose counters cannot be reserved (a limit folds the value back).
  // Another instance's run that holds it the other way (the test's lock
  // here) makes this one print nothing, say why and end with 1.
  const struct {
    const char* caso;
    qint64 limite;
    int trava;
  } casos[] = {
      {"counter with a limit while another run reserves", 1000, LOCK_SH},
      {"reserved counter while another run steps alone", 0, LOCK_EX},
  };
  for (const auto& c : casos) {
    CopiarExemplo();
    ASSERT_NO_FATAL_FAILURE(ComSerie(c.limite));
    const QString pdf = Pdf(QStringLiteral("recusado.pdf"));
    QFile::remove(pdf);
    const int fd = ::open(QFile::encodeName(Projeto()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, c.trava | LOCK_NB), 0);
    EXPECT_EQ(Imprimir(QStringLiteral("/C:IE2"), {}, {QStringLiteral("DRAVELT_PDF=") + pdf}), 1) << c.caso;
    ::close(fd);
    EXPECT_FALSE(QFileInfo::exists(pdf)) << c.caso;
    const QStringList erros = inst_.Erros();
    EXPECT_TRUE(std::any_of(erros.cbegin(), erros.cend(),
                            [](const QString& e) {
                              return e.startsWith(
                                  QStringLiteral("VARIÁVEIS DO PROJETO EM USO POR OUTRA TAREFA ! (SERIE)"));
                            }))
        << c.caso << ": " << erros.join(" | ").toStdString();
    EXPECT_EQ(IniFile(Companheiro()).ReadInt64("VarPrj1", "ConteudoAtual", -1), 100) << c.caso;
    // Once the other run is gone, it prints.
    EXPECT_EQ(Imprimir(QStringLiteral("/C:IE2"), {}, {QStringLiteral("DRAVELT_PDF=") + pdf}), 0) << c.caso;
    EXPECT_TRUE(QFileInfo::exists(pdf)) << c.caso;
    EXPECT_EQ(IniFile(Companheiro()).ReadInt64("VarPrj1", "ConteudoAtual", -1), 112) << c.caso;
  }
}

TEST_F(EntregaImpressao, DraveltPdfRelativoEDaPastaOndeOProgramaComecou) {
  const QString inicio = inst_.Pasta("inicio");
  ASSERT_TRUE(QDir().mkpath(inicio + "/pdfs"));
  const struct {
    const char* pdf;
    int codigo;
    bool impresso;
  } casos[] = {
      {"pdfs/lote.pdf", 0, true},
      {"falta/lote.pdf", 1, false},  // a folder that does not exist there
  };
  for (const auto& c : casos) {
    QFile::remove(inst_.Log());
    ComControle();
    const int codigo = Imprimir(
        QStringLiteral("/C:IE2"), [&](QProcess& p) { p.setWorkingDirectory(inicio); },
        {QStringLiteral("DRAVELT_PDF=") + QString::fromUtf8(c.pdf)});
    EXPECT_EQ(codigo, c.codigo) << c.pdf;
    const QString pdf = inicio + "/" + QString::fromUtf8(c.pdf);
    EXPECT_EQ(TamanhosPaginas(pdf).size(), c.impresso ? 2 : 0) << c.pdf;
    EXPECT_FALSE(QFileInfo::exists(exemplo_ + "/" + QString::fromUtf8(c.pdf))) << "never in the project's folder";
    EXPECT_EQ(Marcas(exemplo_ + "/" + Controle).size(), c.impresso ? 12 : 0) << c.pdf;
    EXPECT_EQ(UltimoImpresso().isEmpty(), !c.impresso) << c.pdf;
    if (!c.impresso) {
      ASSERT_EQ(inst_.Erros().size(), 1) << c.pdf;
      // The path as it is: on this system another case is another file.
      EXPECT_TRUE(inst_.Erros()[0].contains(QString::fromUtf8(c.pdf))) << inst_.Erros()[0].toStdString();
      EXPECT_TRUE(inst_.Erros()[0].contains(Motivo(ENOENT))) << inst_.Erros()[0].toStdString();
    }
    CopiarExemplo();
  }
}

TEST_F(EntregaImpressao, PaginasDoPdfTemOPapelDoProjetoNaOrientacaoDoLado) {
  // The example made a card project: one badge of 86 x 54 mm per page (the
  // A4 sheet of the example itself gives A4 pages, ImpressaoProgramaTest).
  const QSize cartao(244, 153);
  const struct {
    const char* caso;
    bool dialogo;  // /C:IE1 through the print dialog and the printer's print dialog
    bool virado;   // the front turned (Orientacao 1): landscape on the printer
    QSize pagina;
  } casos[] = {
      {"cartão em /C:IE2", false, false, cartao},
      {"cartão virado, pelo diálogo", true, true, cartao.transposed()},
  };
  for (const auto& c : casos) {
    CopiarExemplo();
    Trocar(Projeto(), "EstiloProjetoForma=0", "EstiloProjetoForma=1");
    Trocar(Projeto(), "Papel.TamanhoPerfil.X=85000", "Papel.TamanhoPerfil.X=86000");
    if (c.virado) Acrescentar(Projeto(), "Lado1", "Orientacao=1\r\n");
    if (c.dialogo) {
      // Every record selected as the dialog opens, and the printer's own
      // print dialog after it.
      Acrescentar(Projeto(), "Geral", "Imprimir.MoverDispImp=1\r\n");
      Acrescentar(Companheiro(), "Geral", "Imprimir.ExibirOpcImpAposImp=1\r\n");
    }
    QFile::remove(inst_.Log());
    for (const QString& s : Saidas()) QFile::remove(inst_.Pasta(s));
    EXPECT_EQ(Imprimir(c.dialogo ? QStringLiteral("/C:IE1") : QStringLiteral("/C:IE2")), 0) << c.caso;
    if (c.dialogo) {
      EXPECT_TRUE(inst_.Campos("título").contains(QStringLiteral("Imprimir"))) << "the printer's print dialog was shown";
    }
    // The job's file is the one DRAVELT_PDF names, whichever way it went.
    EXPECT_EQ(Saidas(), QStringList{QStringLiteral("saida.pdf")}) << c.caso;
    EXPECT_EQ(TamanhosPaginas(Pdf()), QList<QSize>(12, c.pagina)) << c.caso;
  }
}

// A SQLite database of n people and a card project over it, one card a
// page, its print-control file begun: many pages per spool job make each job.
void CriarProjetoBanco(const QString& pasta, int pessoas, int paginasPorTrabalho) {
  ProcCriarProjetoCartoesBanco(pasta, {.pessoas = pessoas, .paginasPorTrabalho = paginasPorTrabalho, .digitosNome = 5});
  ASSERT_TRUE(GravarArquivo(pasta + "/cartoes (Controle de Impressão).csv", "ID\r\n"));
}

TEST_F(EntregaImpressao, SigkillNoMeioDeUmaExecucaoLongaDeixaSoOQueFoiEntregue) {
  const QString pasta = inst_.Pasta("banco");
  ASSERT_TRUE(QDir().mkpath(pasta));
  CriarProjetoBanco(pasta, 10000, 100);
  const QString controle = pasta + "/cartoes (Controle de Impressão).csv";
  const QString diario = FuncCaminhoDiarioControle(controle);
  const int inotify = ::inotify_init1(IN_CLOEXEC);
  ASSERT_GE(inotify, 0);
  ASSERT_GE(::inotify_add_watch(inotify, QFile::encodeName(pasta).constData(), IN_CLOSE_WRITE), 0);

  // Killed once the second job has been delivered and recorded (its marks
  // journaled last), while the third is being drawn.
  auto p = inst_.Iniciar({"/C:IE2", "/P:" + pasta + "/cartoes.vqp"});
  // Each job writes its journal three times: its keys and write-backs
  // before its PDF is delivered, with the PDF's identity; that its
  // write-backs were committed; and its keys as its marks.
  const bool vistas = EsperarEventos(inotify, QFile::encodeName(QFileInfo(diario).fileName()), 6);
  ::kill(pid_t(p->processId()), SIGKILL);
  p->waitForFinished();
  ::close(inotify);
  ASSERT_TRUE(vistas);

  // What came out: the whole files under their names, nothing else. The
  // kill is sent once the second job is recorded; on a loaded machine the
  // run may deliver a third one (or more) before it lands.
  QStringList saidas = QDir(inst_.Pasta(".")).entryList({QStringLiteral("*saida*")}, QDir::Files);
  const int trabalhos = int(saidas.size());
  ASSERT_GE(trabalhos, 2) << saidas.join(", ").toStdString();
  QStringList nomes{QStringLiteral("saida.pdf")};
  for (int i = 2; i <= trabalhos; ++i) nomes << QStringLiteral("saida (%1).pdf").arg(i);
  std::sort(saidas.begin(), saidas.end());
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(saidas, nomes);
  const QString ultima = QStringLiteral("saida (%1).pdf").arg(trabalhos);
  QSet<QString> impressos, daUltima;
  for (const QString& s : saidas) {
    EXPECT_EQ(TamanhosPaginas(inst_.Pasta(s)).size(), 100) << s.toStdString();
    static const QRegularExpression nome(QStringLiteral("Pessoa (\\d{5})"));
    for (const QRegularExpressionMatch& m : nome.globalMatch(Saida("pdftotext", {inst_.Pasta(s), "-"}))) {
      impressos.insert(QString::number(m.captured(1).toInt()));
      if (s == ultima) daUltima.insert(QString::number(m.captured(1).toInt()));
    }
  }
  EXPECT_EQ(impressos.size(), 100 * trabalhos);

  // Marked printed and written back: exactly those records. The run never
  // merged its journal: the file is whole as it was, and whoever reads it
  // reads the journal's keys too.
  EXPECT_EQ(LerArquivo(controle), QByteArray("ID\r\n"));
  QStringList marcas;
  QString erro;
  ASSERT_TRUE(FuncLerArquivoControle(controle, marcas, erro)) << erro.toStdString();
  ASSERT_FALSE(marcas.isEmpty());
  EXPECT_EQ(marcas.takeFirst(), QStringLiteral("ID"));
  EXPECT_EQ(QSet<QString>(marcas.cbegin(), marcas.cend()), impressos);
  QSet<QString> atualizados;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "entrega_ler");
    db.setDatabaseName(pasta + "/pessoas.db");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("SELECT id, impresso FROM pessoas WHERE impresso <> 0"));
    while (q.next()) {
      EXPECT_EQ(q.value(1).toInt(), 1) << q.value(0).toString().toStdString();
      atualizados.insert(q.value(0).toString());
    }
  }
  QSqlDatabase::removeDatabase("entrega_ler");
  // A kill that landed after a later job's delivery and before its commit
  // leaves that job's write-backs owed: told at the next start, as a kill
  // at each step of a job's end shows.
  if (atualizados != impressos) {
    EXPECT_GT(trabalhos, 2);
    EXPECT_EQ(atualizados, impressos - daUltima);
    return;
  }

  // The next run opens the file and merges the journal into it. Only one
  // person printed already is left, so it is short and adds no key.
  ASSERT_FALSE(impressos.isEmpty());
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "entrega_esvaziar");
    db.setDatabaseName(pasta + "/pessoas.db");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("DELETE FROM pessoas WHERE id <> " + *impressos.cbegin()));
  }
  QSqlDatabase::removeDatabase("entrega_esvaziar");
  auto seguinte = inst_.Iniciar({"/C:IE2", "/P:" + pasta + "/cartoes.vqp"});
  ASSERT_TRUE(seguinte->waitForFinished(120000));
  QStringList esperadas(impressos.cbegin(), impressos.cend());
  std::sort(esperadas.begin(), esperadas.end());
  esperadas.prepend(QStringLiteral("ID"));
  EXPECT_EQ(Linhas(controle), esperadas);
  EXPECT_FALSE(QFileInfo::exists(diario));
}

// The badges ("Pessoa 00042" gives "42") of each PDF of a folder.
QMap<QString, QStringList> CrachasPorPdf(const QString& pasta) {
  QMap<QString, QStringList> crachas;
  static const QRegularExpression nome(QStringLiteral("Pessoa (\\d{5})"));
  for (const QString& s : QDir(pasta).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
    QStringList deste;
    for (const QRegularExpressionMatch& m : nome.globalMatch(Saida("pdftotext", {pasta + "/" + s, "-"})))
      deste << QString::number(m.captured(1).toInt());
    crachas.insert(s, deste);
  }
  return crachas;
}

// The write-back count of every row of the people's database.
QMap<QString, int> Atualizacoes(const QString& banco) {
  QMap<QString, int> contagem;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "entrega_contar");
    db.setDatabaseName(banco);
    if (!db.open()) return contagem;
    QSqlQuery q(db);
    q.exec("SELECT id, impresso FROM pessoas");
    while (q.next()) contagem.insert(q.value(0).toString(), q.value(1).toInt());
  }
  QSqlDatabase::removeDatabase("entrega_contar");
  return contagem;
}

// The keys marked printed, as a load reads them (the file and its journal).
QSet<QString> MarcasLidas(const QString& controle) {
  QStringList marcas;
  QString erro;
  EXPECT_TRUE(FuncLerArquivoControle(controle, marcas, erro)) << erro.toStdString();
  marcas.removeAll(QStringLiteral("ID"));
  return QSet<QString>(marcas.cbegin(), marcas.cend());
}

TEST_F(EntregaImpressao, DuasInstanciasAoMesmoTempoGuardamCadaPdf) {
  // Two instances print the same project at once, a job every two cards:
  // each asks the same free names as its jobs start, and neither may
  // replace the other's file when it delivers. Into the user's documents
  // folder, and into one DRAVELT_PDF, whose own name replaces only the file
  // an earlier run left there.
  const struct {
    const char* caso;
    bool fixo;
  } casos[] = {{"pasta de documentos", false}, {"DRAVELT_PDF das duas", true}};
  constexpr int Pessoas = 60;
  for (const auto& c : casos) {
    const QString pasta = inst_.Pasta(QStringLiteral("banco-%1").arg(c.fixo));
    ASSERT_TRUE(QDir().mkpath(pasta));
    CriarProjetoBanco(pasta, Pessoas, 2);
    const QString casa = pasta + "/casa";
    const QString documentos = c.fixo ? pasta + "/pdfs" : casa + "/Documents";
    ASSERT_TRUE(QDir().mkpath(casa + "/config"));
    ASSERT_TRUE(QDir().mkpath(pasta + "/pdfs"));
    if (c.fixo) ASSERT_TRUE(GravarArquivo(documentos + "/lote.pdf", "of an earlier run"));
    const QStringList ambiente = {QStringLiteral("DRAVELT_PDF=") + (c.fixo ? documentos + "/lote.pdf" : QString()),
                                  QStringLiteral("HOME=") + casa,
                                  QStringLiteral("XDG_CONFIG_HOME=") + casa + "/config"};
    const QStringList argumentos = {"/C:IE2", "/P:" + pasta + "/cartoes.vqp"};
    auto primeira = inst_.Iniciar(argumentos, 1, ambiente);
    auto segunda = inst_.Iniciar(argumentos, 2, ambiente);
    ASSERT_TRUE(primeira->waitForFinished(180000)) << c.caso;
    ASSERT_TRUE(segunda->waitForFinished(180000)) << c.caso;
    EXPECT_EQ(primeira->exitCode(), 0) << c.caso;
    EXPECT_EQ(segunda->exitCode(), 0) << c.caso;

    // Every job's file is kept: both instances printed every record.
    const QMap<QString, QStringList> crachas = CrachasPorPdf(documentos);
    EXPECT_EQ(crachas.size(), 2 * Pessoas / 2) << c.caso;
    QMap<QString, int> vezes;
    for (const QStringList& deste : crachas) {
      EXPECT_EQ(deste.size(), 2) << c.caso;
      for (const QString& cracha : deste) ++vezes[cracha];
    }
    EXPECT_EQ(vezes.size(), Pessoas) << c.caso;
    // Marked: exactly the badges in the files; written back once for each
    // file that holds the badge.
    EXPECT_EQ(MarcasLidas(pasta + "/cartoes (Controle de Impressão).csv"),
              QSet<QString>(vezes.keyBegin(), vezes.keyEnd()))
        << c.caso;
    const QMap<QString, int> atualizadas = Atualizacoes(pasta + "/pessoas.db");
    EXPECT_EQ(atualizadas.size(), Pessoas) << c.caso;
    for (auto i = atualizadas.cbegin(); i != atualizadas.cend(); ++i)
      EXPECT_EQ(i.value(), vezes.value(i.key())) << c.caso << ": row " << i.key().toStdString();
    // Nothing hidden is left beside them.
    EXPECT_EQ(QDir(documentos).entryList(QDir::Files | QDir::Hidden).size(), crachas.size()) << c.caso;
  }
}

TEST_F(EntregaImpressao, SigkillEmCadaPassoDoFimDeUmTrabalhoDeixaAsMarcasDosPdfs) {
  // Six people, a job every two cards, into the documents folder. The run is
  // killed at one step of its first job's end: whatever came out is marked
  // printed as a load reads the list, and nothing else is. The write-backs
  // of a job killed after its delivery and before they were committed are
  // owed: its PDF counts, its rows stay 0, and the next run, which merges
  // the journal, hands them to the file of pending write-backs beside the
  // control file, says so in one box naming the records and the commands,
  // and ends with 1, as every run does until the file is gone.
  const struct {
    const char* passo;
    bool entregue;  // the first job's PDF is there after the kill
    bool escrito;   // and its rows were written back
  } passos[] = {
      {"pdf-gravado", false, false}, {"diario-anotado", false, false}, {"pdf-nomeado", true, false},
      {"pdf-entregue", true, false}, {"sql-executado", true, true},    {"marcas-anotadas", true, true},
  };
  constexpr int Pessoas = 6;
  for (const auto& c : passos) {
    const QString pasta = inst_.Pasta(QStringLiteral("banco-%1").arg(QString::fromUtf8(c.passo)));
    ASSERT_TRUE(QDir().mkpath(pasta));
    CriarProjetoBanco(pasta, Pessoas, 2);
    const QString controle = pasta + "/cartoes (Controle de Impressão).csv";
    const QString casa = pasta + "/casa";
    const QString documentos = casa + "/Documents";
    ASSERT_TRUE(QDir().mkpath(casa + "/config"));
    const QStringList ambiente = {QStringLiteral("DRAVELT_PDF="), QStringLiteral("HOME=") + casa,
                                  QStringLiteral("XDG_CONFIG_HOME=") + casa + "/config"};
    const QStringList argumentos = {"/C:IE2", "/P:" + pasta + "/cartoes.vqp"};
    for (int log = 1; log <= 4; ++log) QFile::remove(inst_.Log(log));

    auto morta =
        inst_.Iniciar(argumentos, 1, ambiente + QStringList{QStringLiteral("DRAVELT_TESTE_PARAR_EM=") + c.passo});
    ASSERT_TRUE(morta->waitForFinished(120000)) << c.passo;
    ASSERT_EQ(morta->exitStatus(), QProcess::CrashExit) << c.passo << ": killed at the step";
    const QMap<QString, QStringList> primeiros = CrachasPorPdf(documentos);
    EXPECT_EQ(primeiros.size(), c.entregue ? 1 : 0) << c.passo;
    EXPECT_EQ(QDir(documentos).entryList(QDir::Files | QDir::Hidden).size(), primeiros.size())
        << c.passo << ": nothing half written left";
    QSet<QString> entregues;
    for (const QStringList& deste : primeiros) entregues.unite(QSet<QString>(deste.cbegin(), deste.cend()));
    EXPECT_EQ(entregues.size(), c.entregue ? 2 : 0) << c.passo;
    EXPECT_EQ(MarcasLidas(controle), entregues) << c.passo;
    const QMap<QString, int> atualizadas = Atualizacoes(pasta + "/pessoas.db");
    for (auto i = atualizadas.cbegin(); i != atualizadas.cend(); ++i)
      EXPECT_EQ(i.value(), entregues.contains(i.key()) && c.escrito ? 1 : 0)
          << c.passo << ": row " << i.key().toStdString();

    // The next run's load merges what the first left: the file itself then
    // holds the badges of every PDF, and the journal nothing that counts
    // (a job block whose PDF never came stays a while, then goes).
    const bool pendente = c.entregue && !c.escrito;
    const QString pendentes = pasta + "/cartoes (Atualizações Pendentes).sql";
    auto seguinte = inst_.Iniciar(argumentos, 2, ambiente);
    ASSERT_TRUE(seguinte->waitForFinished(120000)) << c.passo;
    EXPECT_EQ(seguinte->exitCode(), pendente ? 1 : 0) << c.passo;
    EXPECT_EQ(QFileInfo::exists(pendentes), pendente) << c.passo;
    QStringList avisos;
    for (const QString& t : inst_.Textos(2))
      if (t.startsWith(QStringLiteral("ATUALIZAÇÕES SQL PENDENTES !"))) avisos << t;
    ASSERT_EQ(avisos.size(), pendente ? 1 : 0) << c.passo << ": " << inst_.Textos(2).join(" | ").toStdString();
    if (pendente) {
      // Each record of the delivered job and its command, with the values
      // the job wrote in; run as they stand they give each row its one count.
      const QString texto = QString::fromUtf8(LerArquivo(pendentes));
      EXPECT_TRUE(avisos[0].contains(QStringLiteral("%1 REGISTRO(S)").arg(entregues.size())))
          << avisos[0].toStdString();
      EXPECT_TRUE(avisos[0].contains(pendentes)) << avisos[0].toStdString();
      for (const QString& id : entregues) {
        const QString comando = QStringLiteral("UPDATE pessoas SET impresso = impresso + 1 WHERE id = '%1'").arg(id);
        EXPECT_TRUE(texto.contains(comando + ";")) << c.passo << ": " << texto.toStdString();
        EXPECT_TRUE(avisos[0].contains(comando.toUpper())) << avisos[0].toStdString();
      }
      EXPECT_EQ(texto.count(QStringLiteral("\n-- Registro: ")), entregues.size()) << texto.toStdString();
      const QMap<QString, int> antes = Atualizacoes(pasta + "/pessoas.db");
      {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "entrega_pendentes");
        db.setDatabaseName(pasta + "/pessoas.db");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& linha : texto.split('\n'))
          if (linha.startsWith(QLatin1String("UPDATE "))) EXPECT_TRUE(q.exec(linha)) << linha.toStdString();
      }
      QSqlDatabase::removeDatabase("entrega_pendentes");
      const QMap<QString, int> depois = Atualizacoes(pasta + "/pessoas.db");
      for (auto i = depois.cbegin(); i != depois.cend(); ++i)
        EXPECT_EQ(i.value(), antes.value(i.key()) + (entregues.contains(i.key()) ? 1 : 0))
            << c.passo << ": row " << i.key().toStdString();
      // Seen only once the file is gone: a run before still ends with 1
      // and says so again; renamed, the next one ends with 0.
      auto vista = inst_.Iniciar(argumentos, 3, ambiente);
      ASSERT_TRUE(vista->waitForFinished(120000)) << c.passo;
      EXPECT_EQ(vista->exitCode(), 1) << c.passo;
      EXPECT_TRUE(inst_.Textos(3).join(" | ").contains(QStringLiteral("ATUALIZAÇÕES SQL PENDENTES !"))) << c.passo;
      ASSERT_TRUE(QFile::rename(pendentes, pasta + "/conferidas.sql"));
      auto conferida = inst_.Iniciar(argumentos, 4, ambiente);
      ASSERT_TRUE(conferida->waitForFinished(120000)) << c.passo;
      EXPECT_EQ(conferida->exitCode(), 0) << c.passo;
      EXPECT_FALSE(inst_.Textos(4).join(" | ").contains(QStringLiteral("PENDENTES"))) << c.passo;
    }
    QSet<QString> todos;
    for (const QStringList& deste : CrachasPorPdf(documentos)) todos.unite(QSet<QString>(deste.cbegin(), deste.cend()));
    EXPECT_EQ(todos.size(), Pessoas) << c.passo;
    QStringList linhas = Linhas(controle);
    linhas.removeAll(QStringLiteral("ID"));
    EXPECT_EQ(QSet<QString>(linhas.cbegin(), linhas.cend()), todos) << c.passo;
    EXPECT_EQ(MarcasLidas(controle), todos) << c.passo;
    EXPECT_EQ(QFileInfo::exists(FuncCaminhoDiarioControle(controle)), QByteArray(c.passo) == "diario-anotado")
        << c.passo;
  }
}

TEST_F(EntregaImpressao, ChavesQueSoDiferemNaCaixaSaoUmRegistroNoControle) {
  // Two pairs of records whose keys differ only in case (a key keeps its
  // letters as written): each pair is one record printed, whichever case
  // came first, so the control file holds each key once, in one case, after
  // one run and after another.
  ComControle();
  const QString dados = exemplo_ + "/funcionarios.txt";
  ASSERT_TRUE(GravarArquivo(dados, LerArquivo(dados) + "Bia Bento,Analista,B0442,foto1.jpg\n"
                                                       "Bia Bastos,Analista,b0442,foto2.jpg\n"
                                                       "Ugo Uchoa,Analista,u 75,foto3.jpg\n"
                                                       "Ugo Ulisses,Analista,U 75,foto4.jpg\n"));
  const QString controle = exemplo_ + "/" + Controle;
  for (int vez = 1; vez <= 2; ++vez) {
    EXPECT_EQ(Imprimir(), 0) << vez;
    const QStringList marcas = Marcas(controle);
    QStringList semCaixa;
    for (const QString& m : marcas) semCaixa << m.toUpper();
    semCaixa.removeDuplicates();
    EXPECT_EQ(marcas.size(), 14) << vez << ": " << marcas.join(" | ").toStdString();
    EXPECT_EQ(semCaixa.size(), marcas.size()) << vez << ": " << marcas.join(" | ").toStdString();
    EXPECT_TRUE(semCaixa.contains(QStringLiteral("B0442")) && semCaixa.contains(QStringLiteral("U 75")))
        << marcas.join(" | ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(FuncCaminhoDiarioControle(controle))) << vez;
  }
}

TEST_F(EntregaImpressao, SemArquivosSemNomeSoOPdfComNomeContaEOOcultoSaiNaCarga) {
  // A documents folder on a file system with no unnamed files (a vfat
  // stick, an SMB share): each job's PDF is written under a hidden name
  // until it is whole. Killed before its PDF took its name, the run leaves
  // that hidden name; killed after, the PDF. Only a PDF under its name
  // counts as printed: the next run prints the records of a job that never
  // came out, and removes the hidden name that job left, at its load when
  // the job had journaled its keys, else (a while later) as its own PDF
  // starts. The next run then marks what it printed.
  const struct {
    const char* passo;
    bool entregue;    // the first job's PDF is there after the kill
    bool envelhecer;  // the hidden name left is an hour old when the next run starts
  } passos[] = {{"pdf-gravado", false, true}, {"diario-anotado", false, false}, {"pdf-nomeado", true, false}};
  constexpr int Pessoas = 6;
  for (const auto& c : passos) {
    const QString pasta = inst_.Pasta(QStringLiteral("oculto-%1").arg(QString::fromUtf8(c.passo)));
    ASSERT_TRUE(QDir().mkpath(pasta));
    CriarProjetoBanco(pasta, Pessoas, 2);
    const QString controle = pasta + "/cartoes (Controle de Impressão).csv";
    const QString casa = pasta + "/casa";
    const QString documentos = casa + "/Documents";
    ASSERT_TRUE(QDir().mkpath(casa + "/config"));
    const QStringList ambiente = {QStringLiteral("DRAVELT_PDF="), QStringLiteral("HOME=") + casa,
                                  QStringLiteral("XDG_CONFIG_HOME=") + casa + "/config",
                                  QStringLiteral("DRAVELT_TESTE_FALHAR=o_tmpfile")};
    const QStringList argumentos = {"/C:IE2", "/P:" + pasta + "/cartoes.vqp"};
    const auto ocultos = [&] { return QDir(documentos).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden); };

    auto morta =
        inst_.Iniciar(argumentos, 1, ambiente + QStringList{QStringLiteral("DRAVELT_TESTE_PARAR_EM=") + c.passo});
    ASSERT_TRUE(morta->waitForFinished(120000)) << c.passo;
    ASSERT_EQ(morta->exitStatus(), QProcess::CrashExit) << c.passo << ": killed at the step";
    const QMap<QString, QStringList> primeiros = CrachasPorPdf(documentos);
    EXPECT_EQ(primeiros.size(), c.entregue ? 1 : 0) << c.passo;
    EXPECT_EQ(ocultos().size(), c.entregue ? 0 : 1) << c.passo << ": " << ocultos().join(' ').toStdString();
    // Marked printed, as a load reads the list: the badges of the PDFs
    // under their names, not those of one under its hidden name (held
    // meanwhile, as a job still writing it would, so this look leaves it).
    QSet<QString> entregues;
    for (const QStringList& deste : primeiros) entregues.unite(QSet<QString>(deste.cbegin(), deste.cend()));
    QList<int> travas;
    for (const QString& oculto : ocultos()) {
      travas << ::open(QFile::encodeName(documentos + "/" + oculto).constData(), O_RDONLY | O_CLOEXEC);
      EXPECT_EQ(::flock(travas.last(), LOCK_SH), 0) << c.passo;
    }
    EXPECT_EQ(MarcasLidas(controle), entregues) << c.passo;
    for (const int trava : travas) ::close(trava);
    if (c.envelhecer) {
      const timespec horaAtras[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
      for (const QString& oculto : ocultos())
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(documentos + "/" + oculto).constData(), horaAtras, 0), 0);
    }

    auto seguinte = inst_.Iniciar(argumentos, 2, ambiente);
    ASSERT_TRUE(seguinte->waitForFinished(120000)) << c.passo;
    // A job whose PDF took its name before the kill owes its write-backs:
    // the next run says so and ends with 1.
    EXPECT_EQ(seguinte->exitCode(), c.entregue ? 1 : 0) << c.passo;
    EXPECT_EQ(QFileInfo::exists(pasta + "/cartoes (Atualizações Pendentes).sql"), c.entregue) << c.passo;
    QSet<QString> todos;
    for (const QStringList& deste : CrachasPorPdf(documentos)) todos.unite(QSet<QString>(deste.cbegin(), deste.cend()));
    EXPECT_EQ(todos.size(), Pessoas) << c.passo << ": every record came out in a PDF";
    QStringList linhas = Linhas(controle);
    linhas.removeAll(QStringLiteral("ID"));
    EXPECT_EQ(QSet<QString>(linhas.cbegin(), linhas.cend()), todos) << c.passo;
    EXPECT_EQ(ocultos(), QStringList{}) << c.passo;
  }
}

TEST_F(EntregaImpressao, ControleOuDiarioQueEUmPipeERecusadoSemPrenderOPrograma) {
  // A named pipe opened for reading waits for a writer: the program must
  // neither wait nor print on it, and tells which file it refused.
  const QString controle = exemplo_ + "/" + Controle;
  const struct {
    const char* caso;
    QString pipe;
  } casos[] = {
      {"arquivo de controle", controle},
      {"diário", FuncCaminhoDiarioControle(controle)},
  };
  for (const auto& c : casos) {
    CopiarExemplo();
    QFile::remove(inst_.Log());
    ComControle();
    if (c.pipe != controle) ASSERT_TRUE(GravarArquivo(controle, "MATRICULA\r\n"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(c.pipe).constData(), 0600), 0) << c.caso;
    EXPECT_EQ(Imprimir(), 1) << c.caso;
    const QStringList erros = inst_.Erros();
    ASSERT_EQ(erros.size(), 1) << c.caso << ": " << inst_.Textos().join(" | ").toStdString();
    EXPECT_EQ(erros[0],
              QStringLiteral("CONTROLE DE IMPRESSÃO -> FALHOU ABRIR !\\r\\r%1\\r\\rERRO: %2NÃO É UM ARQUIVO COMUM")
                  .arg(controle, c.pipe == controle ? QString() : c.pipe + ": "))
        << c.caso;
    EXPECT_EQ(Saidas(), QStringList{}) << c.caso << ": nothing printed";
    EXPECT_FALSE(QFileInfo::exists(inst_.PastaTarefa(1))) << c.caso;
  }
}

TEST_F(EntregaImpressao, SigtermTerminaOProgramaPresoNumaEspera) {
  // Another holder keeps the control file locked: the run waits for the
  // lock in a call that a restarted signal never leaves. SIGTERM ends it
  // all the same, its task slot released.
  ComControle();
  const QString controle = exemplo_ + "/" + Controle;
  ASSERT_TRUE(GravarArquivo(controle, "MATRICULA\r\n"));
  const int trava = ::open(QFile::encodeName(controle).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(trava, 0);
  ASSERT_EQ(::flock(trava, LOCK_EX), 0);
  auto p = inst_.Iniciar({"/C:IE2", "/P:" + Projeto()});
  // Waiting for the lock, in the kernel.
  const QString wchan = QStringLiteral("/proc/%1/wchan").arg(p->processId());
  QElapsedTimer espera;
  espera.start();
  while (!LerArquivo(wchan).contains("lock") && espera.elapsed() < 30000 && p->state() == QProcess::Running)
    QThread::msleep(20);
  EXPECT_TRUE(LerArquivo(wchan).contains("lock")) << LerArquivo(wchan).constData();
  ::kill(pid_t(p->processId()), SIGTERM);
  const bool terminou = p->waitForFinished(15000);
  ::close(trava);
  if (!terminou) {
    p->kill();
    p->waitForFinished();
  }
  ASSERT_TRUE(terminou) << "SIGTERM did not end the program";
  EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p->exitCode(), 1);
  EXPECT_FALSE(QFileInfo::exists(inst_.PastaTarefa(1)));
  EXPECT_EQ(Saidas(), QStringList{});
}

TEST_F(EntregaImpressao, CompanheiroComBlocoForjadoOuMilharesDeIniciosLeOQueTem) {
  // Lines after the companion's text that no rewrite leaves whole: a block
  // of an empty text with the empty text's digest (in both forms of the
  // block's last line), and 40,000 lines that open a block. The run reads
  // the text before them, counts on from it and leaves the file clean.
  const QByteArray vazio = "da39a3ee5e6b4b0d3255bfef95601890afd80709";
  QByteArray inicios;
  for (int i = 0; i < 40000; ++i) inicios += ";<<gravacao-no-lugar>>\r\n";
  const struct {
    const char* caso;
    QByteArray depois;
  } casos[] = {
      {"block of an empty text", ";<<gravacao-no-lugar>>\r\n\r\n;<<gravacao-no-lugar 0 " + vazio + ">>\r\n"},
      {"the same, commented", ";<<gravacao-no-lugar>>\r\n;<<gravacao-no-lugar 0 0 " + vazio + ">>\r\n"},
      {"40,000 lines that open a block", inicios},
  };
  for (const auto& c : casos) {
    CopiarExemplo();
    Acrescentar(Companheiro(), "Geral", "Imprimir.PaginasImps=7\r\n");
    ASSERT_TRUE(GravarArquivo(Companheiro(), LerArquivo(Companheiro()) + c.depois));
    EXPECT_EQ(Imprimir(), 0) << c.caso << ": " << inst_.Textos().join(" | ").toStdString();
    const QStringList linhas = Linhas(Companheiro());
    EXPECT_TRUE(linhas.contains(QStringLiteral("Imprimir.PaginasImps=9")))
        << c.caso << ": " << linhas.join(" | ").toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Conexao.Arquivo=[PP]/funcionarios.txt"))) << c.caso;
    EXPECT_FALSE(LerArquivo(Companheiro()).contains("gravacao-no-lugar")) << c.caso;
  }
}

TEST_F(EntregaImpressao, CompanheiroQueLeriaVazioNaoEGravadoPorCima) {
  // A line that opens a block before the companion's text: its text reads
  // as nothing, while its lines hold the data file and the counters. The
  // run says it could not read the file and writes nothing over it.
  Acrescentar(Companheiro(), "Geral", "Imprimir.PaginasImps=7\r\n");
  const QByteArray forjado = ";<<gravacao-no-lugar>>\r\n" + LerArquivo(Companheiro());
  ASSERT_TRUE(GravarArquivo(Companheiro(), forjado));
  EXPECT_NE(Imprimir(), 0);
  EXPECT_EQ(LerArquivo(Companheiro()), forjado);
  const QStringList erros = inst_.Erros();
  ASSERT_FALSE(erros.isEmpty()) << inst_.Textos().join(" | ").toStdString();
  EXPECT_TRUE(erros[0].contains(QStringLiteral("FALHA AO LER ARQUIVO"))) << erros[0].toStdString();
  EXPECT_TRUE(erros[0].contains(Companheiro())) << erros[0].toStdString();
}

TEST_F(EntregaImpressao, TemporarioDeixadoPorUmaMorteSaiNaLeituraSeguinte) {
  // Hidden temporaries beside the control file, as a run killed while it
  // rewrote the file leaves them. The next run's load removes those of the
  // pattern that are this user's regular files and that no live instance
  // holds locked, and leaves every other file.
  ComControle();
  const QString controle = exemplo_ + "/" + Controle;
  ASSERT_TRUE(GravarArquivo(controle, "MATRICULA\r\n"));
  const QByteArray lista = "MATRICULA\r\n00000001\r\n00000002\r\n";
  auto caminho = [this](const char* nome) { return exemplo_ + "/" + nome; };
  const char* const removidos[] = {".controle-impressao-Ab12Cd", ".controle-impressao-Vz0000"};
  ASSERT_TRUE(GravarArquivo(caminho(removidos[0]), lista));
  ASSERT_TRUE(GravarArquivo(caminho(removidos[1]), ""));
  const timeval velho[2] = {{::time(nullptr) - 600, 0}, {::time(nullptr) - 600, 0}};
  ASSERT_EQ(::utimes(QFile::encodeName(caminho(removidos[1])).constData(), velho), 0);
  std::vector<const char*> mantidos = {".controle-impressao-Em9Uso", ".controle-impressao-Nv0000",
                                       ".controle-impressao-abc", ".controle-impressao-Ab12Cde",
                                       ".controle-impressao-Lg0000"};
  ASSERT_TRUE(GravarArquivo(caminho(mantidos[0]), lista));  // another instance's, locked
  ASSERT_TRUE(GravarArquivo(caminho(mantidos[1]), ""));     // just made, not yet locked
  ASSERT_TRUE(GravarArquivo(caminho(mantidos[2]), lista));
  ASSERT_TRUE(GravarArquivo(caminho(mantidos[3]), lista));
  ASSERT_TRUE(GravarArquivo(caminho("alvo.txt"), lista));
  ASSERT_EQ(::symlink("alvo.txt", QFile::encodeName(caminho(mantidos[4])).constData()), 0);
  if (::geteuid() == 0) {
    mantidos.push_back(".controle-impressao-Ou0000");  // another user's
    ASSERT_TRUE(GravarArquivo(caminho(mantidos.back()), lista));
    ASSERT_EQ(::chown(QFile::encodeName(caminho(mantidos.back())).constData(), 65534, 65534), 0);
  }
  const int emUso = ::open(QFile::encodeName(caminho(mantidos[0])).constData(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(emUso, 0);
  ASSERT_EQ(::flock(emUso, LOCK_EX), 0);

  EXPECT_EQ(Imprimir(), 0) << inst_.Textos().join(" | ").toStdString();
  ::close(emUso);
  for (const char* nome : removidos) EXPECT_FALSE(QFileInfo::exists(caminho(nome))) << nome;
  for (const char* nome : mantidos)
    EXPECT_TRUE(QFileInfo(caminho(nome)).isSymLink() || QFileInfo::exists(caminho(nome))) << nome;
  EXPECT_EQ(LerArquivo(caminho(mantidos[0])), lista);
  EXPECT_EQ(Marcas(controle).size(), 12);
}

}  // namespace
