// Windows-written paths found on a case-sensitive file system.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <future>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

#include "platform/Caminhos.h"
#include "platform/IndicePastas.h"
#include "support/TestSupport.h"

namespace {

// Puts the folder's modification time an hour back, as a photo folder filled
// long before the print run: its index is then kept until the folder changes.
void Envelhecer(const QString& pasta) {
  timespec tempos[2] = {};
  ::clock_gettime(CLOCK_REALTIME, &tempos[0]);
  tempos[0].tv_sec -= 3600;
  tempos[1] = tempos[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pasta).constData(), tempos, 0), 0);
}

}  // namespace

TEST(Caminhos, AchaCadaParteIgnorandoACaixa) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("Dados/Fotos 2026"));
  GravarArquivo(dir.filePath("Dados/Fotos 2026/Ana.JPG"), "x");
  const QString real = dir.filePath("Dados/Fotos 2026/Ana.JPG");
  EXPECT_EQ(FuncCaminhoReal(dir.path() + "\\dados\\FOTOS 2026\\ana.jpg"), real);
  EXPECT_EQ(FuncCaminhoReal(real), real);
  // A part that cannot be found leaves the path as written (slashes turned).
  EXPECT_EQ(FuncCaminhoReal(dir.path() + "\\dados\\falta\\ana.jpg"), dir.path() + "/dados/falta/ana.jpg");
  EXPECT_EQ(FuncEntradaNaPasta(dir.filePath("Dados"), "fotos 2026"), dir.filePath("Dados/Fotos 2026"));
  EXPECT_EQ(FuncEntradaNaPasta(dir.filePath("Dados"), "nada"), dir.filePath("Dados/nada"));
  // The folder as written with only the name in another case, or missing;
  // the same with an empty part, which the walk drops, and with a relative
  // path.
  const QString fotos = dir.filePath("Dados/Fotos 2026");
  EXPECT_EQ(FuncCaminhoReal(fotos + "/ANA.jpg"), real);
  EXPECT_EQ(FuncCaminhoReal(fotos + "/bia.jpg"), fotos + "/bia.jpg");
  EXPECT_EQ(FuncCaminhoReal(dir.path() + "//Dados/Fotos 2026/ana.jpg"), real);
  EXPECT_EQ(FuncCaminhoReal(fotos + "/"), fotos + "/");
  const QString antes = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  EXPECT_EQ(FuncCaminhoReal("Dados/Fotos 2026/ana.jpg"), "Dados/Fotos 2026/Ana.JPG");
  EXPECT_EQ(FuncCaminhoReal("./Dados/Fotos 2026/ana.jpg"), "./Dados/Fotos 2026/Ana.JPG");
  ASSERT_TRUE(QDir::setCurrent(antes));
  // What was found, told by the same lookup: as written, in another case,
  // by the walk, a folder, and nothing.
  const struct {
    QString caminho, achado;
    TipoCaminho tipo;
  } casos[] = {
      {real, real, TipoCaminho::Arquivo},
      {fotos + "/ANA.jpg", real, TipoCaminho::Arquivo},
      {dir.path() + "\\dados\\FOTOS 2026\\ana.jpg", real, TipoCaminho::Arquivo},
      {dir.path() + "/dados/fotos 2026", fotos, TipoCaminho::Pasta},
      {fotos + "/bia.jpg", fotos + "/bia.jpg", TipoCaminho::Nenhum},
      {dir.path() + "/dados/falta/ana.jpg", dir.path() + "/dados/falta/ana.jpg", TipoCaminho::Nenhum},
  };
  for (const auto& caso : casos) {
    TipoCaminho tipo = TipoCaminho::Outro;
    EXPECT_EQ(FuncCaminhoReal(caso.caminho, &tipo), caso.achado) << qPrintable(caso.caminho);
    EXPECT_EQ(tipo, caso.tipo) << qPrintable(caso.caminho);
  }
}

