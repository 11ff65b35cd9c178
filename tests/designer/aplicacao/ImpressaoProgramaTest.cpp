// The real dravelt binary printing from the command line ("/C:IE2": every
// record, no dialog) to the built-in "PDF" printer, read back with the
// poppler tools and zbarimg as a person would check the sheets. The project
// is the shipped badge example: twelve records with accented names, five
// photos shared among them and a Code 39 barcode of each registration number.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QBuffer>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <QElapsedTimer>
#include <QThread>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "designer/support/ArquivosPrograma.h"
#include "designer/support/InstalacaoPrograma.h"
#include "platform/IniFile.h"
#include "support/DesktopTeste.h"
#include "support/TestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#define COM_ADDRESS_SANITIZER true
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COM_ADDRESS_SANITIZER true
#endif
#endif
#ifndef COM_ADDRESS_SANITIZER
#define COM_ADDRESS_SANITIZER false
#endif

namespace {

// The standard output of a tool, or nothing (and a failure) when it fails.
QString Ferramenta(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << programa.toStdString() << " did not end";
    p.kill();
    p.waitForFinished();
    return {};
  }
  // zbarimg ends with 4 when it found no symbol: an empty answer, not a fault.
  if (p.exitCode() != 0 && !(programa == "zbarimg" && p.exitCode() == 4))
    ADD_FAILURE() << programa.toStdString() << " " << argumentos.join(' ').toStdString() << ": "
                  << p.readAllStandardError().toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

int PaginasPdf(const QString& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
          .match(Ferramenta("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Every Code 39 symbol zbarimg reads on the pages rendered at 300 dpi.
QStringList CodigosLidos(const QString& pdf, const QString& pasta) {
  Ferramenta("pdftoppm", {"-r", "300", "-gray", "-png", pdf, pasta + "/pagina"});
  QStringList codigos;
  QDirIterator paginas(pasta, {"pagina*.png"}, QDir::Files);
  while (paginas.hasNext())
    for (const QString& linha : Ferramenta("zbarimg", {"-q", "-Sdisable", "-Scode39.enable", paginas.next()}).split('\n'))
      if (linha.startsWith("CODE-39:")) codigos << linha.mid(8);
  codigos.sort();
  return codigos;
}

// A JPEG of the given size written row by row, so a photo of hundreds of
// megapixels costs this process one row of memory: soft shades, as a
// scanned picture would have.
bool GravarJpegGrande(const QString& caminho, int largura, int altura) {
  std::FILE* f = std::fopen(QFile::encodeName(caminho).constData(), "wb");
  if (!f) return false;
  jpeg_compress_struct c{};
  jpeg_error_mgr erro{};
  c.err = jpeg_std_error(&erro);
  jpeg_create_compress(&c);
  jpeg_stdio_dest(&c, f);
  c.image_width = JDIMENSION(largura);
  c.image_height = JDIMENSION(altura);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 60, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> linha(std::size_t(largura) * 3);
  while (c.next_scanline < c.image_height) {
    const int y = int(c.next_scanline);
    for (int x = 0; x < largura; ++x) {
      linha[std::size_t(x) * 3] = JSAMPLE(60 + y * 120 / altura);
      linha[std::size_t(x) * 3 + 1] = JSAMPLE(90 + x * 100 / largura);
      linha[std::size_t(x) * 3 + 2] = 140;
    }
    JSAMPROW r = linha.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  return std::fclose(f) == 0;
}

// A JPEG file whose frame header is made to claim another size, the rest
// of the file as it was.
QByteArray JpegComTamanho(QByteArray jpeg, int largura, int altura) {
  for (qsizetype i = 2; i + 9 < jpeg.size();) {
    const uchar marcador = uchar(jpeg[i + 1]);
    if (marcador == 0xC0 || marcador == 0xC1 || marcador == 0xC2) {
      jpeg[i + 5] = char(altura >> 8), jpeg[i + 6] = char(altura & 0xFF);
      jpeg[i + 7] = char(largura >> 8), jpeg[i + 8] = char(largura & 0xFF);
      break;
    }
    i += 2 + (uchar(jpeg[i + 2]) << 8 | uchar(jpeg[i + 3]));
  }
  return jpeg;
}

struct Registro {
  QString nome, cargo, matricula, foto;
};

// The example's records, read from its own data file.
QList<Registro> RegistrosExemplo(const QString& pasta) {
  QList<Registro> registros;
  QStringList linhas = QString::fromUtf8(LerArquivo(pasta + "/funcionarios.txt")).split('\n', Qt::SkipEmptyParts);
  if (!linhas.isEmpty()) linhas.removeFirst();  // the names of the columns
  for (const QString& l : linhas) {
    const QStringList c = l.trimmed().split(',');
    if (c.size() == 4) registros.append({c[0], c[1], c[2], c[3]});
  }
  return registros;
}

// A run of the program to its end, or the mark that it did not end.
struct Execucao {
  bool terminou = false;
  bool normal = false;
  int codigo = -1;
};

class ImpressaoPrograma : public ::testing::Test {
 protected:
  void SetUp() override {
    exemplo_ = inst_.Pasta("Crachá");
    ASSERT_NO_FATAL_FAILURE(CopiarExemploCracha(exemplo_));
    registros_ = RegistrosExemplo(exemplo_);
    ASSERT_EQ(registros_.size(), 12);
  }

  QString Projeto() const { return exemplo_ + "/Crachá.vqp"; }
  QString Pdf() const { return inst_.Pasta("saida.pdf"); }

  // Prints the example; a run that does not end within two minutes is a fault
  // of its own, and the program is killed.
  Execucao Imprimir() {
    auto p = inst_.Iniciar({"/C:IE2", "/P:" + Projeto()});
    Execucao e;
    e.terminou = p->waitForFinished(120000);
    if (!e.terminou) {
      p->kill();
      p->waitForFinished();
      return e;
    }
    e.normal = p->exitStatus() == QProcess::NormalExit;
    e.codigo = p->exitCode();
    return e;
  }

  QStringList TextosComInicio(const QString& inicio) const {
    QStringList r;
    for (const QString& t : inst_.Textos())
      if (t.startsWith(inicio)) r << t;
    return r;
  }

  // Nothing went wrong: no project check errors, no failure, no internal error.
  bool Sereno() const {
    if (inst_.Campos("título").contains(QStringLiteral("Erros do Projeto"))) return false;
    for (const QString& t : inst_.Textos())
      for (const char* falha : {"FALHA", "ERRO", "ENTRE EM CONTATO", "NENHUM"})
        if (t.startsWith(QLatin1String(falha)) && !t.startsWith("FALHA IMAGEM")) return false;
    return true;
  }

  Instalacao inst_;
  QString exemplo_;
  QList<Registro> registros_;
};

TEST_F(ImpressaoPrograma, ImprimeTodosOsRegistrosDoExemplo) {
  const QByteArray companheiro = LerArquivo(exemplo_ + "/Crachá.ini");
  const Execucao e = Imprimir();
  ASSERT_TRUE(e.terminou);
  EXPECT_TRUE(e.normal);
  EXPECT_EQ(e.codigo, 0);
  EXPECT_TRUE(Sereno()) << inst_.Textos().join(" | ").toStdString();
  EXPECT_EQ(TextosComInicio(QStringLiteral("FALHA IMAGEM")), QStringList{});  // every photo was found
  ASSERT_TRUE(QFile::exists(Pdf()));

  // Ten badges of 85 x 54 mm to an A4 sheet: the twelve records fill two,
  // and the "PDF" printer's pages are that A4 paper, upright.
  EXPECT_EQ(PaginasPdf(Pdf()), 2);
  EXPECT_TRUE(Ferramenta("pdfinfo", {Pdf()}).contains(QStringLiteral("Page size:       595 x 842 pts (A4)")));

  const QString texto = Ferramenta("pdftotext", {"-enc", "UTF-8", Pdf(), "-"});
  QStringList matriculas;
  for (const Registro& r : registros_) {
    EXPECT_TRUE(texto.contains(r.nome)) << r.nome.toStdString();
    EXPECT_TRUE(texto.contains(r.cargo)) << r.cargo.toStdString();
    matriculas << r.matricula;
  }
  EXPECT_TRUE(texto.contains(QStringLiteral("CRACHÁ DE IDENTIFICAÇÃO")));
  matriculas.sort();
  EXPECT_EQ(CodigosLidos(Pdf(), inst_.Pasta(".")), matriculas);
  // The bars are shapes and their readable line text: the PDF's images are
  // the five photos (upright pictures), each embedded once.
  QSet<QString> fotos;
  for (const QString& linha : Ferramenta("pdfimages", {"-list", Pdf()}).split('\n', Qt::SkipEmptyParts).mid(2)) {
    const QStringList c = linha.simplified().split(' ');
    ASSERT_GE(c.size(), 11) << linha.toStdString();
    EXPECT_LT(c[3].toInt(), c[4].toInt()) << linha.toStdString();  // width below height
    fotos.insert(c[10]);                                            // object number
  }
  EXPECT_EQ(fotos.size(), 5);
  for (const QString& m : matriculas) EXPECT_TRUE(texto.contains(m)) << m.toStdString();
  // Each photo is its own file, byte for byte, not a JPEG made again.
  const QString extraidas = inst_.Pasta("extraidas");
  ASSERT_TRUE(QDir().mkpath(extraidas));
  Ferramenta("pdfimages", {"-j", Pdf(), extraidas + "/foto"});
  QSet<QByteArray> arquivos, originais;
  for (const QString& nome : QDir(extraidas).entryList(QDir::Files))
    arquivos.insert(LerArquivo(extraidas + "/" + nome));
  for (int n = 1; n <= 5; ++n) originais.insert(LerArquivo(QStringLiteral("%1/Fotos/foto%2.jpg").arg(exemplo_).arg(n)));
  EXPECT_EQ(arquivos, originais);

  // The companion file is written at the end, with the printer used and the
  // data source the workstation had.
  const QByteArray depois = LerArquivo(exemplo_ + "/Crachá.ini");
  EXPECT_NE(depois, companheiro);
  EXPECT_TRUE(depois.contains("Imprimir.NomeImpressora=PDF"));
  EXPECT_TRUE(depois.contains("Conexao.Arquivo=[PP]/funcionarios.txt")) << depois.constData();
  EXPECT_FALSE(QFileInfo::exists(inst_.PastaTarefa(1)));  // its task slot is free again
}

TEST_F(ImpressaoPrograma, FotosAusentesOuDanificadasSaemComoSubstitutas) {
  // foto1 is gone and foto2 is not a JPEG any more; each is shared by three records.
  ASSERT_TRUE(QFile::remove(exemplo_ + "/Fotos/foto1.jpg"));
  ASSERT_TRUE(GravarArquivo(exemplo_ + "/Fotos/foto2.jpg", QByteArrayLiteral("\xFF\xD8\xFF\xE0 truncado")));
  const Execucao e = Imprimir();
  ASSERT_TRUE(e.terminou);
  EXPECT_TRUE(e.normal);
  EXPECT_EQ(e.codigo, 2);  // every badge printed, some with a box of their own
  ASSERT_TRUE(QFile::exists(Pdf()));
  EXPECT_EQ(PaginasPdf(Pdf()), 2);
  const QString texto = Ferramenta("pdftotext", {"-enc", "UTF-8", Pdf(), "-"});
  for (const Registro& r : registros_) EXPECT_TRUE(texto.contains(r.nome)) << r.nome.toStdString();

  // Each broken photo is told, and no notice is repeated however many badges
  // show the photo (a damaged file gives the reader's own message and then
  // the placeholder's reason).
  const QStringList falhas = TextosComInicio(QStringLiteral("FALHA IMAGEM !"));
  EXPECT_EQ(QSet<QString>(falhas.cbegin(), falhas.cend()).size(), falhas.size()) << falhas.join(" | ").toStdString();
  for (const char* foto : {"foto1.jpg", "foto2.jpg"}) {
    int vezes = 0;
    for (const QString& f : falhas) vezes += f.contains(QLatin1String(foto)) ? 1 : 0;
    EXPECT_GE(vezes, 1) << foto << ": " << falhas.join(" | ").toStdString();
    EXPECT_LE(vezes, 2) << foto << ": " << falhas.join(" | ").toStdString();
  }
  for (const QString& f : falhas) EXPECT_FALSE(f.contains("foto3.jpg")) << f.toStdString();
  EXPECT_TRUE(Sereno()) << inst_.Textos().join(" | ").toStdString();
}

TEST_F(ImpressaoPrograma, ArquivoDeDadosVazioOuBinarioTerminaComAviso) {
  struct {
    const char* nome;
    QByteArray dados;
    QString aviso;  // the box that says why, when the data give no record at all
  } casos[] = {
      {"vazio", QByteArray(), QStringLiteral("NENHUM REGISTRO PARA IMPRIMIR ! (ARQUIVO DE DADOS TEXTO)")},
      {"binario", LerArquivo(CaminhoFixture("dados/binario.bin")), QString()},
  };
  for (const auto& c : casos) {
    QFile::remove(inst_.Log());
    QFile::remove(Pdf());
    ASSERT_TRUE(GravarArquivo(exemplo_ + "/funcionarios.txt", c.dados)) << c.nome;
    const Execucao e = Imprimir();
    ASSERT_TRUE(e.terminou) << c.nome;  // never a hang
    EXPECT_TRUE(e.normal) << c.nome;
    const QStringList textos = inst_.Textos();
    EXPECT_FALSE(textos.isEmpty()) << c.nome;  // the person is told what went wrong
    if (!c.aviso.isEmpty()) {
      EXPECT_EQ(TextosComInicio(c.aviso).size(), 1) << c.nome << textos.join(" | ").toStdString();
      EXPECT_FALSE(QFile::exists(Pdf())) << c.nome;
    }
    for (const QString& t : textos) EXPECT_FALSE(t.startsWith("ENTRE EM CONTATO")) << c.nome << t.toStdString();
    EXPECT_FALSE(QFileInfo::exists(inst_.PastaTarefa(1))) << c.nome;
  }
}

// The data file gone from its folder: one box says so, with the remedy
// that fits (select another file), in the operator's words; none blames a
// concurrent program or a read-only attribute, none in the system's English.
TEST_F(ImpressaoPrograma, ArquivoDeDadosAusenteTemUmaSoCaixaComOMotivo) {
  ASSERT_TRUE(QFile::remove(exemplo_ + "/funcionarios.txt"));
  const Execucao e = Imprimir();
  ASSERT_TRUE(e.terminou);
  EXPECT_TRUE(e.normal);
  const QStringList textos = inst_.Textos();
  QStringList doArquivo;
  for (const QString& t : textos)
    if (t.contains(QLatin1String("funcionarios.txt"), Qt::CaseInsensitive)) doArquivo << t;
  ASSERT_EQ(doArquivo.size(), 1) << textos.join(" | ").toStdString();
  EXPECT_TRUE(doArquivo[0].startsWith(QLatin1String("DADOS DESCONECTADOS !"))) << doArquivo[0].toStdString();
  EXPECT_TRUE(doArquivo[0].contains(QLatin1String("SELECIONAR ARQUIVO DE DADOS"))) << doArquivo[0].toStdString();
  for (const QString& t : textos) {
    EXPECT_FALSE(t.contains(QLatin1String("SOMENTE LEITURA"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QLatin1String("NO SUCH FILE"))) << t.toStdString();
  }
  EXPECT_FALSE(QFile::exists(Pdf()));
}

// A photo file of 4 KB whose header claims 65000 x 65000 pixels (16 GB as a
// picture) and a real scan of 12000 x 16000 pixels, printed by a program
// held to 1 GB of address space: the lying one is refused from its header
// and replaced by the damaged-picture placeholder, the scan is decoded no
// larger than the badge shows it, and every badge comes out.
TEST_F(ImpressaoPrograma, FotosEnormesOuQueMentemOTamanhoNaoTomamAMemoria) {
  const QString mentirosa = exemplo_ + "/Fotos/foto1.jpg";
  ASSERT_TRUE(GravarArquivo(mentirosa, JpegComTamanho(LerArquivo(mentirosa), 65000, 65000)));
  ASSERT_TRUE(GravarJpegGrande(exemplo_ + "/Fotos/foto3.jpg", 12000, 16000));
  // The program is built as this test is. AddressSanitizer reserves far more
  // address space than any limit on it would let through, so there the
  // program's peak resident memory is read once it has ended instead.
  constexpr bool comEnderecos = COM_ADDRESS_SANITIZER;
  if (!comEnderecos)
    inst_.AntesDeExecutar = [] {
      const rlimit limite{rlim_t(1) << 30, rlim_t(1) << 30};
      ::setrlimit(RLIMIT_AS, &limite);
    };
  auto p = inst_.Iniciar({"/C:IE2", "/P:" + Projeto()}, 0, {"MALLOC_ARENA_MAX=2"});
  ASSERT_TRUE(p->waitForFinished(120000));
  EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p->exitCode(), 2);  // every badge out, the lying photo's with its placeholder and box
  if (comEnderecos) {
    // The largest of the programs this suite has started, in KiB; decoding
    // the lying photo as it claims would take 16 GB.
    rusage uso{};
    ::getrusage(RUSAGE_CHILDREN, &uso);
    EXPECT_LT(uso.ru_maxrss, 3L << 20);
  }
  EXPECT_EQ(PaginasPdf(Pdf()), 2);
  const QString texto = Ferramenta("pdftotext", {"-enc", "UTF-8", Pdf(), "-"});
  for (const Registro& r : registros_) EXPECT_TRUE(texto.contains(r.nome)) << r.nome.toStdString();

  const QStringList falhas = TextosComInicio(QStringLiteral("FALHA IMAGEM !"));
  ASSERT_EQ(falhas.size(), 2) << falhas.join(" | ").toStdString();
  EXPECT_EQ(falhas[0], QStringLiteral("FALHA IMAGEM !\\r\\rARQUIVO: \"%1\"\\r\\rMENSAGEM: IMAGEM DE 65000 X 65000 PIXELS, "
                                      "ACIMA DO LIMITE DE 268435456 PIXELS")
                           .arg(mentirosa));
  EXPECT_TRUE(falhas[1].contains("ARQUIVO DA IMAGEM DANIFICADO !")) << falhas[1].toStdString();
  EXPECT_TRUE(Sereno()) << inst_.Textos().join(" | ").toStdString();
}

// With "Todas Imagens e Fotos Vinculadas" a record whose photo is missing is
// not listed, so it is not printed; the others are.
TEST_F(ImpressaoPrograma, FiltroDeImagensDeixaDeForaQuemNaoTemFoto) {
  ASSERT_TRUE(QFile::remove(exemplo_ + "/Fotos/foto1.jpg"));
  {
    IniFile projeto(Projeto());
    projeto.WriteInteger("Geral", "Conexao.FiltroImagem", 1);
    ASSERT_TRUE(projeto.UpdateFile());
  }
  const Execucao e = Imprimir();
  ASSERT_TRUE(e.terminou);
  EXPECT_EQ(e.codigo, 0);
  EXPECT_EQ(PaginasPdf(Pdf()), 1);  // nine badges
  const QString texto = Ferramenta("pdftotext", {"-enc", "UTF-8", Pdf(), "-"});
  int impressos = 0;
  for (const Registro& r : registros_) {
    const bool semFoto = r.foto == "foto1.jpg";
    EXPECT_EQ(texto.contains(r.nome), !semFoto) << r.nome.toStdString();
    impressos += texto.contains(r.nome) ? 1 : 0;
  }
  EXPECT_EQ(impressos, 9);
  EXPECT_EQ(TextosComInicio(QStringLiteral("FALHA IMAGEM")), QStringList{});  // no missing photo was drawn
}

// A named pipe where the data file should be is refused as the data file it
// is not: the program neither waits in it for a writer nor reads it, says
// why, and a stop asked for from outside ends it. Printing from it prints
// nothing; the operating mode keeps running until told to stop.
TEST_F(ImpressaoPrograma, ArquivoDeDadosQueEUmPipeERecusado) {
  const QString dados = exemplo_ + "/funcionarios.txt";
  ASSERT_TRUE(QFile::remove(dados));
  ASSERT_EQ(::mkfifo(QFile::encodeName(dados).constData(), 0600), 0);
  const QString recusa = QStringLiteral("FALHA RENOVAR DADOS !\\r\\rARQUIVO: \"%1\"\\r\\rERRO: NÃO É UM ARQUIVO COMUM")
                             .arg(dados);
  auto recusado = [&] {
    for (const QString& t : inst_.Textos())
      if (t.startsWith(recusa)) return true;
    return false;
  };

  const Execucao e = Imprimir();
  ASSERT_TRUE(e.terminou);  // never a hang
  EXPECT_TRUE(e.normal);
  EXPECT_TRUE(recusado()) << inst_.Textos().join(" | ").toStdString();
  EXPECT_FALSE(QFile::exists(Pdf()));
  EXPECT_FALSE(QFileInfo::exists(inst_.PastaTarefa(1)));

  QFile::remove(inst_.Log());
  auto p = inst_.Iniciar({"/C:PRC", "/P:" + Projeto()});
  QElapsedTimer espera;
  espera.start();
  while (!recusado() && espera.elapsed() < 20000) QThread::msleep(20);
  EXPECT_TRUE(recusado()) << inst_.Textos().join(" | ").toStdString();
  EXPECT_EQ(p->state(), QProcess::Running);  // the window waits for its operator
  ::kill(pid_t(p->processId()), SIGTERM);
  const bool terminou = p->waitForFinished(20000);
  if (!terminou) p->kill();
  ASSERT_TRUE(terminou);
  EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
  EXPECT_FALSE(QFileInfo::exists(inst_.PastaTarefa(1)));
}

// The data file replaced by another while a run prints from it, or
// rewritten in place with as many bytes (the same file and size: only its
// time tells, while the run keeps it open and keeps the records it read
// ahead): the run stops before it prints a record of the new contents, says
// so, and what comes out is only the first contents' badges. The fifth
// record's photo is missing, so its notice marks the moment the run prints;
// thousands of records keep it printing long after.
TEST_F(ImpressaoPrograma, ArquivoDeDadosTrocadoDuranteAImpressaoParaAImpressao) {
  const QString dados = exemplo_ + "/funcionarios.txt";
  auto arquivo = [](const QString& nome, const QString& foto) {
    QByteArray texto = "NOME,CARGO,MATRICULA,FOTO\r\n";
    for (int i = 1; i <= 3000; ++i)
      texto += QStringLiteral("%1 %2,Cargo,%3,%4\r\n")
                   .arg(nome)
                   .arg(i)
                   .arg(10000000 + i)
                   .arg(i == 5 ? QStringLiteral("sem-foto.jpg") : foto)
                   .toUtf8();
    return texto;
  };
  struct Caso {
    const char* nome;
    bool noLugar;  // rewritten in place, else a new file under the old name
    QString novo;  // the name in the new contents
  };
  for (const Caso& caso : {Caso{"replaced", false, "Novo Registro"}, Caso{"rewritten in place", true, "Mudado"}}) {
    SCOPED_TRACE(caso.nome);
    QFile::remove(inst_.Log());
    QFile::remove(Pdf());
    ASSERT_TRUE(GravarArquivo(dados, arquivo("Antigo", "foto2.jpg")));
    const QByteArray novo = arquivo(caso.novo, "foto3.jpg");
    if (!caso.noLugar) ASSERT_TRUE(GravarArquivo(dados + ".novo", novo));
    struct stat original {};
    ASSERT_EQ(::stat(QFile::encodeName(dados).constData(), &original), 0);

    auto p = inst_.Iniciar({"/C:IE2", "/P:" + Projeto()});
    QElapsedTimer espera;
    espera.start();
    while (TextosComInicio(QStringLiteral("FALHA IMAGEM !")).isEmpty() && espera.elapsed() < 60000)
      QThread::usleep(500);
    ASSERT_FALSE(TextosComInicio(QStringLiteral("FALHA IMAGEM !")).isEmpty());
    if (caso.noLugar) {
      QFile f(dados);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_EQ(f.write(novo), novo.size());
      f.close();
      struct stat depois {};
      ASSERT_EQ(::stat(QFile::encodeName(dados).constData(), &depois), 0);
      ASSERT_EQ(depois.st_ino, original.st_ino);
      ASSERT_EQ(depois.st_size, original.st_size);
    } else {
      // As an editor saves: a new file under the old name.
      ASSERT_EQ(::rename(QFile::encodeName(dados + ".novo").constData(), QFile::encodeName(dados).constData()), 0);
    }
    const bool terminou = p->waitForFinished(120000);
    if (!terminou) p->kill();
    ASSERT_TRUE(terminou);

    const QStringList parada = TextosComInicio(QStringLiteral("ARQUIVO DE DADOS ALTERADO DURANTE A IMPRESSÃO !"));
    ASSERT_EQ(parada.size(), 1) << inst_.Textos().join(" | ").toStdString();
    EXPECT_TRUE(parada[0].contains("\"" + dados + "\"")) << parada[0].toStdString();  // the path as it is
    const QString texto = Ferramenta("pdftotext", {"-enc", "UTF-8", Pdf(), "-"});
    for (const char* antes : {"Antigo 1\n", "Antigo 5\n"})
      EXPECT_TRUE(texto.contains(antes)) << antes << ": the badges printed before the change come out";
    EXPECT_FALSE(texto.contains(caso.novo)) << "no badge of the new contents";
    EXPECT_FALSE(texto.contains("Antigo 3000")) << "the run stopped";
    EXPECT_FALSE(QFileInfo::exists(inst_.PastaTarefa(1)));
  }
}

// The task's work folder taken away while a run prints (a clean-up of the
// runtime folder): the records can no longer be read, which is told once,
// and the run stops there instead of printing badges without their data;
// what came out before is delivered and the exit code says the run was cut
// short.
TEST_F(ImpressaoPrograma, RegistroQueNaoPodeSerLidoParaAImpressao) {
  const QString dados = exemplo_ + "/funcionarios.txt";
  QByteArray texto = "NOME,CARGO,MATRICULA,FOTO\r\n";
  for (int i = 1; i <= 30000; ++i)
    texto += QStringLiteral("Pessoa %1,Cargo,%2,%3\r\n")
                 .arg(i)
                 .arg(10000000 + i)
                 .arg(i == 5 ? QStringLiteral("sem-foto.jpg") : QStringLiteral("foto2.jpg"))
                 .toUtf8();
  ASSERT_TRUE(GravarArquivo(dados, texto));

  auto p = inst_.Iniciar({"/C:IE2", "/P:" + Projeto()});
  QElapsedTimer espera;
  espera.start();
  while (TextosComInicio(QStringLiteral("FALHA IMAGEM !")).isEmpty() && espera.elapsed() < 60000) QThread::usleep(500);
  ASSERT_FALSE(TextosComInicio(QStringLiteral("FALHA IMAGEM !")).isEmpty());
  // The program may be writing into it meanwhile: until it is gone.
  for (int tentativa = 0; tentativa < 100 && QFileInfo::exists(inst_.PastaTarefa(1)); ++tentativa)
    QDir(inst_.PastaTarefa(1)).removeRecursively();
  ASSERT_FALSE(QFileInfo::exists(inst_.PastaTarefa(1)));
  const bool terminou = p->waitForFinished(120000);
  if (!terminou) p->kill();
  ASSERT_TRUE(terminou);
  EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p->exitCode(), 1) << inst_.Textos().join(" | ").toStdString();

  EXPECT_EQ(TextosComInicio(QStringLiteral("FALHA RENOVAR DADOS !")).size(), 1) << inst_.Textos().join(" | ").toStdString();
  const QString impresso = Ferramenta("pdftotext", {"-enc", "UTF-8", Pdf(), "-"});
  const int nomes = int(impresso.count(QRegularExpression(QStringLiteral("Pessoa \\d+\\n"))));
  EXPECT_GE(nomes, 5) << "the badges printed before come out";
  EXPECT_LT(nomes, 30000) << "the run stopped";
  // Ten badges a sheet, every one with its person: no sheet of empty badges.
  EXPECT_EQ(PaginasPdf(Pdf()), (nomes + 9) / 10);
}

}  // namespace

// Each of thirty badges with its own photo, one of them damaged and one
// missing: the photos that the print run decodes ahead on worker threads
// give the very pages, pictures and boxes, in the same order, that reading
// each photo as its badge is drawn gives.
TEST_F(ImpressaoPrograma, FotosDecodificadasAdianteDaoAsMesmasPaginas) {
  QByteArray dados = "NOME,CARGO,MATRICULA,FOTO\n";
  for (int i = 1; i <= 30; ++i) {
    const QString foto = QString("pessoa%1.jpg").arg(i, 2, 10, QChar('0'));
    dados += QString("Pessoa %1,Cargo %1,%2,%3\n").arg(i).arg(10000000 + i).arg(foto).toUtf8();
    if (i == 13) continue;  // missing
    QImage imagem(240 + i, 320, QImage::Format_RGB32);
    imagem.fill(QColor::fromHsv(i * 12 % 360, 200, 220));
    QPainter(&imagem).fillRect(i * 5, i * 7, 60, 40, Qt::black);
    ASSERT_TRUE(imagem.save(exemplo_ + "/Fotos/" + foto, "JPG", 85)) << foto.toStdString();
  }
  ASSERT_TRUE(GravarArquivo(exemplo_ + "/Fotos/pessoa07.jpg", QByteArrayLiteral("\xFF\xD8\xFF\xE0 truncado")));
  ASSERT_TRUE(GravarArquivo(exemplo_ + "/funcionarios.txt", dados));

  struct Saida {
    QStringList textos;
    QString imagens;
    QList<QByteArray> paginas;
  };
  auto imprimir = [&](bool adiante) {
    QFile::remove(inst_.Log());
    QFile::remove(Pdf());
    const QStringList extras = adiante ? QStringList{} : QStringList{"DRAVELT_SEM_DECODIFICACAO_ADIANTE=1"};
    auto p = inst_.Iniciar({"/C:IE2", "/P:" + Projeto()}, 0, extras);
    Saida s;
    if (!p->waitForFinished(120000)) {
      ADD_FAILURE() << "the run did not end";
      p->kill();
      p->waitForFinished();
      return s;
    }
    // Every badge printed, two with a box of their own: "done, but look".
    EXPECT_EQ(p->exitCode(), 2);
    s.textos = inst_.Textos();
    s.imagens = Ferramenta("pdfimages", {"-list", Pdf()});
    const QString pasta = inst_.Pasta(adiante ? "adiante" : "naHora");
    QDir().mkpath(pasta);
    Ferramenta("pdftoppm", {"-r", "60", "-png", Pdf(), pasta + "/p"});
    for (const QString& f : QDir(pasta).entryList({"p*.png"}, QDir::Files, QDir::Name))
      s.paginas << LerArquivo(pasta + "/" + f);
    return s;
  };
  const Saida naHora = imprimir(false), adiante = imprimir(true);
  ASSERT_EQ(naHora.paginas.size(), 3);
  EXPECT_EQ(adiante.paginas.size(), naHora.paginas.size());
  for (int i = 0; i < std::min(adiante.paginas.size(), naHora.paginas.size()); ++i)
    EXPECT_TRUE(adiante.paginas[i] == naHora.paginas[i]) << "page " << i + 1;
  EXPECT_EQ(adiante.imagens, naHora.imagens);
  EXPECT_EQ(adiante.textos, naHora.textos);
  // The damaged and the missing photo are told, as they are without
  // decoding ahead.
  const QString todos = adiante.textos.join(" | ");
  EXPECT_TRUE(todos.contains("PESSOA07.JPG") || todos.contains("pessoa07.jpg")) << todos.toStdString();
  EXPECT_TRUE(todos.contains("PESSOA13.JPG") || todos.contains("pessoa13.jpg")) << todos.toStdString();
}

// Twenty-five badges, each with its own photo, which the run decodes ahead:
// looking ahead makes the next records current, and every badge still
// shows its own record's name and title, page by page in the list's order.
TEST_F(ImpressaoPrograma, CadaCrachaMostraOSeuRegistroComAsFotosLidasAdiante) {
  QByteArray dados = "NOME,CARGO,MATRICULA,FOTO\n";
  for (int i = 1; i <= 25; ++i) {
    const QString foto = QString("pessoa%1.jpg").arg(i, 2, 10, QChar('0'));
    dados += QString("Pessoa %1,Cargo %1,%2,%3\n").arg(i, 2, 10, QChar('0')).arg(20000000 + i).arg(foto).toUtf8();
    QImage imagem(200 + i, 260, QImage::Format_RGB32);
    imagem.fill(QColor::fromHsv(i * 14 % 360, 180, 230));
    ASSERT_TRUE(imagem.save(exemplo_ + "/Fotos/" + foto, "JPG", 85)) << foto.toStdString();
  }
  ASSERT_TRUE(GravarArquivo(exemplo_ + "/funcionarios.txt", dados));
  const Execucao e = Imprimir();
  ASSERT_TRUE(e.terminou);
  EXPECT_EQ(e.codigo, 0) << inst_.Textos().join(" | ").toStdString();
  ASSERT_EQ(PaginasPdf(Pdf()), 3);  // ten badges a sheet
  for (int pagina = 1; pagina <= 3; ++pagina) {
    const QString texto = Ferramenta(
        "pdftotext", {"-f", QString::number(pagina), "-l", QString::number(pagina), "-enc", "UTF-8", Pdf(), "-"});
    for (int i = 1; i <= 25; ++i) {
      const QString numero = QString("%1").arg(i, 2, 10, QChar('0'));
      const bool nesta = (i - 1) / 10 + 1 == pagina;
      EXPECT_EQ(texto.count("Pessoa " + numero), nesta ? 1 : 0) << "page " << pagina << ", record " << i;
      EXPECT_EQ(texto.count("Cargo " + numero), nesta ? 1 : 0) << "page " << pagina << ", record " << i;
    }
  }
}

// A photo drawn again after seven others have taken the picture cache's
// place (so it is read and decoded again) goes to the object the job wrote
// for it the first time: the PDF holds each file once, and the pages are
// those of a run whose repeated photos are files of their own.
TEST_F(ImpressaoPrograma, FotoLidaDeNovoNoMesmoTrabalhoVaiUmaVezAoPdf) {
  QList<QByteArray> arquivos;
  for (int i = 1; i <= 8; ++i) {
    QImage imagem(240, 320, QImage::Format_RGB32);
    imagem.fill(QColor::fromHsv(i * 40 % 360, 200, 220));
    QPainter(&imagem).fillRect(i * 10, i * 20, 80, 60, Qt::black);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagem.save(&buffer, "JPG", 85));
    arquivos << jpeg;
    ASSERT_TRUE(GravarArquivo(exemplo_ + QString("/Fotos/pessoa%1.jpg").arg(i), jpeg));
    // The same picture in a file of other bytes: a comment after its end.
    ASSERT_TRUE(GravarArquivo(exemplo_ + QString("/Fotos/copia%1.jpg").arg(i), jpeg + "outro arquivo"));
  }
  const auto imprimir = [&](const QString& repetidas, const QString& nome) {
    QByteArray dados = "NOME,CARGO,MATRICULA,FOTO\n";
    for (int i = 1; i <= 10; ++i) {
      const QString foto = i <= 8 ? QString("pessoa%1.jpg").arg(i) : QString("%1%2.jpg").arg(repetidas).arg(i - 8);
      dados += QString("Pessoa %1,Cargo %1,%2,%3\n").arg(i).arg(10000000 + i).arg(foto).toUtf8();
    }
    EXPECT_TRUE(GravarArquivo(exemplo_ + "/funcionarios.txt", dados));
    QFile::remove(Pdf());
    const Execucao e = Imprimir();
    EXPECT_TRUE(e.terminou && e.normal && e.codigo == 0) << nome.toStdString() << " " << e.codigo;
    const QByteArray pdf = LerArquivo(Pdf());
    const QString pasta = inst_.Pasta(nome);
    QDir().mkpath(pasta);
    Ferramenta("pdftoppm", {"-r", "60", "-png", Pdf(), pasta + "/p"});
    QList<QByteArray> paginas;
    for (const QString& f : QDir(pasta).entryList({"p*.png"}, QDir::Files, QDir::Name))
      paginas << LerArquivo(pasta + "/" + f);
    return std::pair(pdf, paginas);
  };
  const auto [mesmas, paginasMesmas] = imprimir("pessoa", "mesmas");
  const auto [copias, paginasCopias] = imprimir("copia", "copias");
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(mesmas.count(arquivos[i]), 1);
    EXPECT_EQ(copias.count(arquivos[i]), 1 + (i < 2));
  }
  ASSERT_FALSE(paginasMesmas.isEmpty());
  EXPECT_EQ(paginasMesmas, paginasCopias);
}

// A photo drawn as it was loaded goes into the PDF as its own file, its
// pixels never decoded; the same photo turned, or with a transparent colour,
// on the same badge is drawn from its whole decoding: those pictures are the
// very ones of a run where no photo is drawn as loaded.
TEST_F(ImpressaoPrograma, FotoComoCarregadaSemPixelsEAsOutrasDecodificadas) {
  QByteArray dados = "NOME,CARGO,MATRICULA,FOTO\n";
  QSet<QByteArray> fotos;
  for (int i = 1; i <= 12; ++i) {
    const QString foto = QString("pessoa%1.jpg").arg(i, 2, 10, QChar('0'));
    dados += QString("Pessoa %1,Cargo %1,%2,%3\n").arg(i).arg(10000000 + i).arg(foto).toUtf8();
    QImage imagem(240, 320, QImage::Format_RGB32);
    imagem.fill(QColor::fromHsv(i * 25 % 360, 180, 230));
    QPainter(&imagem).fillRect(i * 9, i * 11, 70, 50, Qt::black);
    ASSERT_TRUE(imagem.save(exemplo_ + "/Fotos/" + foto, "JPG", 85)) << foto.toStdString();
    fotos.insert(LerArquivo(exemplo_ + "/Fotos/" + foto));
  }
  QImage outra(200, 200, QImage::Format_RGB32);
  outra.fill(Qt::darkCyan);
  ASSERT_TRUE(outra.save(exemplo_ + "/outra.jpg", "JPG", 85));
  fotos.insert(LerArquivo(exemplo_ + "/outra.jpg"));
  ASSERT_TRUE(GravarArquivo(exemplo_ + "/funcionarios.txt", dados));
  {
    IniFile projeto(Projeto());
    projeto.WriteInteger("Lado1", "ComponenteFinal", 8);
    for (int k : {7, 8}) {
      const QString secao = QString("Lado1Componente%1").arg(k);
      for (const QString& chave : projeto.ReadSection("Lado1Componente3"))
        projeto.WriteString(secao, chave, projeto.ReadString("Lado1Componente3", chave, ""));
      projeto.WriteString(secao, "Nome", k == 7 ? "Foto girada" : "Foto transparente");
      projeto.WriteInteger(secao, "AlinhamentoX.Valor", k == 7 ? 36000 : 50000);
    }
    projeto.WriteInteger("Lado1Componente7", "Efeitos.Rotacao", 1);
    projeto.WriteInteger("Lado1Componente8", "Efeitos.Transparente", 1);
    projeto.WriteInteger("Lado1Componente8", "Efeitos.TransparenteCor", 0);
    ASSERT_TRUE(projeto.UpdateFile());
  }

  // The PDF's pictures (each picture object once): the files that are
  // photos' own, and the others.
  struct Imagens {
    QSet<QByteArray> proprias, outras;
  };
  auto imprimir = [&](const QString& nome) {
    QFile::remove(Pdf());
    Imagens r;
    const Execucao e = Imprimir();
    EXPECT_TRUE(e.terminou && e.normal) << nome.toStdString();
    EXPECT_EQ(e.codigo, 0) << nome.toStdString();
    EXPECT_TRUE(Sereno()) << inst_.Textos().join(" | ").toStdString();
    const QString pasta = inst_.Pasta(nome);
    QDir().mkpath(pasta);
    Ferramenta("pdfimages", {"-all", Pdf(), pasta + "/i"});
    for (const QString& f : QDir(pasta).entryList({"i-*"}, QDir::Files, QDir::Name)) {
      const QByteArray bytes = LerArquivo(pasta + "/" + f);
      (fotos.contains(bytes) ? r.proprias : r.outras).insert(bytes);
    }
    return r;
  };
  const Imagens comoCarregada = imprimir("comoCarregada");
  // Each photo once, as its own file; the turned and the transparent ones
  // are pictures of their own.
  EXPECT_EQ(comoCarregada.proprias.size(), 12);
  EXPECT_GE(comoCarregada.outras.size(), 24);

  // The plain component shows another picture: the others read their
  // photos with nothing put off before them.
  {
    IniFile projeto(Projeto());
    projeto.WriteInteger("Lado1Componente3", "TipoDados", 0);
    projeto.WriteString("Lado1Componente3", "Imagem.Arquivo", exemplo_ + "/outra.jpg");
    ASSERT_TRUE(projeto.UpdateFile());
  }
  const Imagens semAdiar = imprimir("semAdiar");
  EXPECT_EQ(semAdiar.proprias.size(), 1);
  EXPECT_EQ(semAdiar.outras.size(), comoCarregada.outras.size());
  EXPECT_TRUE(semAdiar.outras == comoCarregada.outras);
}

// Clock ticks of processor time a running process has used so far.
static long long TempoProcessador(qint64 pid) {
  const QByteArray stat = LerArquivo(QStringLiteral("/proc/%1/stat").arg(pid));
  // The fields after the program's name, from the state (field 3) on.
  const QList<QByteArray> campos = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  return campos.value(14 - 3).toLongLong() + campos.value(15 - 3).toLongLong();
}

// A project may repeat a component hundreds of millions of times (the file
// sets no limit): only the copies that reach the page are drawn, so the
// example with its name repeated 200,000,000 x 20 times prints by itself,
// and opens for editing and ends at once on a stop from outside. Copies that
// all fall on one place (no step between them) cost one drawing each; a stop
// from outside ends such a drawing where it is, and the program with it.
TEST_F(ImpressaoPrograma, RepeticoesEnormesNaoPrendemOPrograma) {
  const auto repetir = [&](int componente, int somarX, int somarY) {
    IniFile projeto(Projeto());
    const QString secao = QStringLiteral("Lado1Componente%1").arg(componente);
    projeto.WriteInteger(secao, "RepeticaoX.Vezes", 200000000);
    projeto.WriteInteger(secao, "RepeticaoX.Somar", somarX);
    projeto.WriteInteger(secao, "RepeticaoY.Vezes", 20);
    projeto.WriteInteger(secao, "RepeticaoY.Somar", somarY);
    return projeto.UpdateFile();
  };
  // A generous bound for a sanitized program to close its windows.
  const auto terminaAoSinal = [&](QProcess& p) {
    ::kill(pid_t(p.processId()), SIGTERM);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit;
  };
  ASSERT_TRUE(repetir(4, 1000, 1000));  // the name, 1 mm apart
  const Execucao e = Imprimir();
  ASSERT_TRUE(e.terminou);
  EXPECT_EQ(e.codigo, 0);
  EXPECT_EQ(PaginasPdf(Pdf()), 2);

  auto editar = inst_.Iniciar({"/C:EDT", "/P:" + Projeto()});
  ASSERT_TRUE(EsperarAte([&] { return inst_.Textos().join(' ').contains("Futuramente para aprender"); }))
      << "the design view never came up";
  // All the work of opening and showing the project, for the next run.
  const long long abrir = TempoProcessador(editar->processId());
  EXPECT_TRUE(terminaAoSinal(*editar));
  EXPECT_FALSE(QFileInfo::exists(inst_.PastaTarefa(1)));

  ASSERT_TRUE(repetir(3, -30000, -40000));  // the 30 x 40 mm photo, every copy on the first
  auto empilhado = inst_.Iniciar({"/C:EDT", "/P:" + Projeto()});
  // Once it has worked longer than a whole opening took, it is drawing the
  // copies: the stop comes in the middle of that drawing.
  ASSERT_TRUE(EsperarAte([&] { return TempoProcessador(empilhado->processId()) > abrir; }, 120000));
  EXPECT_TRUE(terminaAoSinal(*empilhado));
  EXPECT_FALSE(QFileInfo::exists(inst_.PastaTarefa(1)));
}

// A title of a million characters, and job titles of 15,000 characters
// (as long as a data file's line may be) shown three times over: every
// badge is printed with the first 32,768 characters of each content, the run
// ends as usual, and each cut is said once for its component, not once per
// badge, naming the design's text and never a record.
TEST_F(ImpressaoPrograma, ConteudosEnormesSaoCortadosEDitosUmaVez) {
  {
    IniFile projeto(Projeto());
    projeto.WriteString("Lado1Componente2", "Texto", QStringLiteral("CRACHÁ ") + QString(1000000, u'X'));
    projeto.WriteInteger("Lado1Componente5", "TipoDados", 0);
    projeto.WriteString("Lado1Componente5", "Texto", "<CARGO><CARGO><CARGO>");
    ASSERT_TRUE(projeto.UpdateFile());
  }
  QStringList linhas = QString::fromUtf8(LerArquivo(exemplo_ + "/funcionarios.txt")).split('\n');
  for (qsizetype i = 1; i < linhas.size(); ++i) {
    QStringList colunas = linhas[i].trimmed().split(',');
    if (colunas.size() == 4) colunas[1] += QString(15000, QChar(char16_t(u'a' + i)));
    linhas[i] = colunas.join(',');
  }
  ASSERT_TRUE(GravarArquivo(exemplo_ + "/funcionarios.txt", linhas.join('\n').toUtf8()));

  const Execucao e = Imprimir();
  ASSERT_TRUE(e.terminou);
  EXPECT_TRUE(e.normal);
  EXPECT_EQ(e.codigo, 0);
  EXPECT_EQ(PaginasPdf(Pdf()), 2);
  const QString texto = Ferramenta("pdftotext", {"-enc", "UTF-8", Pdf(), "-"});
  for (const Registro& r : registros_) EXPECT_TRUE(texto.contains(r.nome)) << r.nome.toStdString();
  const QStringList cortes = TextosComInicio(QStringLiteral("CONTEÚDO COM MAIS DE 32768 CARACTERES !"));
  ASSERT_EQ(cortes.size(), 2) << inst_.Textos().join(" | ").left(2000).toStdString();
  EXPECT_TRUE(cortes.join(' ').contains(QStringLiteral("TEXTO: \"CRACHÁ XXX"))) << cortes.join(" | ").toStdString();
  EXPECT_TRUE(cortes.join(' ').contains(QStringLiteral("TEXTO: \"<CARGO><CARGO><CARGO>\"")))
      << cortes.join(" | ").toStdString();
  for (const QString& c : cortes) EXPECT_LT(c.size(), 200) << c.left(200).toStdString();
  EXPECT_TRUE(Sereno()) << inst_.Textos().join(" | ").left(2000).toStdString();
}

// A badge counter that the companion file left near the end of what 64 bits
// hold: it steps while it can, then stays, and never comes back at the
// other end to print numbers again; the run says so once and ends with 1.
TEST_F(ImpressaoPrograma, ContadorNoFimDos64BitsNaoDaAVolta) {
  {
    IniFile projeto(Projeto());
    projeto.WriteInteger("Geral", "VarPrjFinal", 1);
    projeto.WriteString("VarPrj1", "Nome", "Numero");
    projeto.WriteInteger("VarPrj1", "TipoClasse", 1);
    projeto.WriteInteger("VarPrj1", "PrcsIncremento", 3);  // after every document
    projeto.WriteInteger("VarPrj1", "ConteudoIncremento", 3);
    projeto.WriteString("Lado1Componente2", "Texto", "CRACHÁ =Numero=");
    ASSERT_TRUE(projeto.UpdateFile());
    IniFile companheiro(exemplo_ + "/Crachá.ini");
    companheiro.WriteString("VarPrj1", "ConteudoAtual", "9223372036854775800");
    ASSERT_TRUE(companheiro.UpdateFile());
  }
  const Execucao e = Imprimir();
  ASSERT_TRUE(e.terminou);
  EXPECT_TRUE(e.normal);
  EXPECT_EQ(e.codigo, 1);
  EXPECT_EQ(PaginasPdf(Pdf()), 2);
  const QString texto = Ferramenta("pdftotext", {"-enc", "UTF-8", Pdf(), "-"});
  EXPECT_EQ(texto.count(QStringLiteral("CRACHÁ 9223372036854775800")), 1);
  EXPECT_EQ(texto.count(QStringLiteral("CRACHÁ 9223372036854775803")), 1);
  EXPECT_EQ(texto.count(QStringLiteral("CRACHÁ 9223372036854775806")), 10) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("CRACHÁ -"))) << texto.toStdString();
  EXPECT_EQ(TextosComInicio(QStringLiteral("FALHA INCREMENTAR VARIÁVEL ! (NUMERO)")).size(), 1)
      << inst_.Textos().join(" | ").toStdString();
  EXPECT_TRUE(LerArquivo(exemplo_ + "/Crachá.ini").contains("ConteudoAtual=9223372036854775806"));
}

