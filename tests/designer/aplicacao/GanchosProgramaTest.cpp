// The hooks of the real dravelt binary, as it tells them when DRAVELT_GANCHOS
// names a file: in the designer ("/C:EDT") and in a print mode ("/C:IE2" over
// the shipped example), every hook the lists of the layers say the program
// installs is installed once the start-up is done, every hook the program
// made is in a list, and no hook of the program was called uninstalled.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <csignal>
#include <iostream>

#include "designer/aplicacao/ListaGanchosDesigner.h"
#include "designer/support/InstalacaoPrograma.h"
#include "engine/comum/ListaGanchosMotor.h"
#include "production/dados/ListaGanchosProducao.h"
#include "support/TestSupport.h"

namespace {

struct Diagnostico {
  QMap<QString, std::pair<QByteArray, bool>> ganchos;  // name: kind, installed
  QStringList ausentes;
};

Diagnostico Ler(const QString& arquivo) {
  Diagnostico d;
  for (const QByteArray& linha : LerArquivo(arquivo).split('\n')) {
    const QList<QByteArray> c = linha.split(';');
    if (c.size() == 2 && c[0] == "ausente") d.ausentes << QString::fromLatin1(c[1]);
    if (c.size() == 3) d.ganchos.insert(QString::fromLatin1(c[0]), {c[1], c[2] == "1"});
  }
  return d;
}

QMap<QString, TGanchoListado> Listados() {
  QMap<QString, TGanchoListado> todos;
  for (const TGanchoListado& g : ListaGanchosMotor) todos.insert(QString::fromLatin1(g.nome), g);
  for (const TGanchoListado& g : ListaGanchosProducao) todos.insert(QString::fromLatin1(g.nome), g);
  for (const TGanchoListado& g : ListaGanchosDesigner) todos.insert(QString::fromLatin1(g.nome), g);
  return todos;
}

void Conferir(const Diagnostico& d, const char* modo) {
  SCOPED_TRACE(modo);
  const QMap<QString, TGanchoListado> listados = Listados();
  ASSERT_FALSE(d.ganchos.isEmpty()) << "the program wrote no diagnostic";
  for (auto it = d.ganchos.cbegin(); it != d.ganchos.cend(); ++it) {
    ASSERT_TRUE(listados.contains(it.key())) << it.key().toStdString() << " is in no list of hooks";
    EXPECT_EQ(it->first, FuncNomeTipoGancho(listados[it.key()].tipo)) << it.key().toStdString();
  }
  for (const TGanchoListado& g : listados) {
    if (g.tipo != TipoGancho::Programa) continue;
    const QString nome = QString::fromLatin1(g.nome);
    EXPECT_TRUE(d.ganchos.contains(nome) && d.ganchos[nome].second)
        << nome.toStdString() << " (installed by " << g.instalador << ") is not installed";
  }
  EXPECT_EQ(d.ausentes, QStringList{});
}

}  // namespace

TEST(GanchosPrograma, DesignerEImpressaoInstalamCadaGanchoDaLista) {
  // The list, for the record: every hook and who installs it.
  for (const TGanchoListado& g : Listados())
    std::cout << g.nome << " [" << FuncNomeTipoGancho(g.tipo).constData() << "] " << g.definir << " <- " << g.instalador
              << '\n';

  Instalacao inst;
  const QString edicao = inst.Pasta("ganchos-edicao.txt");
  auto p = inst.Iniciar({"/C:EDT"}, 0, {"DRAVELT_GANCHOS=" + edicao});
  ASSERT_TRUE(EsperarAte([&] { return inst.Textos().join(' ').contains("Futuramente para aprender"); }))
      << inst.Textos().join(" | ").toStdString();
  ::kill(pid_t(p->processId()), SIGTERM);
  ASSERT_TRUE(p->waitForFinished(60000));
  Conferir(Ler(edicao), "/C:EDT");

  // The shipped example, printed to the "PDF" printer.
  const QString exemplo = inst.Pasta("Crachá");
  const QString origem = QStringLiteral(DRAVELT_TESTS_SOURCE_DIR "/../data/Exemplos/Crachá");
  QDirIterator arquivos(origem, QDir::Files, QDirIterator::Subdirectories);
  while (arquivos.hasNext()) {
    const QString f = arquivos.next();
    const QString destino = exemplo + "/" + QDir(origem).relativeFilePath(f);
    QDir().mkpath(QFileInfo(destino).path());
    ASSERT_TRUE(QFile::copy(f, destino)) << f.toStdString();
  }
  const QString impressao = inst.Pasta("ganchos-impressao.txt");
  EXPECT_EQ(inst.Rodar({"/C:IE2", "/P:" + exemplo + "/Crachá.vqp"}, {"DRAVELT_GANCHOS=" + impressao}), 0)
      << inst.Textos().join(" | ").toStdString();
  EXPECT_TRUE(QFile::exists(inst.Pasta("saida.pdf")));
  Conferir(Ler(impressao), "/C:IE2");
}