TEST(Caminhos, EntradaIgualIgnorandoACaixaComoOQtCompara) {
  QTemporaryDir dir;
  const QString p = dir.path();
  for (const char* e : {"Ana.JPG", "JOÃO.jpg", "ΟΔΟΣ.jpg", "straße.bmp", "𐐀.jpg", "foto.jpg", "FOTO.JPG"})
    ASSERT_TRUE(GravarArquivo(p + '/' + QString::fromUtf8(e), "x"));
  ASSERT_TRUE(QDir().mkdir(p + "/Pasta"));
  Envelhecer(p);
  struct Caso {
    const char* nome;
    const char* entrada;  // the real name found, empty for none
    const char* regra;
  };
  const Caso casos[] = {
      {"ana.jpg", "Ana.JPG", "ASCII letters"},
      {"joão.JPG", "JOÃO.jpg", "accented letters"},
      {"οδος.jpg", "ΟΔΟΣ.jpg", "the final sigma folds as the capital does, which lower-casing would not give"},
      {"STRAẞE.BMP", "straße.bmp", "the capital sharp s folds to ß"},
      {"STRASSE.bmp", "", "simple folding: ß is not \"ss\""},
      {"𐐨.JPG", "𐐀.jpg", "a letter outside the BMP, two UTF-16 units"},
      {"PASTA", "Pasta", "folders as well as files"},
      {"ana.jpg.jpg", "", "no entry"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.regra);
    EXPECT_EQ(FuncNomeIgnorandoCaixa(p, QString::fromUtf8(c.nome)), QString::fromUtf8(c.entrada));
    const QString esperado = *c.entrada ? p + '/' + QString::fromUtf8(c.entrada) : p + '/' + QString::fromUtf8(c.nome);
    EXPECT_EQ(FuncEntradaNaPasta(p, QString::fromUtf8(c.nome)), esperado);
  }
  // The name as written wins over entries that differ from it in case only;
  // among those, the first of the folder's listing.
  EXPECT_EQ(FuncEntradaNaPasta(p, "foto.jpg"), p + "/foto.jpg");
  EXPECT_EQ(FuncEntradaNaPasta(p, "FOTO.JPG"), p + "/FOTO.JPG");
  QString primeira;
  for (const QString& e : QDir(p).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    if (primeira.isEmpty() && e.compare("Foto.jpg", Qt::CaseInsensitive) == 0) primeira = e;
  EXPECT_EQ(FuncEntradaNaPasta(p, "Foto.jpg"), p + '/' + primeira);
  EXPECT_EQ(FuncNomeIgnorandoCaixa(p + "/falta", "ana.jpg"), QString());
  // The longest name a folder can hold is still found; a longer one never is.
  const QString longo(255, 'L');
  ASSERT_TRUE(GravarArquivo(p + '/' + longo, "x"));
  EXPECT_EQ(FuncNomeIgnorandoCaixa(p, longo.toLower()), longo);
  EXPECT_EQ(FuncNomeIgnorandoCaixa(p, longo.toLower() + 'l'), QString());
}

TEST(Caminhos, NomeDobradoIgualExatamenteQuandoOQtIgnoraACaixa) {
  // Every letter of the planes that have case, against its other cases.
  int diferencas = 0;
  for (char32_t c = 0; c < 0x20000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    const QString a = QString::fromUcs4(&c, 1);
    for (const char32_t d : {QChar::toUpper(c), QChar::toLower(c), QChar::toTitleCase(c), QChar::toCaseFolded(c)}) {
      if (d == c) continue;
      const QString b = QString::fromUcs4(&d, 1);
      const bool iguais = a.compare(b, Qt::CaseInsensitive) == 0;
      if (iguais != (FuncNomeDobrado(a) == FuncNomeDobrado(b)) && ++diferencas <= 5)
        ADD_FAILURE() << std::hex << "U+" << quint32(c) << " and U+" << quint32(d);
    }
  }
  EXPECT_EQ(diferencas, 0);
}

TEST(Caminhos, VeEntradaNovaRemovidaOuRenomeadaNaBuscaSeguinte) {
  // A folder changed long ago keeps its index until its times change; one
  // changed a moment ago may change again within the same tick of its
  // modification time, and must be seen all the same.
  for (const bool envelhecida : {true, false}) {
    SCOPED_TRACE(envelhecida ? "folder changed long ago" : "folder changed a moment ago");
    QTemporaryDir dir;
    const QString p = dir.path();
    ASSERT_TRUE(GravarArquivo(p + "/Ana.jpg", "x"));
    struct Passo {
      const char* mudanca;
      std::function<bool()> mudar;
      const char* nome;
      const char* antes;
      const char* depois;
    };
    const Passo passos[] = {
        {"a file added", [&] { return GravarArquivo(p + "/Bia.JPG", "x"); }, "bia.jpg", "", "Bia.JPG"},
        {"a file removed", [&] { return QFile::remove(p + "/Ana.jpg"); }, "ANA.JPG", "Ana.jpg", ""},
        {"a file renamed", [&] { return QFile::rename(p + "/Bia.JPG", p + "/Caio.jpg"); }, "caio.JPG", "", "Caio.jpg"},
        {"the old name gone", [&] { return QFile::rename(p + "/Caio.jpg", p + "/Davi.jpg"); }, "CAIO.jpg", "Caio.jpg", ""},
        {"renamed in case only", [&] { return QFile::rename(p + "/Davi.jpg", p + "/DAVI.JPG"); }, "davi.jpg", "Davi.jpg",
         "DAVI.JPG"},
        {"a folder added", [&] { return QDir().mkdir(p + "/Fotos"); }, "FOTOS", "", "Fotos"},
    };
    for (const Passo& passo : passos) {
      SCOPED_TRACE(passo.mudanca);
      if (envelhecida) Envelhecer(p);
      EXPECT_EQ(FuncNomeIgnorandoCaixa(p, passo.nome), passo.antes);
      ASSERT_TRUE(passo.mudar());
      EXPECT_EQ(FuncNomeIgnorandoCaixa(p, passo.nome), passo.depois);
    }
  }
}

TEST(Caminhos, PastaQueNaoMudaLidaUmaSoVez) {
  // The search of a picture tries names that do not exist (the other
  // extension, a doubled one): each of them must not read the folder again.
  QTemporaryDir dir;
  const QString p = dir.path();
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(GravarArquivo(p + QStringLiteral("/Foto%1.JPG").arg(i), "x"));
  Envelhecer(p);
  const quint64 antes = FuncLeiturasPastas();
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(FuncEntradaNaPasta(p, QStringLiteral("foto%1.jpg").arg(i)), p + QStringLiteral("/Foto%1.JPG").arg(i));
    EXPECT_EQ(FuncCaminhoReal(p + QStringLiteral("/FOTO%1.jpg.bmp").arg(i)), p + QStringLiteral("/FOTO%1.jpg.bmp").arg(i));
  }
  EXPECT_EQ(FuncLeiturasPastas() - antes, 1u);
}