// With "Gerar relatório dos cabeçalhos das páginas" on, the run writes the
// page-header report beside the project: the project's block, then the
// header of every printed page.
TEST_F(ImpressaoPrograma, RelatorioDosCabecalhosDasPaginas) {
  {
    IniFile projeto(Projeto());
    projeto.WriteInteger("Lado1", "CabPagImp", 1);
    projeto.WriteString("Lado1", "CabPagTxt", "Lote A");
    ASSERT_TRUE(projeto.UpdateFile());
    IniFile companheiro(exemplo_ + "/Crachá.ini");
    companheiro.WriteInteger("Geral", "ExbLogCab", 1);
    ASSERT_TRUE(companheiro.UpdateFile());
  }
  const QString relatorio = exemplo_ + "/Crachá (Cabeçalhos das Páginas).txt";
  DesktopTeste desktop;
  const QString editor = desktop.Aplicacao("editor", "%f", {"text/plain"});
  const Execucao e = Imprimir();
  ASSERT_TRUE(e.terminou);
  EXPECT_EQ(e.codigo, 0);
  EXPECT_TRUE(Sereno()) << inst_.Textos().join(" | ").toStdString();
  ASSERT_EQ(PaginasPdf(Pdf()), 2);
  // The finished report is opened for the operator.
  EXPECT_EQ(desktop.Iniciados(), (QList<QStringList>{{editor, relatorio}}));
  ASSERT_TRUE(QFile::exists(relatorio));
  const QStringList linhas = QString::fromUtf8(LerArquivo(relatorio)).split(QStringLiteral("\r\n"));
  EXPECT_EQ(linhas,
            (QStringList{QString(), QStringLiteral("*** PROJETO : %1 *** LADO : FRENTE").arg(Projeto().toUpper()),
                         QString(), "Lote A", "Lote A", QString()}))
      << linhas.join(" | ").toStdString();
}
