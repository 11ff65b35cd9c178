// The real dravelt binary, run from the command line without a person: each
// run gets its own copy of the program folder, its own runtime folder for the
// task slots and a log of every message box.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "designer/support/InstalacaoPrograma.h"
#include "platform/IniFile.h"
#include "support/DesktopTeste.h"
#include "support/TestSupport.h"

namespace {
// True while some process holds the file's lock.
bool Travado(const QString& caminho) {
  const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool livre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return !livre;
}

bool Esperar(const std::function<bool()>& condicao) { return EsperarAte(condicao); }
}  // namespace

TEST(Programa, SemArgumentosMostraUmaCaixaETermina) {
  Instalacao inst;
  EXPECT_NE(inst.Rodar({}), -1);
  EXPECT_EQ(inst.Textos(), QStringList{"LINHA DE COMANDO !\\r\\rFALTA PARÂMETROS OU ESTÃO INCORRETOS !"});
  EXPECT_FALSE(QFileInfo::exists(inst.PastaTarefa(1)));  // the slot was taken and freed
}

TEST(Programa, SemImpressoraNaoInicia) {
  Instalacao inst;
  // With no CUPS scheduler here, hiding the built-in printer leaves none.
  EXPECT_EQ(inst.Rodar({"/C:EDT"}, {"DRAVELT_SEM_PDF=1", "CUPS_SERVER=/nonexistent/cups.sock"}), 1);
  EXPECT_EQ(inst.Textos(), QStringList{"NENHUMA IMPRESSORA INSTALADA OU FALTA DEFINIR IMPRESSORA PADRÃO !"});
}

TEST(Programa, RestaurarPadroesApagaAsConfiguracoesDeTodasAsTarefas) {
  Instalacao inst;
  for (int n : {0, 3, 9}) GravarArquivo(inst.Ini(n), "[Geral]\r\nFlagTopicosAjuda=0\r\n");
  // Answered No (the default): nothing is deleted, the program still ends.
  inst.Rodar({"/C:INI"});
  EXPECT_EQ(inst.Textos(), (QStringList{"RESTAURAR PADRÕES -> TODAS TAREFAS ?", "PROGRAMA SERÁ FINALIZADO !"}));
  EXPECT_TRUE(QFile::exists(inst.Ini(3)));

  const QString respostas = inst.Pasta("respostas.txt");
  GravarArquivo(respostas, "Sim\n");
  QFile::remove(inst.Log());
  inst.Rodar({"RESTAURAR"}, {"DRAVELT_RESPOSTAS=" + respostas});
  EXPECT_EQ(inst.Textos(), (QStringList{"RESTAURAR PADRÕES -> TODAS TAREFAS ?", "PROGRAMA SERÁ FINALIZADO !"}));
  for (int n : {0, 3, 9}) EXPECT_FALSE(QFile::exists(inst.Ini(n))) << n;
}

TEST(Programa, DiagnosticoEmQualquerParteDoArgumentoForaDosCaminhos) {
  const QStringList restaurar{"RESTAURAR PADRÕES -> TODAS TAREFAS ?", "PROGRAMA SERÁ FINALIZADO !"};
  struct {
    QStringList args;
    QStringList textos;
    int codigo;
  } casos[] = {
      // Folders named "t:1" and "d:2" inside a path are neither a task number
      // nor a diagnostic key.
      {{"/C:INI", "/P:/projetos/t:1/d:2/a.vqp"}, restaurar, 0},
      {{"/C:INI", "/d:img"}, QStringList{"DIAGNÓSTICO ATIVADO ! (/D:IMG)"} + restaurar, 0},
      // Anywhere else in an argument a "/D:" is announced first, before the
      // command line is read (and refused).
      {{"EDITAR/d:cmd"},
       {"DIAGNÓSTICO ATIVADO ! (EDITAR/D:CMD)", "LINHA DE COMANDO !\\r\\rPARÂMETRO: EDITAR/D:CMD",
        "LINHA DE COMANDO !\\r\\rFALTA PARÂMETROS OU ESTÃO INCORRETOS !"},
       1},
  };
  for (const auto& c : casos) {
    Instalacao inst;
    EXPECT_EQ(inst.Rodar(c.args), c.codigo) << c.args.join(' ').toStdString();
    EXPECT_EQ(inst.Textos(), c.textos) << c.args.join(' ').toStdString();
  }
}