TEST(Caminhos, IndicesDeMaisPastasQueOLimiteEmVariasTarefas) {
  // More folders than the indexes kept, looked up from several threads at
  // once, as the print run's workers do: each answer stays right while the
  // oldest indexes are dropped.
  QTemporaryDir dir;
  constexpr int Pastas = 70;
  for (int k = 0; k < Pastas; ++k) {
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("P%1").arg(k))));
    ASSERT_TRUE(GravarArquivo(dir.filePath(QStringLiteral("P%1/Foto%1.JPG").arg(k)), "x"));
    Envelhecer(dir.filePath(QStringLiteral("P%1").arg(k)));
  }
  std::atomic<int> erradas{0};
  std::vector<std::thread> tarefas;
  for (int t = 0; t < 4; ++t)
    tarefas.emplace_back([&, t] {
      for (int i = 0; i < Pastas; ++i) {
        const int k = (i * (2 * t + 1)) % Pastas;
        const QString pasta = dir.filePath(QStringLiteral("P%1").arg(k));
        if (FuncNomeIgnorandoCaixa(pasta, QStringLiteral("FOTO%1.jpg").arg(k)) != QStringLiteral("Foto%1.JPG").arg(k))
          ++erradas;
      }
    });
  for (std::thread& t : tarefas) t.join();
  EXPECT_EQ(erradas, 0);
}

