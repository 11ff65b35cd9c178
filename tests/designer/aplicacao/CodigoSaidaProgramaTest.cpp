// The exit code of the real dravelt binary in its print modes, as a batch
// caller sees it: 0 when everything asked for came out as it should, 1 when
// a step failed and said so in its box (a data source that could not be
// connected, imported or read, a companion file that could not be read, a
// write-back that failed, a run stopped before its last record by a data
// file that changed under it). What the operator chose (a printer dialog
// cancelled) and a data file without records are no failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "designer/support/ArquivosPrograma.h"
#include "designer/support/InstalacaoPrograma.h"
#include "platform/CupsdPrivado.h"
#include "production/controle/DiarioControle.h"
#include "designer/support/ProjetoCartoesBanco.h"
#include "support/TestSupport.h"

namespace {

// A file of that name made a named pipe.
void Fifo(const QString& arquivo) {
  QFile::remove(arquivo);
  ASSERT_EQ(::mkfifo(QFile::encodeName(arquivo).constData(), 0644), 0) << arquivo.toStdString();
}

// A SQLite database of n people and a card project over it, one card a
// page: print control by id and a write-back that counts each printed row.
void CriarProjetoBanco(const QString& pasta, int pessoas, const QByteArray& atualizacao) {
  ProcCriarProjetoCartoesBanco(pasta, {.pessoas = pessoas, .atualizacao = atualizacao});
}

const QByteArray Contar = "UPDATE pessoas SET impresso = impresso + 1 WHERE id = <ID>";

// The pages of a PDF file as pdfinfo gives them; -1 when it cannot tell.
int PaginasPdf(const QString& pdf) {
  if (!QFileInfo::exists(pdf)) return -1;
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {pdf});
  if (!p.waitForFinished(60000)) return -1;
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
          .match(QString::fromUtf8(p.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class CodigoSaida : public ::testing::Test {
 public:  // the cases' preparations reach the copy
  // A fresh copy of the shipped example, in place of what a case left.
  void CopiarExemplo() {
    exemplo_ = inst_.Pasta("Crachá");
    CopiarExemploCracha(exemplo_);
  }

  QString Exemplo(const QString& nome) const { return exemplo_ + "/" + nome; }

  // The exit code of a run to its end; -1 when it did not end. argumentos
  // follow the project on the command line (a diagnostic switch).
  int Imprimir(const QString& modo, const QString& projeto, const QStringList& extras = {},
               const QStringList& argumentos = {}) {
    QFile::remove(inst_.Log());
    for (const QString& pdf : QDir(inst_.Pasta(".")).entryList({"saida*.pdf"}, QDir::Files))
      QFile::remove(inst_.Pasta(pdf));
    auto p = inst_.Iniciar(QStringList{modo, "/P:" + projeto} + argumentos, 0, extras);
    if (!p->waitForFinished(120000)) {
      p->kill();
      p->waitForFinished();
      return -1;
    }
    return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
  }

  Instalacao inst_;
  QString exemplo_;
};

TEST_F(CodigoSaida, CadaFalhaDitaTerminaComUmEOQueOOperadorEscolheComZero) {
  const QString banco = inst_.Pasta("banco");
  struct Caso {
    const char* nome;
    bool doBanco;  // the SQLite project, else the shipped example
    std::function<void(CodigoSaida&)> preparar;
    const char* modo;
    int codigo;
    const char* caixa;  // the start of a box of the log that says why; "" none needed
    QStringList extras;
    int pdf = -1;  // 1 printed, 0 nothing printed, -1 either
  };
  const auto semNada = [](CodigoSaida&) {};
  const std::vector<Caso> casos = {
      {"tudo impresso", false, semNada, "/C:IE2", 0, "", {}, 1},
      {"arquivo de dados sem registros",
       false,
       [](CodigoSaida& t) {
         ASSERT_TRUE(GravarArquivo(t.Exemplo("funcionarios.txt"), "NOME,CARGO,MATRICULA,FOTO\r\n"));
       },
       "/C:IE2",
       0,
       "NENHUM REGISTRO PARA IMPRIMIR",
       {},
       0},
      {"o operador cancela o diálogo da impressora",
       false,
       [](CodigoSaida& t) {
         Acrescentar(t.Exemplo("Crachá.ini"), "Geral", "Imprimir.ExibirCfgImpAposImp=1\r\nImprimir.MoverDispImp=1\r\n");
         ASSERT_TRUE(GravarArquivo(t.inst_.Pasta("respostas.txt"), "Cancelar\n"));
       },
       "/C:IE1",
       0,
       "",
       {QStringLiteral("DRAVELT_RESPOSTAS=") + inst_.Pasta("respostas.txt")},
       0},
      {"arquivo de dados ausente",
       false,
       [](CodigoSaida& t) { QFile::remove(t.Exemplo("funcionarios.txt")); },
       "/C:IE2",
       1,
       "DADOS DESCONECTADOS",
       {}},
      {"arquivo de dados FIFO",
       false,
       [](CodigoSaida& t) { Fifo(t.Exemplo("funcionarios.txt")); },
       "/C:IE2",
       1,
       "",
       {}},
      {"arquivo de dados de 2 GiB",
       false,
       [](CodigoSaida& t) { ASSERT_TRUE(QFile::resize(t.Exemplo("funcionarios.txt"), qint64(1) << 31)); },
       "/C:IE2",
       1,
       "FALHA RENOVAR DADOS",
       {}},
      {"comando de importação recusado",
       false,
       [](CodigoSaida& t) {
         Acrescentar(t.Exemplo("Crachá.ini"), "Geral", "Conexao.CmdTxtAtv=1\r\nConexao.CmdTxtExe=/bin/false\r\n");
       },
       "/C:IE2",
       1,
       "COMANDO IMPORTAÇÃO",
       {}},
      {"arquivo companheiro ilegível",
       false,
       [](CodigoSaida& t) { Fifo(t.Exemplo("Crachá.ini")); },
       "/C:IE2",
       1,
       "FALHA AO LER ARQUIVO",
       {}},
      {"banco: tudo impresso", true, semNada, "/C:IE2", 0, "", {}, 1},
      {"banco: tabelas danificadas",
       true,
       [](CodigoSaida& t) {
         QByteArray bytes = LerArquivo(t.inst_.Pasta("banco/pessoas.db"));
         bytes.replace(100, bytes.size() - 100, QByteArray(bytes.size() - 100, '\xA5'));
         ASSERT_TRUE(GravarArquivo(t.inst_.Pasta("banco/pessoas.db"), bytes));
       },
       "/C:IE2",
       1,
       "FALHA CONECTAR DADOS",
       {}},
      {"banco FIFO", true, [](CodigoSaida& t) { Fifo(t.inst_.Pasta("banco/pessoas.db")); }, "/C:IE2", 1, "", {}},
      {"banco: gravação de volta recusada",
       true,
       [](CodigoSaida& t) {
         QByteArray projeto = LerArquivo(t.inst_.Pasta("banco/cartoes.vqp"));
         projeto.replace("UPDATE pessoas", "UPDATE tabela_ausente");
         ASSERT_TRUE(GravarArquivo(t.inst_.Pasta("banco/cartoes.vqp"), projeto));
       },
       "/C:IE2",
       1,
       "FALHA ATUALIZAR DADOS",
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CopiarExemplo();
    QDir(banco).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(banco));
    CriarProjetoBanco(banco, 3, Contar);
    c.preparar(*this);
    const QString projeto = c.doBanco ? banco + "/cartoes.vqp" : Exemplo("Crachá.vqp");
    EXPECT_EQ(Imprimir(QString::fromUtf8(c.modo), projeto, c.extras), c.codigo)
        << inst_.Textos().join(" | ").toStdString();
    if (c.pdf >= 0) EXPECT_EQ(QFileInfo::exists(inst_.Pasta("saida.pdf")), c.pdf == 1);
    if (*c.caixa) {
      const QStringList textos = inst_.Textos();
      EXPECT_TRUE(std::any_of(textos.cbegin(), textos.cend(), [&](const QString& t) {
        return t.startsWith(QString::fromUtf8(c.caixa));
      })) << textos.join(" | ").toStdString();
    }
  }
}

// What the boxes say of a path where something other than a file stands,
// or of a file too large, in the log (where "\\r" stands for a line break):
// what it is, advice that fits, once however many records ask for it, and
// the path as it is.
TEST_F(CodigoSaida, CaixasDizemOQueEstaNoCaminhoUmaVezEComOCaminhoComoE) {
  const QString banco = inst_.Pasta("banco");
  struct Caso {
    const char* nome;
    bool doBanco;
    std::function<void(CodigoSaida&)> preparar;
    QString caixa;   // the start of the box
    QString trecho;  // what it must hold
  };
  const std::vector<Caso> casos = {
      {"projeto FIFO", false, [](CodigoSaida& t) { Fifo(t.Exemplo("Crachá.vqp")); },
       QStringLiteral("PROJETO NÃO É UM ARQUIVO COMUM: É UM PIPE NOMEADO (FIFO) !"),
       "\\r\\r" + inst_.Pasta("Crachá/Crachá.vqp")},
      {"arquivo de dados FIFO", false, [](CodigoSaida& t) { Fifo(t.Exemplo("funcionarios.txt")); },
       QStringLiteral("FALHA RENOVAR DADOS !"),
       QStringLiteral("ERRO: NÃO É UM ARQUIVO COMUM: É UM PIPE NOMEADO (FIFO)\\r\\rSOLUÇÕES: CONFIGURE MENU -> DADOS / "
                      "SELECIONAR ARQUIVO DE DADOS COM UM ARQUIVO COMUM")},
      {"arquivo de dados FIFO, desconectado", false, [](CodigoSaida& t) { Fifo(t.Exemplo("funcionarios.txt")); },
       QStringLiteral("DADOS DESCONECTADOS !"),
       QStringLiteral("ARQUIVO DE DADOS NÃO É UM ARQUIVO COMUM: É UM PIPE NOMEADO (FIFO) !")},
      {"arquivo de dados de 2 GiB", false,
       [](CodigoSaida& t) { ASSERT_TRUE(QFile::resize(t.Exemplo("funcionarios.txt"), qint64(1) << 31)); },
       QStringLiteral("FALHA RENOVAR DADOS !"),
       QStringLiteral("SOLUÇÕES: DIVIDA O ARQUIVO DE DADOS EM ARQUIVOS MENORES QUE 2 GB")},
      {"arquivo companheiro FIFO", false, [](CodigoSaida& t) { Fifo(t.Exemplo("Crachá.ini")); },
       QStringLiteral("FALHA AO LER ARQUIVO !"),
       "\\r\\r" + inst_.Pasta("Crachá/Crachá.ini") + "\\r\\rNÃO É UM ARQUIVO COMUM"},
      {"banco FIFO", true, [](CodigoSaida& t) { Fifo(t.inst_.Pasta("banco/pessoas.db")); },
       QStringLiteral("FALHA CONECTAR DADOS !"),
       "BANCO DE DADOS NÃO É UM ARQUIVO COMUM: É UM PIPE NOMEADO (FIFO) !\\r\\r" + inst_.Pasta("banco/pessoas.db")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CopiarExemplo();
    QDir(banco).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(banco));
    CriarProjetoBanco(banco, 3, Contar);
    c.preparar(*this);
    EXPECT_EQ(Imprimir("/C:IE2", c.doBanco ? banco + "/cartoes.vqp" : Exemplo("Crachá.vqp")), 1);
    QStringList caixas;
    for (const QString& t : inst_.Textos())
      if (t.startsWith(c.caixa)) caixas << t;
    ASSERT_EQ(caixas.size(), 1) << inst_.Textos().join(" | ").toStdString();
    EXPECT_TRUE(caixas[0].contains(c.trecho)) << caixas[0].toStdString();
  }
}

TEST_F(CodigoSaida, ArquivoDeDadosAlteradoNoMeioDaImpressaoParaETerminaComUm) {
  // 2,000 badges with print control, a job per page of ten. Once the first
  // job has been delivered and its marks journaled, a line is added to the
  // data file: the run stops before the next record it reads.
  CopiarExemplo();
  Acrescentar(Exemplo("Crachá.vqp"), "Geral", "CtlImpExe=1\r\nCtlImpCpo=MATRICULA\r\n");
  Acrescentar(Exemplo("Crachá.ini"), "Geral", "QuebraSpool=1\r\n");
  QByteArray dados = "NOME,CARGO,MATRICULA,FOTO\r\n";
  for (int i = 1; i <= 2000; ++i)
    dados += "Pessoa " + QByteArray::number(i) + ",Cargo," + QByteArray::number(50000000 + i) + ",foto1.jpg\r\n";
  ASSERT_TRUE(GravarArquivo(Exemplo("funcionarios.txt"), dados));
  const QString controle = Exemplo("Crachá (Controle de Impressão).csv");
  ASSERT_TRUE(GravarArquivo(controle, "MATRICULA\r\n"));
  const int inotify = ::inotify_init1(IN_CLOEXEC);
  ASSERT_GE(inotify, 0);
  ASSERT_GE(::inotify_add_watch(inotify, QFile::encodeName(exemplo_).constData(), IN_CLOSE_WRITE), 0);

  QFile::remove(inst_.Log());
  auto p = inst_.Iniciar({"/C:IE2", "/P:" + Exemplo("Crachá.vqp")});
  const bool visto =
      EsperarEventos(inotify, QFile::encodeName(QFileInfo(FuncCaminhoDiarioControle(controle)).fileName()), 1);
  ::close(inotify);
  QFile f(Exemplo("funcionarios.txt"));
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write("Pessoa Nova,Cargo,59999999,foto1.jpg\r\n");
  f.close();
  ASSERT_TRUE(p->waitForFinished(120000));
  ASSERT_TRUE(visto);
  EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p->exitCode(), 1);
  const QStringList textos = inst_.Textos();
  EXPECT_TRUE(std::any_of(textos.cbegin(), textos.cend(), [](const QString& t) {
    return t.startsWith(QStringLiteral("ARQUIVO DE DADOS ALTERADO DURANTE A IMPRESSÃO !"));
  })) << textos.join(" | ").toStdString();
  // Stopped part way: some jobs came out, not all of them.
  const QStringList marcas = QString::fromLatin1(LerArquivo(controle)).split("\r\n", Qt::SkipEmptyParts);
  EXPECT_GT(marcas.size(), 1);
  EXPECT_LT(marcas.size(), 2001);
}

// Each document counted one way: its mark, its write-back and the counters
// together. A run that printed every document but some with a box of their
// own (a missing photo, a stripe that cannot be written as set) counts
// them all printed and ends with 2, "done, but look"; settings that print
// nothing, or print every record without its data, end with 1.
TEST_F(CodigoSaida, OQueSaiuComCaixaTerminaComDoisEContaComoImpresso) {
  // The front's stripe writes track 2 with each record's MATRICULA through
  // the settings of the printer "Cartao Mag" (or of none).
  const auto tarja = [](const QByteArray& impressora) {
    return [impressora](CodigoSaida& t) {
      QFile f(t.Exemplo("Crachá.vqp"));
      ASSERT_TRUE(f.open(QIODevice::Append));
      f.write("\r\n[Lado1Componente7]\r\nTipo=6\r\nNome=Tarja\r\nTarMagImp=" + impressora +
              "\r\nTarMagGrv2=1\r\nTarMagTpo2=1\r\nTarMagCpo2=MATRICULA\r\n");
    };
  };
  struct Caso {
    const char* nome;
    std::function<void(CodigoSaida&)> preparar;
    int codigo;
    const char* caixa;  // the start of a box of the log that says why; "" none needed
    int marcas;         // records marked printed (of 12), and the pages counted with them
    int paginas;
  };
  const std::vector<Caso> casos = {
      {"tudo impresso", [](CodigoSaida&) {}, 0, "", 12, 2},
      {"uma foto ausente", [](CodigoSaida& t) { ASSERT_TRUE(QFile::remove(t.Exemplo("Fotos/foto1.jpg"))); }, 2, "", 12,
       2},
      // A field count above the field sections: the field without a section
      // has no name, and no unset choice (the quantity field) names it.
      {"um campo além das seções",
       [](CodigoSaida& t) {
         QByteArray projeto = LerArquivo(t.Exemplo("Crachá.vqp"));
         ASSERT_TRUE(projeto.contains("CampoFinal=4\r\n"));
         projeto.replace("CampoFinal=4\r\n", "CampoFinal=5\r\n");
         ASSERT_TRUE(GravarArquivo(t.Exemplo("Crachá.vqp"), projeto));
       },
       0, "", 12, 2},
      {"tarja sem arquivo de configuração", tarja("Cartao Mag"), 2, "TARJA MAGNÉTICA !", 12, 2},
      {"tarja sem impressora", tarja(""), 1, "TARJA MAGNÉTICA -> AJUSTAR PROPRIEDADES !", 0, 0},
      {"todos os nomes de campos ausentes",
       [](CodigoSaida& t) {
         QByteArray dados = LerArquivo(t.Exemplo("funcionarios.txt"));
         dados.replace("NOME,CARGO,MATRICULA,FOTO", "A,B,C,D");
         ASSERT_TRUE(GravarArquivo(t.Exemplo("funcionarios.txt"), dados));
       },
       1, "TODOS NOMES DE CAMPOS AUSENTES NA BASE DE DADOS !", -1, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CopiarExemplo();
    Acrescentar(Exemplo("Crachá.vqp"), "Geral", "CtlImpExe=1\r\nCtlImpCpo=MATRICULA\r\n");
    c.preparar(*this);
    EXPECT_EQ(Imprimir("/C:IE2", Exemplo("Crachá.vqp")), c.codigo) << inst_.Textos().join(" | ").toStdString();
    const QStringList textos = inst_.Textos();
    if (c.codigo != 0) EXPECT_FALSE(textos.isEmpty());  // never without a box that says why
    if (*c.caixa)
      EXPECT_TRUE(std::any_of(textos.cbegin(), textos.cend(), [&](const QString& t) {
        return t.startsWith(QString::fromUtf8(c.caixa));
      })) << textos.join(" | ").toStdString();
    if (c.marcas >= 0) {
      const QStringList marcas = QString::fromLatin1(LerArquivo(Exemplo("Crachá (Controle de Impressão).csv")))
                                     .split("\r\n", Qt::SkipEmptyParts)
                                     .mid(1);
      EXPECT_EQ(marcas.size(), c.marcas);
      const QByteArray companheiro = LerArquivo(Exemplo("Crachá.ini"));
      EXPECT_TRUE(companheiro.contains("Imprimir.PaginasImps=" + QByteArray::number(c.paginas) + "\r\n"))
          << companheiro.constData();
      EXPECT_EQ(QFileInfo::exists(inst_.Pasta("saida.pdf")), c.marcas > 0);
    }
  }
}

// A photo name of a record with a ".." part is looked up in no picture
// folder, where it would lead out of it: its box says so, not that the file
// is missing, whether a file stands where it leads or not.
TEST_F(CodigoSaida, FotoComPontoPontoDizQueSaiDaPasta) {
  const char* nomes[] = {"../Fotos/foto1.jpg", "sub/../foto1.jpg", "..\\..\\fora.jpg"};
  for (const char* nome : nomes) {
    SCOPED_TRACE(nome);
    CopiarExemplo();
    ASSERT_TRUE(QFile::copy(Exemplo("Fotos/foto2.jpg"), inst_.Pasta("fora.jpg")) ||
                QFile::exists(inst_.Pasta("fora.jpg")));
    QByteArray dados = LerArquivo(Exemplo("funcionarios.txt"));
    // The first record's photo.
    const qsizetype i = dados.indexOf(",foto1.jpg\n");
    ASSERT_GE(i, 0);
    dados.replace(i + 1, 9, nome);
    ASSERT_TRUE(GravarArquivo(Exemplo("funcionarios.txt"), dados));
    EXPECT_EQ(Imprimir("/C:IE2", Exemplo("Crachá.vqp")), 2) << inst_.Textos().join(" | ").toStdString();
    const QStringList falhas = inst_.Textos().filter("FALHA IMAGEM !");
    ASSERT_EQ(falhas.size(), 1) << inst_.Textos().join(" | ").toStdString();
    EXPECT_TRUE(falhas[0].contains("MENSAGEM: NOME DA IMAGEM FORA DA PASTA DAS IMAGENS")) << falhas[0].toStdString();
    // The name as the record holds it (the log doubles a backslash).
    EXPECT_TRUE(falhas[0].contains(QString::fromUtf8(nome).replace("\\", "\\\\"))) << falhas[0].toStdString();
    EXPECT_FALSE(falhas[0].contains("AUSENTE")) << falhas[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(inst_.Pasta("saida.pdf")));
  }
}

// "Done, but look" comes only from what happened to a document: a bar
// code value its standard refuses ends with 2 on whichever record it is,
// also the one the project showed as it opened (its box was shown then,
// and not again); the boxes of a diagnostic switch are no document's, and
// a clean run with them ends with 0.
TEST_F(CodigoSaida, SoOQueAconteceuAUmDocumentoTerminaComDois) {
  // Three records listed in the order of the file, the first shown as the
  // project opens.
  const auto dados = [](const QByteArray& matricula1, const QByteArray& matricula2) {
    return [=](CodigoSaida& t) {
      ASSERT_TRUE(
          GravarArquivo(t.Exemplo("funcionarios.txt"), "NOME,CARGO,MATRICULA,FOTO\r\nA Pessoa,Cargo," + matricula1 +
                                                           ",foto1.jpg\r\nB Pessoa,Cargo," + matricula2 +
                                                           ",foto2.jpg\r\nC Pessoa,Cargo,10234595,foto3.jpg\r\n"));
    };
  };
  // The front's stripe writes track 2 through the example settings that
  // come with the program.
  const auto tarja = [](CodigoSaida& t) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVELT_TREE_DIR "/Impressoras/Exemplo PDF.ini"),
                            t.inst_.Pasta("Dravelt/Impressoras/Exemplo PDF.ini")));
    QFile f(t.Exemplo("Crachá.vqp"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(
        "\r\n[Lado1Componente7]\r\nTipo=6\r\nNome=Tarja\r\nTarMagImp=Exemplo PDF\r\n"
        "TarMagGrv2=1\r\nTarMagTpo2=1\r\nTarMagCpo2=MATRICULA\r\n");
  };
  struct Caso {
    const char* nome;
    std::function<void(CodigoSaida&)> preparar;
    QStringList argumentos;
    int codigo;
    const char* caixa;  // a box the log must hold; "" none
  };
  const std::vector<Caso> casos = {
      {"tudo certo", dados("10234571", "10234588"), {}, 0, ""},
      {"código 39 recusado no primeiro registro", dados("1023#4571", "10234588"), {}, 2, "Code39 bad Data <#>"},
      {"código 39 recusado no segundo registro", dados("10234571", "1023#4588"), {}, 2, "Code39 bad Data <#>"},
      {"diagnóstico das imagens", dados("10234571", "10234588"), {"/D:IMG"}, 0, "GUARDOU NO CACHE"},
      {"diagnóstico da tarja",
       [&](CodigoSaida& t) {
         dados("10234571", "10234588")(t);
         tarja(t);
       },
       {"/D:MAG"},
       0,
       "SEÇÃO: Trilha2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CopiarExemplo();
    QFile::remove(inst_.Pasta("Dravelt/Impressoras/Exemplo PDF.ini"));
    c.preparar(*this);
    EXPECT_EQ(Imprimir("/C:IE2", Exemplo("Crachá.vqp"), {}, c.argumentos), c.codigo)
        << inst_.Textos().join(" | ").toStdString();
    EXPECT_EQ(PaginasPdf(inst_.Pasta("saida.pdf")), 1);
    if (*c.caixa) {
      const QStringList textos = inst_.Textos();
      EXPECT_TRUE(std::any_of(textos.cbegin(), textos.cend(), [&](const QString& t) {
        return t.contains(QString::fromUtf8(c.caixa));
      })) << textos.join(" | ").toStdString();
    }
  }
}

// A project whose printer is missing (no such queue is installed) prints on
// the start-up default, the built-in "PDF", with that printer's margins: a
// box names both, the run ends with 2, and the companion file keeps the
// project's own printer for the runs after, when the queue may be back.
TEST_F(CodigoSaida, ImpressoraAusenteImprimeNaPadraoAvisaETerminaComDois) {
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    if (vez == 1) {
      CopiarExemplo();
      QByteArray companheiro = LerArquivo(Exemplo("Crachá.ini"));
      companheiro.replace("Imprimir.NomeImpressora=PDF", "Imprimir.NomeImpressora=Fila Ausente");
      // The missing printer's margins, which would put the sheet's last row
      // beyond the page of the printer that prints.
      companheiro += "[Fila Ausente]\r\nCbrFreTop=99000\r\n";
      ASSERT_TRUE(GravarArquivo(Exemplo("Crachá.ini"), companheiro));
    }
    EXPECT_EQ(Imprimir("/C:IE2", Exemplo("Crachá.vqp")), 2) << inst_.Textos().join(" | ").toStdString();
    EXPECT_EQ(PaginasPdf(inst_.Pasta("saida.pdf")), 2);
    const QStringList textos = inst_.Textos().filter(QStringLiteral("IMPRESSORA DO PROJETO AUSENTE !"));
    ASSERT_EQ(textos.size(), 1) << inst_.Textos().join(" | ").toStdString();
    EXPECT_TRUE(textos[0].contains(QStringLiteral("(FILA AUSENTE)"))) << textos[0].toStdString();
    EXPECT_TRUE(textos[0].contains(QStringLiteral("IMPRESSO NA IMPRESSORA: PDF"))) << textos[0].toStdString();
    EXPECT_TRUE(inst_.Textos().filter(QStringLiteral("EXCEDE TAMANHO DA PÁGINA")).isEmpty())
        << inst_.Textos().join(" | ").toStdString();
    EXPECT_TRUE(LerArquivo(Exemplo("Crachá.ini")).contains("Imprimir.NomeImpressora=Fila Ausente\r\n"))
        << LerArquivo(Exemplo("Crachá.ini")).constData();
  }
}

// A project that prints on a CUPS queue: while the queue is no longer
// installed, its runs print on the start-up default and say so, ending with
// 2; once the queue is back they print on it again, the project having kept
// its name.
TEST_F(CodigoSaida, FilaDoCupsRemovidaEDeVoltaRecebeOsTrabalhosDeNovo) {
  CupsdPrivado cups;
  if (!cups.Iniciar()) GTEST_SKIP() << "cupsd cannot run here: " << qPrintable(cups.Motivo());
  const QString fila = QStringLiteral("Crachas");
  QString erro;
  if (!cups.CriarFila(fila, cups.Caminho(QStringLiteral("saida/fila.out")), erro)) GTEST_SKIP() << qPrintable(erro);
  CopiarExemplo();
  QByteArray companheiro = LerArquivo(Exemplo("Crachá.ini"));
  companheiro.replace("Imprimir.NomeImpressora=PDF", "Imprimir.NomeImpressora=" + fila.toUtf8());
  ASSERT_TRUE(GravarArquivo(Exemplo("Crachá.ini"), companheiro));
  const QStringList extras = {QStringLiteral("CUPS_SERVER=") + cups.Servidor()};
  const auto ausente = [&] { return inst_.Textos().filter(QStringLiteral("IMPRESSORA DO PROJETO AUSENTE !")); };

  EXPECT_EQ(Imprimir("/C:IE2", Exemplo("Crachá.vqp"), extras), 0) << inst_.Textos().join(" | ").toStdString();
  EXPECT_FALSE(QFileInfo::exists(inst_.Pasta("saida.pdf")));
  ASSERT_TRUE(cups.AguardarConcluidos(fila, 1, erro)) << qPrintable(erro);

  QProcess lpadmin;
  lpadmin.start(QStringLiteral("lpadmin"), {QStringLiteral("-h"), cups.Servidor(), QStringLiteral("-x"), fila});
  ASSERT_TRUE(lpadmin.waitForFinished(30000) && lpadmin.exitCode() == 0) << lpadmin.readAllStandardError().constData();
  EXPECT_EQ(Imprimir("/C:IE2", Exemplo("Crachá.vqp"), extras), 2) << inst_.Textos().join(" | ").toStdString();
  EXPECT_EQ(PaginasPdf(inst_.Pasta("saida.pdf")), 2);
  ASSERT_EQ(ausente().size(), 1) << inst_.Textos().join(" | ").toStdString();
  EXPECT_TRUE(ausente()[0].contains("(" + fila.toUpper() + ")")) << ausente()[0].toStdString();
  EXPECT_TRUE(LerArquivo(Exemplo("Crachá.ini")).contains("Imprimir.NomeImpressora=" + fila.toUtf8() + "\r\n"));

  ASSERT_TRUE(cups.CriarFila(fila, cups.Caminho(QStringLiteral("saida/fila.out")), erro)) << qPrintable(erro);
  EXPECT_EQ(Imprimir("/C:IE2", Exemplo("Crachá.vqp"), extras), 0) << inst_.Textos().join(" | ").toStdString();
  EXPECT_FALSE(QFileInfo::exists(inst_.Pasta("saida.pdf")));
  EXPECT_TRUE(ausente().isEmpty());
  ASSERT_TRUE(cups.AguardarConcluidos(fila, 1, erro)) << qPrintable(erro);
}

// Driver copies on the built-in "PDF" printer: a job per sheet of one
// record, and the sheet as many times in its file as the record's quantity
// needs, never fewer badges than the run counts. The quantity field's 20 and
// 15 (made 20, whole sheets) on sheets of ten give two pages each; copies
// per record of 15 without the field give two sheets as well.
TEST_F(CodigoSaida, CopiasDoDriverSaemTodasNoPdf) {
  struct Caso {
    const char* nome;
    QByteArray projeto, companheiro;  // added to [Geral]
    QByteArray dados;
    QList<int> paginas;  // of each job's file, in order
  };
  const std::vector<Caso> casos = {
      {"campo de quantidade",
       "Conexao.CampoPerfil=QTD\r\n",
       "CopDrvPrn=1\r\n",
       "NOME,CARGO,MATRICULA,FOTO,QTD\r\nA Pessoa,Cargo,10234571,foto1.jpg,20\r\n"
       "B Pessoa,Cargo,10234588,foto2.jpg,15\r\n",
       {2, 2}},
      {"cópias por registro",
       "Imprimir.SalvarVezes=1\r\n",
       "CopDrvPrn=1\r\nImprimir.VezesPerfil=15\r\n",
       "NOME,CARGO,MATRICULA,FOTO\r\nA Pessoa,Cargo,10234571,foto1.jpg\r\n",
       {2}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CopiarExemplo();
    QByteArray projeto = LerArquivo(Exemplo("Crachá.vqp"));
    projeto.replace("CampoFinal=4\r\n", "CampoFinal=5\r\n");
    projeto.replace("[Campo4]\r\nNome=FOTO\r\n", "[Campo4]\r\nNome=FOTO\r\n[Campo5]\r\nNome=QTD\r\n");
    ASSERT_TRUE(GravarArquivo(Exemplo("Crachá.vqp"), projeto));
    Acrescentar(Exemplo("Crachá.vqp"), "Geral", c.projeto);
    Acrescentar(Exemplo("Crachá.ini"), "Geral", c.companheiro);
    ASSERT_TRUE(GravarArquivo(Exemplo("funcionarios.txt"), c.dados));
    EXPECT_EQ(Imprimir("/C:IE2", Exemplo("Crachá.vqp")), 0) << inst_.Textos().join(" | ").toStdString();
    QList<int> paginas;
    for (int n = 1; n <= c.paginas.size() + 1; ++n) {
      const QString pdf = inst_.Pasta(n == 1 ? QStringLiteral("saida.pdf") : QStringLiteral("saida (%1).pdf").arg(n));
      if (QFileInfo::exists(pdf)) paginas << PaginasPdf(pdf);
    }
    EXPECT_EQ(paginas, c.paginas);
  }
}

}  // namespace