TEST(Programa, ArquivoDeParametrosQueNaoEArquivoComumEInformado) {
  Instalacao inst;
  const QString fifo = inst.Pasta("parametros");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_EQ(inst.Rodar({"/C:EDT", "/R:" + fifo}), 1);
  EXPECT_EQ(inst.Textos(), QStringList{"LINHA DE COMANDO !\\r\\rARQUIVO NÃO EXISTE !\\r\\r" + fifo});
  EXPECT_FALSE(QFileInfo::exists(inst.PastaTarefa(1)));
}

TEST(Programa, SinalDuranteUmaCaixaDoInicioEncerra) {
  Instalacao inst;
  // No log: the real box opens and waits for a person who never comes.
  auto p = inst.Iniciar({}, 0, {"DRAVELT_MENSAGENS="});
  ASSERT_TRUE(Esperar([&] { return QFile::exists(inst.PastaTarefa(1) + "/LOCK"); }));
  ::kill(pid_t(p->processId()), SIGTERM);
  ASSERT_TRUE(p->waitForFinished(60000));
  EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p->exitCode(), 1);
  EXPECT_FALSE(QFileInfo::exists(inst.PastaTarefa(1)));
}

// The help is the program's own guide, shipped beside it, in the desktop's
// browser: the first start in edit mode offers it (Yes is the default) and
// opens it as F1 does.
TEST(Programa, AjudaAbreOGuiaDoProgramaNoNavegador) {
  Instalacao inst;
  DesktopTeste desktop;
  const QString navegador = desktop.Aplicacao("navegador", "%u", {"x-scheme-handler/https", "text/html"});
  auto p = inst.Iniciar({"/C:EDT"});
  ASSERT_TRUE(Esperar([&] { return inst.Textos().join(' ').contains("Futuramente para aprender"); }))
      << inst.Textos().join(" | ").toStdString();
  ::kill(pid_t(p->processId()), SIGTERM);
  ASSERT_TRUE(p->waitForFinished(20000));
  for (const QString& t : inst.Textos()) EXPECT_FALSE(t.contains("FALHA")) << t.toStdString();
  const QString guia = inst.Pasta("Dravelt/Programas/dravelt.html");
  ASSERT_TRUE(QFile::exists(guia));
  EXPECT_EQ(desktop.Iniciados(), (QList<QStringList>{{navegador, QUrl::fromLocalFile(guia).toString(QUrl::FullyEncoded)}}));
}

TEST(Programa, ImprimirComProjetoAusenteTerminaSemImprimir) {
  Instalacao inst;
  const QString projeto = inst.Pasta("nao existe.vqp");
  EXPECT_NE(inst.Rodar({"/C:IE2", "/P:" + projeto}), -1);
  // The warning, then the open dialog for another project, cancelled.
  EXPECT_EQ(inst.Campos("título"), (QStringList{"Aviso", "Abrir Projeto"}));
  EXPECT_EQ(inst.Textos().value(0), "PROJETO NÃO EXISTE !\\r\\r" + projeto);
  EXPECT_EQ(inst.Campos("resposta"), (QStringList{"OK", "Cancelar"}));
  EXPECT_FALSE(QFile::exists(inst.Pasta("saida.pdf")));
}

