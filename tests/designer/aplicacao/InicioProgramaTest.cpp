// How the real dravelt binary ends when it cannot start its work: where no
// display can be opened (one line on standard error, exit code 1, in every
// mode), and for what its command line and its printers refuse (a box of the
// log and exit code 1, as the batch caller's table says).
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "designer/support/InstalacaoPrograma.h"
#include "support/TestSupport.h"

namespace {

struct Fim {
  int codigo = -1;  // -1: killed by a signal, or it did not end
  QByteArray erro;  // standard error
};

// The program started with the environment a terminal without a display
// gives: no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM, plus extras.
Fim RodarSemDisplay(const QString& programa, const QStringList& args, const Instalacao& inst,
                    const QStringList& extras = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
    env.remove(QLatin1String(variavel));
  env.insert("XDG_RUNTIME_DIR", inst.Runtime());
  env.insert("DRAVELT_PDF", inst.Pasta("saida.pdf"));
  for (const QString& e : extras) env.insert(e.section('=', 0, 0), e.section('=', 1));
  p.setProcessEnvironment(env);
  p.start(programa, args);
  Fim fim;
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    return fim;
  }
  fim.erro = p.readAllStandardError();
  if (p.exitStatus() == QProcess::NormalExit) fim.codigo = p.exitCode();
  return fim;
}

}  // namespace

TEST(InicioPrograma, SemDisplayDizEmUmaLinhaQuePrecisaDeUmETerminaComUm) {
  Instalacao inst;
  // No run gets as far as its project.
  const QString exemplo = inst.Pasta("Crachá.vqp");
  const QString fenwisp = QStringLiteral(DRAVELT_TREE_DIR "/Programas/fenwisp");
  const struct {
    const char* caso;
    QString programa;
    QStringList args;
    QStringList extras;
    const char* ambiente;  // what the line tells of the environment
  } casos[] = {
      {"ajuda", inst.Programa(), {"--help"}, {}, "DISPLAY: nenhum, WAYLAND_DISPLAY: nenhum"},
      {"edição", inst.Programa(), {"/C:EDT"}, {}, "DISPLAY: nenhum"},
      {"impressão", inst.Programa(), {"/C:IE2", "/P:" + exemplo}, {}, "DISPLAY: nenhum"},
      // A display named that nothing answers, and a platform asked for by
      // name: the same end.
      {"display que não responde", inst.Programa(), {"/C:IE2", "/P:" + exemplo}, {"DISPLAY=:4711"}, "DISPLAY: :4711"},
      {"plataforma xcb sem display", inst.Programa(), {"/C:EDT"}, {"QT_QPA_PLATFORM=xcb"}, "QT_QPA_PLATFORM: xcb"},
      {"fenwisp", fenwisp, {}, {}, "DISPLAY: nenhum"},
  };
  for (const auto& c : casos) {
    const Fim fim = RodarSemDisplay(c.programa, c.args, inst, c.extras);
    EXPECT_EQ(fim.codigo, 1) << c.caso << ": " << fim.erro.toStdString();
    // One line, the program's own, and nothing of Qt's plugins.
    ASSERT_TRUE(fim.erro.endsWith('\n')) << c.caso << ": " << fim.erro.toStdString();
    EXPECT_EQ(fim.erro.count('\n'), 1) << c.caso << ": " << fim.erro.toStdString();
    const QString linha = QString::fromUtf8(fim.erro).trimmed();
    EXPECT_TRUE(linha.startsWith(QFileInfo(c.programa).fileName() + ": o programa precisa de um display"))
        << c.caso << ": " << linha.toStdString();
    EXPECT_TRUE(linha.contains(QLatin1String(c.ambiente))) << c.caso << ": " << linha.toStdString();
    EXPECT_TRUE(linha.endsWith(QLatin1String("para rodar sem display, QT_QPA_PLATFORM=offscreen")))
        << c.caso << ": " << linha.toStdString();
  }
  // Nothing was printed, and no task slot was left behind.
  EXPECT_FALSE(QFileInfo::exists(inst.Pasta("saida.pdf")));
  EXPECT_FALSE(QFileInfo::exists(inst.PastaTarefa(1)));
}

TEST(InicioPrograma, LinhaDeComandoRecusadaOuNenhumaImpressoraTerminaComUm) {
  // No run gets as far as its project: each ends before it would open it.
  const QString exemplo = QStringLiteral("/nonexistent/Crachá.vqp");
  // With no CUPS scheduler here, hiding the built-in printer leaves none.
  const QStringList semImpressora{"DRAVELT_SEM_PDF=1", "CUPS_SERVER=/nonexistent/cups.sock"};
  const struct {
    const char* caso;
    QStringList args;
    QStringList extras;
    QStringList caixas;  // the start of each box's text, in order
  } casos[] = {
      {"sem argumentos", {}, {}, {"LINHA DE COMANDO !\\r\\rFALTA PARÂMETROS OU ESTÃO INCORRETOS !"}},
      {"modo desconhecido", {"/C:XYZ", "/P:" + exemplo}, {}, {"LINHA DE COMANDO !\\r\\r/C:XYZ"}},
      {"parâmetro desconhecido", {"/C:IE2", "/P:" + exemplo, "/Z:1"}, {}, {"LINHA DE COMANDO !\\r\\rPARÂMETRO: /Z:1"}},
      {"opção de outro programa",
       {"--help"},
       {},
       {"LINHA DE COMANDO !\\r\\rPARÂMETRO: --HELP", "LINHA DE COMANDO !\\r\\rFALTA PARÂMETROS"}},
      {"arquivo de parâmetros ausente",
       {"/C:IE2", "/R:/nonexistent/parametros.txt"},
       {},
       {"LINHA DE COMANDO !\\r\\rARQUIVO NÃO EXISTE !"}},
      {"tarefa fora da faixa", {"/C:IE2", "/P:" + exemplo, "/T:0"}, {}, {"NÚMERO DA TAREFA DEVE SER DE"}},
      {"nenhuma impressora, imprimindo",
       {"/C:IE2", "/P:" + exemplo},
       semImpressora,
       {"NENHUMA IMPRESSORA INSTALADA OU FALTA DEFINIR IMPRESSORA PADRÃO !"}},
  };
  for (const auto& c : casos) {
    Instalacao inst;
    EXPECT_EQ(inst.Rodar(c.args, c.extras), 1) << c.caso << ": " << inst.Textos().join(" | ").toStdString();
    const QStringList textos = inst.Textos();
    ASSERT_EQ(textos.size(), c.caixas.size()) << c.caso << ": " << textos.join(" | ").toStdString();
    for (qsizetype i = 0; i < textos.size(); ++i)
      EXPECT_TRUE(textos[i].startsWith(c.caixas[i])) << c.caso << ": " << textos[i].toStdString();
    EXPECT_FALSE(QFileInfo::exists(inst.Pasta("saida.pdf"))) << c.caso;
  }
}
