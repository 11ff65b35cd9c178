// The real dravelt binary printing from the command line ("/C:IE2": every
// record, no dialog) to the built-in "PDF" printer, read back with the
// poppler tools and zbarimg as a person would check the sheets. The project
// is the shipped badge example: twelve records with accented names, five
// photos shared among them and a Code 39 barcode of each registration number.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include "designer/InstalacaoPrograma.h"
#include "support/TestSupport.h"

namespace {

const QString PastaExemplo = QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Exemplos/Crachá");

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
    QDir().mkpath(exemplo_ + "/Fotos");
    QDirIterator arquivos(PastaExemplo, QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
      const QString origem = arquivos.next();
      ASSERT_TRUE(QFile::copy(origem, exemplo_ + "/" + QDir(PastaExemplo).relativeFilePath(origem))) << origem.toStdString();
    }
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

  // Ten badges of 85 x 54 mm to an A4 sheet: the twelve records fill two.
  EXPECT_EQ(PaginasPdf(Pdf()), 2);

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
  EXPECT_EQ(e.codigo, 0);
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

}  // namespace