TEST(Programa, EdicaoAbreAJanelaEGuardaSuaPosicao) {
  Instalacao inst;
  auto p = inst.Iniciar({"/C:EDT"});
  ASSERT_TRUE(Esperar([&] { return QFile::exists(inst.PastaTarefa(1) + "/LOCK"); }));
  // The window is up once the boxes of its first activation were answered.
  ASSERT_TRUE(Esperar([&] { return inst.Textos().join(' ').contains("Futuramente para aprender"); }))
      << inst.Textos().join(" | ").toStdString();
  EXPECT_EQ(p->state(), QProcess::Running);  // waits for its window to be closed
  ::kill(pid_t(p->processId()), SIGTERM);     // closes the main window
  ASSERT_TRUE(p->waitForFinished(60000));
  EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
  EXPECT_FALSE(QFileInfo::exists(inst.PastaTarefa(1)));
  const IniFile ini(inst.Ini(0));
  EXPECT_TRUE(ini.SectionExists("/C:EDT:FormPrincipal")) << LerArquivo(inst.Ini(0)).constData();
  // The first activation in edit mode offers the step-by-step example once
  // (answered Yes: no program of the test's desktop opens the guide, which
  // the box says with where the guide is), then says where to find it.
  const QStringList textos = inst.Textos();
  ASSERT_EQ(textos.size(), 3) << textos.join(" | ").toStdString();
  EXPECT_EQ(textos[0], QStringLiteral("Deseja aprender com \"EXEMPLO PASSO-A-PASSO\" agora ?"));
  EXPECT_TRUE(textos[1].startsWith(QStringLiteral("NENHUM PROGRAMA DESTE COMPUTADOR ABRE ARQUIVOS"))) << textos[1].toStdString();
  EXPECT_EQ(textos[2], QStringLiteral("Futuramente para aprender:\\r\\r1 - Clique em \"AJUDA / TÓPICOS DA AJUDA\"\\r\\r"
                                      "2 - Clique em \"EXEMPLO PASSO-A-PASSO\""));
  EXPECT_FALSE(ini.ReadBool("Geral", "FlagTopicosAjuda", true));
}

TEST(Programa, TarefasSimultaneasETravaLiberadaAposKill) {
  Instalacao inst;
  std::vector<std::unique_ptr<QProcess>> ps;
  for (int i = 1; i <= 3; ++i) ps.push_back(inst.Iniciar({"/C:PRC"}, i));
  for (int n = 1; n <= 3; ++n)
    ASSERT_TRUE(Esperar([&] { return QFile::exists(inst.PastaTarefa(n) + "/LOCK"); })) << n;
  EXPECT_FALSE(QFileInfo::exists(inst.PastaTarefa(4)));

  auto quarto = inst.Iniciar({"/C:PRC", "/T:2"}, 4);
  ASSERT_TRUE(quarto->waitForFinished(60000));
  EXPECT_EQ(inst.Textos(4), QStringList{"NÚMERO DA TAREFA JÁ EM USO ! (2)"});

  // A program killed outright leaves its LOCK file behind, but no longer
  // holds it: its slot can be taken again.
  auto travadas = [&] {
    int n = 0;
    for (int t = 1; t <= 4; ++t) n += Travado(inst.PastaTarefa(t) + "/LOCK") ? 1 : 0;
    return n;
  };
  EXPECT_EQ(travadas(), 3);
  ::kill(pid_t(ps[1]->processId()), SIGKILL);
  ps[1]->waitForFinished(60000);
  EXPECT_EQ(travadas(), 2);
  auto novo = inst.Iniciar({"/C:PRC"}, 5);
  // The killed instance's slot is free again and the new one takes it, not 4.
  ASSERT_TRUE(Esperar([&] { return travadas() == 3; }));
  EXPECT_FALSE(QFileInfo::exists(inst.PastaTarefa(4)));
  EXPECT_EQ(novo->state(), QProcess::Running);

  for (auto* p : {ps[0].get(), ps[2].get(), novo.get()}) ::kill(pid_t(p->processId()), SIGTERM);
  for (auto* p : {ps[0].get(), ps[2].get(), novo.get()}) EXPECT_TRUE(p->waitForFinished(60000));
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(QFileInfo::exists(inst.PastaTarefa(n))) << n;
}

// A copy of the complete sample project without its password, since no
// person is there to type it; its group's companion file is "Crachás.ini".
QString ProjetoSemSenha(const Instalacao& inst) {
  const QString projeto = inst.Pasta("completo.vqp");
  if (!QFile::copy(CaminhoFixture("projetos/completo.vqp"), projeto)) return {};
  IniFile ini(projeto);
  for (const char* chave : {"SenPrjAtv", "SenPrjAbr", "SenPrjEdt", "SenPrjAlt"}) ini.DeleteKey("Geral", chave);
  return ini.UpdateFile() ? projeto : QString();
}