TEST(Caminhos, PastaIlegivelDitaComoTalENaoGuardada) {
  // A folder that exists but cannot be listed (its read permission taken
  // away) is not a folder without the name: the lookup says it could not be
  // read, and once it can be, the next lookup finds the name.
  QTemporaryDir dir;
  const QString p = dir.filePath("Fotos");
  ASSERT_TRUE(QDir().mkdir(p));
  ASSERT_TRUE(GravarArquivo(p + "/Ana.JPG", "x"));
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const int falha = FuncComoUsuarioComum({p}, [&] {
    const QByteArray caminho = QFile::encodeName(p);
    if (::chmod(caminho.constData(), 0300) != 0) return 1;
    bool lida = true;
    QString erro;
    if (!FuncNomeIgnorandoCaixa(p, "ana.jpg", &lida, &erro).isEmpty() || lida || erro.isEmpty()) return 2;
    if (FuncMotivoPastaIlegivel(p + "/ana.jpg").isEmpty()) return 3;
    if (FuncCaminhoReal(p + "/ana.jpg") != p + "/ana.jpg") return 4;
    if (::chmod(caminho.constData(), 0700) != 0) return 5;
    if (FuncNomeIgnorandoCaixa(p, "ana.jpg", &lida, &erro) != "Ana.JPG" || !lida || !erro.isEmpty()) return 6;
    if (!FuncMotivoPastaIlegivel(p + "/ana.jpg").isEmpty()) return 7;
    return 0;
  });
  EXPECT_EQ(falha, 0);
}

TEST(Caminhos, PastaLidaHaPoucoLidaUmaVezPorExecucao) {
  // Photos copied in just before the run: the folder changed a moment ago.
  // Past its file system's step, one reading serves every lookup; within it,
  // names found are confirmed by their own status, not by reading again.
  QTemporaryDir dir;
  const QString p = dir.path();
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(GravarArquivo(p + QStringLiteral("/Foto%1.JPG").arg(i), "x"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const quint64 antes = FuncLeiturasPastas();
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(FuncEntradaNaPasta(p, QStringLiteral("foto%1.jpg").arg(i)), p + QStringLiteral("/Foto%1.JPG").arg(i));
    EXPECT_EQ(FuncCaminhoReal(p + QStringLiteral("/FOTO%1.jpg.bmp").arg(i)),
              p + QStringLiteral("/FOTO%1.jpg.bmp").arg(i));
  }
  // /tmp on FAT or a network share keeps the two-second step: the folder is
  // read again at each miss there.
  struct statfs s {};
  ASSERT_EQ(::statfs(QFile::encodeName(p).constData(), &s), 0);
  if (s.f_type == 0x4d44 || s.f_type == 0x6969 || s.f_type == 0xFF534D42 || s.f_type == 0x65735546)
    GTEST_SKIP() << "the temporary folder's file system keeps two-second times";
  EXPECT_EQ(FuncLeiturasPastas() - antes, 1u);
}

TEST(Caminhos, PastaSendoListadaNaoDetemAsOutrasBuscas) {
  // While one folder is being listed (a slow share), a lookup in another
  // folder goes on.
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkdir(dir.filePath("Lenta")));
  ASSERT_TRUE(QDir().mkdir(dir.filePath("Outra")));
  ASSERT_TRUE(GravarArquivo(dir.filePath("Lenta/Ana.JPG"), "x"));
  ASSERT_TRUE(GravarArquivo(dir.filePath("Outra/Bia.JPG"), "x"));
  std::promise<void> listando, liberar;
  std::shared_future<void> liberada = liberar.get_future().share();
  const QString lenta = dir.filePath("Lenta");
  DefinirListagemPastaTeste([&, liberada](const QString& pasta) {
    if (pasta != lenta) return;
    listando.set_value();
    liberada.wait();
  });
  std::thread primeira([&] { EXPECT_EQ(FuncNomeIgnorandoCaixa(lenta, "ana.jpg"), "Ana.JPG"); });
  listando.get_future().wait();
  std::future<QString> outra =
      std::async(std::launch::async, [&] { return FuncNomeIgnorandoCaixa(dir.filePath("Outra"), "bia.jpg"); });
  const bool seguiu = outra.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  liberar.set_value();
  primeira.join();
  DefinirListagemPastaTeste({});
  EXPECT_TRUE(seguiu);
  EXPECT_EQ(outra.get(), "Bia.JPG");
}