TEST(Programa, ModosDeImpressaoGravamOCompanheiroAoTerminar) {
  for (const char* modo : {"/C:IE1", "/C:IE2", "/C:IE3"}) {
    Instalacao inst;
    const QString projeto = ProjetoSemSenha(inst);
    ASSERT_FALSE(projeto.isEmpty());
    // Its data source is not there ("DADOS DESCONECTADOS"): nothing is
    // printed, which the exit code tells.
    EXPECT_EQ(inst.Rodar({modo, "/P:" + projeto}), 1) << modo;
    const QStringList textos = inst.Textos();
    // The sample's picture folders are blank and its data file is not there,
    // which the opening and the data source point out; before that, the
    // project check lists the names its settings hold that the sample's
    // fields lack (its fonts are all installed, so it opens). The drawing of
    // its odd components adds its own notices, and nothing else fails.
    ASSERT_GE(textos.size(), 5) << modo << textos.join(" | ").toStdString();
    EXPECT_TRUE(textos[0].startsWith("VÍNCULOS EXTERNOS DO PROJETO FORAM PERDIDOS !")) << modo;
    EXPECT_EQ(inst.Campos("título").value(1), "Erros do Projeto") << modo;
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral(
        "001 -> Componente \"Foto\" (Frente) -> Caixa \"Campo ou Variável\" -> Não Existe (Foto)\\r\\n002 -> ")))
        << modo;
    EXPECT_TRUE(textos[2].startsWith("NOME DA PASTA VAZIO -> PASTA IMAGENS DADOS")) << modo;
    EXPECT_TRUE(textos[3].startsWith("NOME DA PASTA VAZIO -> PASTA IMAGENS FIXAS")) << modo;
    EXPECT_TRUE(textos[4].startsWith("DADOS DESCONECTADOS !")) << modo;
    for (const QString& t : textos) {
      EXPECT_FALSE(t.startsWith("FALHA") || t.startsWith("ENTRE EM CONTATO")) << modo << t.toStdString();
    }
    EXPECT_TRUE(QFile::exists(inst.Pasta("Crachás.ini"))) << modo;
    // A print from the command line never replaces the workstation's data source.
    EXPECT_FALSE(LerArquivo(inst.Pasta("Crachás.ini")).contains("Conexao.")) << modo;
    EXPECT_FALSE(QFileInfo::exists(inst.PastaTarefa(1))) << modo;
  }
}

// A picture component that names no picture shows the example picture of
// the examples folder ("Exemplo1.bmp", which the installation ships),
// found there before any other folder: printing the badge fixture, whose
// photo component names none, tells of no missing picture.
TEST(Programa, ImagemSemNomeMostraAFiguraDeExemplo) {
  Instalacao inst;
  ASSERT_TRUE(QFile::exists(inst.Pasta("Dravelt/Exemplos/Exemplo1.bmp")));
  QDir().mkpath(inst.Pasta("Projetos"));
  for (const QString& f : QDir(CaminhoFixture("janela")).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(CaminhoFixture("janela/" + f), inst.Pasta("Projetos/" + f)));
  EXPECT_EQ(inst.Rodar({"/C:IE2", "/P:" + inst.Pasta("Projetos/cracha.vqp")}), 0);
  for (const QString& t : inst.Textos()) EXPECT_FALSE(t.contains("FALHA IMAGEM")) << t.toStdString();
  EXPECT_TRUE(QFile::exists(inst.Pasta("saida.pdf")));
}

TEST(Programa, AbreOProjetoDaLinhaDeComandoEGravaOCompanheiroAoFechar) {
  Instalacao inst;
  const QString projeto = ProjetoSemSenha(inst);
  ASSERT_FALSE(projeto.isEmpty());
  const QByteArray original = LerArquivo(projeto);
  ASSERT_TRUE(GravarArquivo(inst.Ini(0), "[Geral]\r\nFlagTopicosAjuda=0\r\n"));  // the example was offered before
  auto p = inst.Iniciar({"/C:EDT", "/P:" + projeto});
  ASSERT_TRUE(Esperar([&] { return QFile::exists(inst.Log()); }));  // the missing companion is reported
  QThread::msleep(300);
  EXPECT_EQ(p->state(), QProcess::Running);
  ::kill(pid_t(p->processId()), SIGTERM);
  ASSERT_TRUE(p->waitForFinished(60000));
  const QStringList textos = inst.Textos();
  ASSERT_GE(textos.size(), 6) << textos.join(" | ").toStdString();
  EXPECT_TRUE(textos[0].startsWith("VÍNCULOS EXTERNOS DO PROJETO FORAM PERDIDOS !"));
  EXPECT_TRUE(textos[1].startsWith("001 -> ")) << textos[1].toStdString();  // the project check's list
  // The picture folders were kept in the lost companion file, and so was the
  // data file's name.
  EXPECT_TRUE(textos.contains("NOME DA PASTA VAZIO -> PASTA IMAGENS DADOS (FOTOS, DIGITAIS, ASSINATURAS, ETC) !"));
  EXPECT_TRUE(textos.contains("NOME DA PASTA VAZIO -> PASTA IMAGENS FIXAS (FUNDOS, LOGOS, FIGURAS, ETC) !"));
  EXPECT_TRUE(std::any_of(textos.cbegin(), textos.cend(), [](const QString& t) { return t.startsWith("DADOS DESCONECTADOS !"); }));
  // The project reads only part of its data while it is designed.
  EXPECT_TRUE(textos.contains(QStringLiteral("PROPRIEDADES DOS DADOS / REGISTROS NA EDIÇÃO = 300 !")));
  for (const QString& t : textos) EXPECT_FALSE(t.startsWith("FALHA") || t.startsWith("ENTRE EM CONTATO")) << t.toStdString();
  // The project names a group, whose companion file is written as the window closes.
  EXPECT_TRUE(QFile::exists(inst.Pasta("Crachás.ini")));
  EXPECT_EQ(LerArquivo(projeto), original);
}

TEST(Programa, SenhaSemNinguemParaDigitarNaoAbreOProjeto) {
  Instalacao inst;
  const QString projeto = inst.Pasta("completo.vqp");
  ASSERT_TRUE(QFile::copy(CaminhoFixture("projetos/completo.vqp"), projeto));
  EXPECT_EQ(inst.Rodar({"/C:EDT", "/P:" + projeto}), 1);  // the prompt is cancelled: the program ends
  EXPECT_FALSE(QFileInfo::exists(inst.PastaTarefa(1)));
  // The cancelled prompt is in the log, after the box about the companion file.
  EXPECT_EQ(inst.Campos("título"), (QStringList{"Erro", "Senha do Projeto"}));
  EXPECT_EQ(inst.Campos("resposta"), (QStringList{"OK", "Cancelar"}));
}

TEST(Programa, ImprimirSemProjetoRegistraODialogoCancelado) {
  Instalacao inst;
  EXPECT_EQ(inst.Rodar({"/C:IE1"}), 1);
  EXPECT_EQ(inst.Campos("título"), QStringList{"Abrir Projeto"});
  EXPECT_EQ(inst.Campos("resposta"), QStringList{"Cancelar"});
}

TEST(Programa, CatalogoDeFuncoesDanificadoEncerra) {
  Instalacao inst;
  const QString pasta = inst.Pasta("Dravelt/Funcoes");
  const QStringList arquivos = QDir(pasta).entryList(QDir::Files);
  ASSERT_EQ(arquivos.size(), 71);
  QFile::remove(pasta + "/" + arquivos.first());
  EXPECT_EQ(inst.Rodar({"/C:EDT"}), 1);
  const QStringList textos = inst.Textos();
  ASSERT_EQ(textos.size(), 1);
  EXPECT_TRUE(textos[0].startsWith("AMBIENTE DO PROGRAMA CORROMPIDO !\\r\\rANTES DE REINSTALAR REMOVA A PASTA:")) << textos[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(inst.PastaTarefa(1)));
}

TEST(Programa, ProjetoComFonteAusenteNaoAbreParaImprimirEDizPorque) {
  Instalacao inst;
  const QString projeto = inst.Pasta("sem-dados.vqp");
  ASSERT_TRUE(QFile::copy(CaminhoFixture("verificacao/sem-dados.vqp"), projeto));
  EXPECT_EQ(inst.Rodar({"/C:IE2", "/P:" + projeto}), 1);
  // The missing companion, the error list, then the font question, whose
  // default No closes the project again.
  EXPECT_EQ(inst.Campos("título"), (QStringList{"Erro", "Erros do Projeto", "Confirme"}));
  const QStringList textos = inst.Textos();
  ASSERT_EQ(textos.size(), 3);
  EXPECT_TRUE(textos[1].startsWith(QStringLiteral("001 -> Variável do Projeto \"Numero\" -> "))) << textos[1].toStdString();
  EXPECT_TRUE(textos[1].contains(QStringLiteral("\\r\\n003 -> Componente \"Titulo\" (Frente) -> Fonte Não Instalada (Fonte Inexistente XYZ)")));
  EXPECT_EQ(textos[2], QStringLiteral("EXISTEM FONTES NÃO INSTALADAS ! (1)\\r\\rDESEJA CONTINUAR ASSIM MESMO ?"));
  EXPECT_EQ(inst.Campos("resposta").value(2), QStringLiteral("Não"));
  EXPECT_FALSE(QFile::exists(inst.Pasta("sem-dados.ini")));  // a project that did not open writes nothing
  EXPECT_FALSE(QFile::exists(inst.Pasta("saida.pdf")));
}

TEST(Programa, SenhaDeAberturaDigitadaPeloRoteiro) {
  const QString prompt = QStringLiteral("Senha do Projeto");
  struct {
    const char* caso;
    QStringList roteiro;  // after the OK to the missing companion
    bool aberto;          // the project opened (its data file is not there all the same: exit code 1)
    QStringList erros;    // the prompt's error boxes
    QStringList respostasSenha;
  } casos[] = {
      {"certa", {"OK:segredo"}, true, {}, {"OK"}},
      {"errada, depois nada", {"OK:errada"}, false, {QStringLiteral("SENHA INVÁLIDA !")}, {"OK", "Cancelar"}},
      {"vazia, depois certa",
       {"OK:", "OK", "OK:segredo"},
       true,
       {QStringLiteral("SENHA NÃO INFORMADA !")},
       {"OK", "OK"}},
      {"cancelada", {"Cancelar"}, false, {}, {"Cancelar"}},
  };
  for (const auto& c : casos) {
    Instalacao inst;
    const QString projeto = inst.Pasta("completo.vqp");
    ASSERT_TRUE(QFile::copy(CaminhoFixture("projetos/completo.vqp"), projeto));
    const QString respostas = inst.Pasta("respostas.txt");
    GravarArquivo(respostas, (QStringList{"OK"} + c.roteiro).join('\n').toUtf8() + '\n');
    EXPECT_EQ(inst.Rodar({"/C:IE2", "/P:" + projeto}, {"DRAVELT_RESPOSTAS=" + respostas}), 1) << c.caso;

    const QStringList titulos = inst.Campos("título"), textos = inst.Textos(), resp = inst.Campos("resposta");
    QStringList erros, respostasSenha;
    for (qsizetype i = 0; i < titulos.size(); ++i) {
      if (titulos[i] == prompt) respostasSenha << resp.value(i);
      if (textos.value(i).startsWith(QStringLiteral("SENHA "))) erros << textos.value(i);
    }
    EXPECT_EQ(erros, c.erros) << c.caso;
    EXPECT_EQ(respostasSenha, c.respostasSenha) << c.caso;
    // An opened project ends the print mode by writing its companion file.
    EXPECT_EQ(QFile::exists(inst.Pasta("Crachás.ini")), c.aberto) << c.caso;
    EXPECT_EQ(textos.contains(QStringLiteral("NENHUM REGISTRO PARA IMPRIMIR ! (ARQUIVO DE DADOS TEXTO)")), c.aberto)
        << c.caso;
    const QByteArray log = LerArquivo(inst.Log());
    EXPECT_FALSE(log.contains("segredo") || log.contains("errada")) << c.caso;
  }
}
