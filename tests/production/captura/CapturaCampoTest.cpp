// The capture of a picture field: every source lands in the task work folder
// cut to the field's proportion and size, and a commit copies it over the
// record's pictures without ever losing them.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sane/sane.h>

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/comum/Arquivos.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"
#include "platform/IniFile.h"
#include "platform/video/CatalogoVideo.h"
#include "production/captura/ApoioCaptura.h"
#include "production/captura/ArquivosCaptura.h"
#include "production/captura/CapturaCampo.h"
#include "production/captura/EstadoCaptura.h"
#include "production/captura/ProporcaoCaptura.h"
#include "support/TestSupport.h"

namespace {

// 3 x 4 with auto-crop, then 300 pixels wide: a 640 x 480 capture becomes
// 360 x 480 and then 300 x 400.
void FormaPadrao(TPropriedadesCampo& c, quint8 tipo) {
  c.Imagem.SimetriaTipo = 3;
  c.Imagem.AutoCrop = true;
  c.Imagem.Tamanho = 1;
  c.Imagem.LarAlt = 300;
  c.Imagem.Tipo = tipo;
}

QString Capturado(quint8 tipo) { return FuncArquivoCaptura(QStringLiteral("Foto"), tipo ? ".jpg" : ".bmp"); }

// SANE's test backend can leave its reader thread's buffer behind when the
// scan ends, and sane_exit then unloads the backend: the leak report names
// whatever library was later loaded at the backend's addresses. Kept loaded
// for the life of the process, the report names the backend, which the
// sanitizer suppressions know.
void ManterBackendDeTeste() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&sane_init), &info) || !info.dli_fname) return;
  const QString pasta = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
  dlopen(QFile::encodeName(pasta + "/sane/libsane-test.so.1").constData(), RTLD_NOW | RTLD_NODELETE);
}

}  // namespace

TEST(ProporcaoCaptura, RecorteETamanhoPelaTabela) {
  struct {
    QSize picture;
    quint8 simetria;
    int w, h;  // for "Informada ->"
    quint8 tamanho;
    int larAlt;
    QRect area;
    QSize final;
  } casos[] = {
      {{640, 480}, 3, 0, 0, 0, 0, {140, 0, 360, 480}, {360, 480}},  // 3 x 4 from a landscape frame
      {{360, 480}, 3, 0, 0, 1, 300, {0, 0, 360, 480}, {300, 400}},  // already 3 x 4; width 300
      {{640, 480}, 2, 0, 0, 2, 240, {80, 0, 480, 480}, {240, 240}}, // square, height 240
      {{480, 640}, 4, 0, 0, 0, 0, {0, 140, 480, 360}, {480, 360}},  // 4 x 3 from a portrait frame
      {{640, 480}, 1, 5, 7, 0, 0, {149, 0, 342, 480}, {342, 480}},  // given 5 x 7, fraction dropped
      {{640, 480}, 0, 0, 0, 1, 320, {0, 0, 640, 480}, {320, 240}},  // original proportion
  };
  for (const auto& c : casos) {
    TCampoImagem img;
    img.SimetriaTipo = c.simetria;
    img.SimetriaLargura = c.w;
    img.SimetriaAltura = c.h;
    const auto p = FuncProporcaoCampo(img);
    const QRect area = p ? FuncAreaProporcao(c.picture, p->largura, p->altura) : QRect(QPoint(), c.picture);
    EXPECT_EQ(area, c.area) << int(c.simetria);
    EXPECT_EQ(FuncTamanhoRegra(area.size(), c.tamanho, c.larAlt), c.final) << int(c.simetria);
  }
}

// Folder, file, command, video frame (the 640 x 480 test pattern) and
// clipboard each give the same shaped capture.
TEST(CapturaCampo, CadaFonteChegaNaPastaDaTarefaRecortadaERedimensionada) {
  struct Fonte {
    const char* nome;
    quint8 metodo;
    quint8 tipo;
  } fontes[] = {{"Pasta", 0, 1},   {"Arquivo", 1, 0}, {"Comando", 2, 0},
                {"DirectX", 4, 0}, {"Área de Transferência", 5, 1}};
  VariavelAmbiente video("DRAVELT_VIDEO_TESTE", QByteArray("1"));
  for (const Fonte& f : fontes) {
    ProjetoCaptura p;
    RoteiroMensagens r;
    TPropriedadesCampo& c = p.Campo();
    FormaPadrao(c, f.tipo);
    c.Imagem.Metodo = f.metodo;
    const QString origem = p.GravarImagem("origem.bmp", {640, 480});
    c.Imagem.Arquivo = f.metodo == 1 ? origem : p.Caminho("resultado.bmp");
    TJanelasCaptura janelas = FuncJanelasCapturaSemJanela();
    janelas.EscolherImagem = [&](const QString&) { return origem; };
    DefinirJanelasCaptura(janelas);
    if (f.metodo == 2) {
      // A camera program: writes the frame to its result file.
      const QString script = p.Caminho("camera.sh");
      GravarArquivo(script, QStringLiteral("#!/bin/sh\ncp '%1' \"$1\"\n").arg(origem).toUtf8());
      QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      c.Imagem.Comando = script;
      c.Imagem.Parametros = QStringLiteral("%1");
    }
    if (f.metodo == 5) QGuiApplication::clipboard()->setImage(ImagemGradiente({640, 480}));

    EXPECT_TRUE(FuncCapturarCampo("Foto")) << f.nome << " " << r.Textos().join(" | ").toStdString();
    EXPECT_EQ(TamanhoArquivo(Capturado(f.tipo)), QSize(300, 400)) << f.nome;
    EXPECT_FALSE(QFile::exists(Capturado(!f.tipo))) << f.nome;
    EXPECT_EQ(FuncImagemAtualCampo("Foto"), Capturado(f.tipo)) << f.nome;
    EXPECT_FALSE(QFile::exists(p.Caminho("imagens/00123.jpg"))) << "nothing is committed yet";
    if (f.metodo == 0) {
      EXPECT_EQ(Projeto.Conexao.Galeria, origem);
    }
  }
}

// Each parameter is expanded on its own: a value with blanks, quotes and a
// semicolon stays one argument and nothing of it runs.
TEST(CapturaCampo, ComandoRecebeCadaArgumentoExpandidoSozinho) {
  ProjetoCaptura p;
  RoteiroMensagens r;
  TPropriedadesCampo& c = p.Campo();
  c.Imagem.Metodo = 2;
  c.Imagem.Arquivo = p.Caminho("resultado.bmp");
  const QString origem = p.GravarImagem("origem.bmp", {64, 48});
  const QString script = p.Caminho("camera.sh");
  GravarArquivo(script, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\ncp '%2' \"$1\"\n")
                            .arg(p.Caminho("args.txt"), origem)
                            .toUtf8());
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  c.Imagem.Comando = script;
  c.Imagem.Parametros = QStringLiteral("%1 <Nome> \"fixo com espaço\"");
  Projeto.CampoFinal = 2;
  Projeto.Campos[2].Nome = QStringLiteral("Nome");
  Projeto.Campos[2].ValorEditado = QStringLiteral("a b; touch '%1' \"x").arg(p.Caminho("invadido"));
  ASSERT_TRUE(FuncCapturarCampo("Foto")) << r.Textos().join(" | ").toStdString();
  EXPECT_EQ(QString::fromUtf8(LerArquivo(p.Caminho("args.txt"))),
            c.Imagem.Arquivo + u'\n' + Projeto.Campos[2].ValorEditado + QStringLiteral("\nfixo com espaço\n"));
  EXPECT_FALSE(QFile::exists(p.Caminho("invadido")));
}

// SANE's test backend set up as a scanner: its colour pattern (grey grid
// lines around boxes in bands of black, red, black, green, black and blue,
// five pixels each) over 40 x 50 mm at 50 dpi, which is 78 x 98 pixels. The
// device starts in grey, so the bands come out only when the capture asks
// for colour. The list of devices is offered although the device's
// interface is off.
TEST(CapturaCampo, ScannerDeTesteDoSane) {
  ProjetoCaptura p;
  RoteiroMensagens r;
  QDir().mkpath(p.Caminho("sane"));
  GravarArquivo(p.Caminho("sane/dll.conf"), "test\n");
  GravarArquivo(p.Caminho("sane/test.conf"), "number_of_devices 1\nmode Gray\ndepth 8\nresolution 50.0\n"
                                             "test-picture \"Color pattern\"\n"
                                             "tl_x 0.0\ntl_y 0.0\nbr_x 40.0\nbr_y 50.0\n");
  VariavelAmbiente config("SANE_CONFIG_DIR", p.Caminho("sane").toUtf8());
  ManterBackendDeTeste();
  QStringList oferecidos;
  TJanelasCaptura janelas = FuncJanelasCapturaSemJanela();
  janelas.EscolherScanner = [&](const QStringList& nomes, const QStringList& descricoes,
                                const QString& atual) -> std::optional<QString> {
    for (int i = 0; i < nomes.size(); ++i) oferecidos << nomes[i] + " : " + descricoes.value(i);
    return atual;
  };
  DefinirJanelasCaptura(janelas);
  TPropriedadesCampo& c = p.Campo();
  c.Imagem.Metodo = 3;
  c.Imagem.Tipo = 0;
  c.Imagem.Interfaces = false;
  if (!FuncCapturarCampo("Foto")) {
    const QString motivo = r.Textos().join(" | ");
    if (motivo.contains("TWAIN ERROR ! (STATE=3")) GTEST_SKIP() << "SANE's test backend is not available here";
    FAIL() << motivo.toStdString();
  }
  EXPECT_EQ(oferecidos, QStringList{"test:0 : Noname frontend-tester"});
  const QImage capturada(Capturado(0));
  ASSERT_EQ(capturada.size(), QSize(78, 98));
  const struct {
    QPoint ponto;
    QRgb cor;
  } amostras[] = {
      {{0, 0}, qRgb(85, 85, 85)},  {{2, 2}, qRgb(0, 0, 0)},     {{2, 7}, qRgb(255, 0, 0)},
      {{5, 7}, qRgb(85, 85, 85)},  {{2, 17}, qRgb(0, 255, 0)},  {{2, 27}, qRgb(0, 0, 255)},
      {{2, 37}, qRgb(255, 0, 0)},  {{2, 32}, qRgb(0, 0, 0)},
  };
  for (const auto& a : amostras)
    EXPECT_EQ(capturada.pixel(a.ponto) & 0xFFFFFF, a.cor & 0xFFFFFF) << a.ponto.x() << "," << a.ponto.y();
}

// Fenwisp is given the task work folder and its photo is read from there.
TEST(CapturaCampo, FenwispGravaNaPastaDaTarefa) {
  if (!QFile::exists(QStringLiteral(DRAVELT_TREE_DIR "/Programas/fenwisp"))) GTEST_SKIP() << "fenwisp is not built";
  ProjetoCaptura p;
  RoteiroMensagens r;
  // A program folder of its own, with the test-pattern driver chosen.
  const QString programas = p.Caminho("Programas");
  QDir().mkpath(programas);
  ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVELT_TREE_DIR "/Programas/fenwisp"), programas + "/fenwisp"));
  IniFile ini(programas + "/fenwisp.ini");
  ini.WriteString("Geral", "DriverName", DescricaoFonteTeste());
  ASSERT_TRUE(ini.UpdateFile());
  DefinirPastaPrograma(programas);
  VariavelAmbiente teste("DRAVELT_VIDEO_TESTE", QByteArray("1"));
  VariavelAmbiente log("DRAVELT_MENSAGENS", p.Caminho("fenwisp.log").toUtf8());
  VariavelAmbiente respostas("DRAVELT_RESPOSTAS", std::nullopt);
  VariavelAmbiente qpa("QT_QPA_PLATFORM", QByteArray("offscreen"));
  TPropriedadesCampo& c = p.Campo();
  FormaPadrao(c, 1);
  c.Imagem.Metodo = 6;
  const bool ok = FuncCapturarCampo("Foto");
  DefinirPastaPrograma(QString());
  ASSERT_TRUE(ok) << r.Textos().join(" | ").toStdString() << LerArquivo(p.Caminho("fenwisp.log")).toStdString();
  EXPECT_EQ(TamanhoArquivo(FuncJuntarCaminho(FuncPastaTarefa(), "fenwisp.bmp")), QSize(640, 480));
  EXPECT_EQ(TamanhoArquivo(Capturado(1)), QSize(300, 400));
  EXPECT_FALSE(QFile::exists(programas + "/fenwisp.bmp")) << "the photo never goes beside the program";
}

// A capture program that does not run is told in the capture's own box, once,
// with the program's path; nothing is captured.
TEST(CapturaCampo, ProgramaQueNaoRodaUmaSoCaixa) {
  ProjetoCaptura p;
  const QString ausente = p.Caminho("camera.sh");
  const QString parado = p.Caminho("parado.sh");
  GravarArquivo(parado, "#!/bin/sh\nexit 0\n");
  QFile::setPermissions(parado, QFile::ReadOwner | QFile::WriteOwner);
  const QString programas = p.Caminho("Programas");  // no fenwisp in it
  QDir().mkpath(programas);
  const struct {
    quint8 metodo;
    QString comando;
    QString caixa;
  } casos[] = {
      {2, ausente, "FALHA COMANDO !\r\r" + ausente},
      {2, parado, "FALHA COMANDO !\r\r" + parado},
      {2, QStringLiteral("camera-que-nao-existe-em-lugar-algum %1"),
       QStringLiteral("FALHA COMANDO !\r\rcamera-que-nao-existe-em-lugar-algum")},
      {6, QString(), QStringLiteral("FALHA FENWISP !")},
  };
  DefinirPastaPrograma(programas);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.comando.toStdString());
    RoteiroMensagens r;
    TPropriedadesCampo& c = p.Campo();
    c.Imagem.Metodo = caso.metodo;
    c.Imagem.Comando = caso.comando;
    c.Imagem.Arquivo = p.Caminho("resultado.bmp");
    EXPECT_FALSE(FuncCapturarCampo("Foto"));
    EXPECT_EQ(r.Textos(), QStringList{caso.caixa});
    EXPECT_TRUE(FuncCapturaExistente("Foto").isEmpty());
  }
  DefinirPastaPrograma(QString());
}

TEST(CapturaCampo, ValoresQueNaoPodemSerCapturados) {
  struct {
    const char* valor;
    const char* mensagem;
  } casos[] = {
      {"", "CAMPO VAZIO !\r\rFoto"},
      {"../fora", "IMAGEM FORA DA PASTA IMAGENS DADOS !\r\r../fora"},
      {"fotos/../../fora", "IMAGEM FORA DA PASTA IMAGENS DADOS !\r\rfotos/../../fora"},
      {"/etc/foto", "IMAGEM FORA DA PASTA IMAGENS DADOS !\r\r/etc/foto"},
      {"C:\\fotos\\1", "IMAGEM FORA DA PASTA IMAGENS DADOS !\r\rC:\\fotos\\1"},
  };
  for (const auto& caso : casos) {
    ProjetoCaptura p;
    RoteiroMensagens r;
    p.Campo().ValorEditado = QString::fromUtf8(caso.valor);
    p.Campo().Imagem.Metodo = 1;
    p.Campo().Imagem.Arquivo = p.GravarImagem("origem.bmp", {40, 30});
    EXPECT_FALSE(FuncCapturarCampo("Foto")) << caso.valor;
    EXPECT_EQ(r.Textos(), QStringList{QString::fromUtf8(caso.mensagem)}) << caso.valor;
    EXPECT_TRUE(FuncCapturaExistente("Foto").isEmpty()) << caso.valor;
  }
}

TEST(AplicarCapturas, CopiaSobreAsImagensDoRegistroEApagaACaptura) {
  ProjetoCaptura p;
  RoteiroMensagens r;
  TPropriedadesCampo& c = p.Campo();
  FormaPadrao(c, 0);
  c.Imagem.Metodo = 1;
  c.Imagem.Arquivo = p.GravarImagem("origem.bmp", {640, 480});
  GravarArquivo(p.Caminho("imagens/00123.jpg"), "antiga");
  ASSERT_TRUE(FuncCapturarCampo("Foto"));
  const QByteArray capturada = LerArquivo(Capturado(0));
  EXPECT_TRUE(FuncAplicarCapturas());
  EXPECT_EQ(LerArquivo(p.Caminho("imagens/00123.bmp")), capturada);
  EXPECT_FALSE(QFile::exists(p.Caminho("imagens/00123.jpg"))) << "the other format would be shown instead";
  EXPECT_TRUE(FuncCapturaExistente("Foto").isEmpty());
  EXPECT_EQ(QDir(p.Caminho("imagens")).entryList(QDir::Files), QStringList{"00123.bmp"}) << "no temporary left";
  EXPECT_TRUE(r.Textos().isEmpty()) << r.Textos().join(" | ").toStdString();
}

// The disk fills up during the copy: the record keeps both old pictures and
// the capture stays for another try.
TEST(AplicarCapturas, CopiaQueFalhaMantemAsImagensAntigas) {
  ProjetoCaptura p;
  RoteiroMensagens r;
  TPropriedadesCampo& c = p.Campo();
  c.Imagem.Metodo = 1;
  c.Imagem.Arquivo = p.GravarImagem("origem.bmp", {640, 480});
  GravarArquivo(p.Caminho("imagens/00123.jpg"), "antiga jpg");
  GravarArquivo(p.Caminho("imagens/00123.bmp"), "antiga bmp");
  ASSERT_TRUE(FuncCapturarCampo("Foto"));
  {
    LimiteDeTamanho disco(4096);
    ASSERT_TRUE(disco.ok());
    EXPECT_FALSE(FuncAplicarCapturas());
  }
  EXPECT_EQ(LerArquivo(p.Caminho("imagens/00123.jpg")), "antiga jpg");
  EXPECT_EQ(LerArquivo(p.Caminho("imagens/00123.bmp")), "antiga bmp");
  EXPECT_FALSE(FuncCapturaExistente("Foto").isEmpty());
  ASSERT_FALSE(r.Textos().isEmpty());
  EXPECT_TRUE(r.Textos().first().startsWith("FALHA GRAVAR IMAGEM !")) << r.Textos().first().toStdString();
  EXPECT_EQ(QDir(p.Caminho("imagens")).entryList(QDir::Files), (QStringList{"00123.bmp", "00123.jpg"}));
}

TEST(AplicarCapturas, RecortePendenteEAlturaMinima) {
  ProjetoCaptura p;
  RoteiroMensagens r;
  TPropriedadesCampo& c = p.Campo();
  c.Imagem.Metodo = 1;
  c.Imagem.SimetriaTipo = 3;  // a proportion, but no auto-crop
  c.Imagem.AlturaMin = 48;    // 480 pixels
  c.Imagem.Arquivo = p.GravarImagem("origem.bmp", {400, 300});
  ASSERT_TRUE(FuncCapturarCampo("Foto"));
  EXPECT_TRUE(FuncRecortePendente("Foto"));
  EXPECT_FALSE(FuncAplicarCapturas());
  EXPECT_EQ(r.Textos(), QStringList{"FALTOU EXECUTAR O CROP (RECORTE) !"});
  EXPECT_FALSE(QFile::exists(p.Caminho("imagens/00123.bmp")));

  ProcDefinirRecortePendente("Foto", false);  // as a crop in the treatment does
  (*r).Responder(BotaoMensagem::Nao);
  EXPECT_TRUE(FuncAplicarCapturas());
  EXPECT_EQ(r.Textos().last(), "CAPTURA (300 PIXELS) MENOR QUE ALTURA MÍNIMA (480 PIXELS) !\r\r"
                               "DESEJA CONTINUAR ALERTANDO SOBRE ESTE PROBLEMA ?");
  EXPECT_TRUE(EstadoCaptura.AvisoAlturaMinimaDesligado);
  EXPECT_EQ(TamanhoArquivo(p.Caminho("imagens/00123.bmp")), QSize(400, 300));
}

// The record's picture is named as the picture search looks for it: only a
// final ".bmp" or ".jpg" is the picture's extension and is replaced; any
// other ending (a document number with dots, a ".png") stays in the name and
// the extension is appended, so records that differ after a dot never share
// one picture, and the card shows what was captured.
TEST(AplicarCapturas, NomeDaImagemDoRegistroEOQueAPesquisaEncontra) {
  const struct {
    const char* valor;
    const char* gravado;
  } casos[] = {
      {"00123", "00123.jpg"},
      {"00123.jpg", "00123.jpg"},
      {"00123.BMP", "00123.jpg"},
      {"123.456.789-00", "123.456.789-00.jpg"},
      {"foto.png", "foto.png.jpg"},
      {"fotos/00123", "fotos/00123.jpg"},
  };
  for (const auto& caso : casos) {
    ProjetoCaptura p;
    RoteiroMensagens r;
    TPropriedadesCampo& c = p.Campo();
    c.ValorEditado = QString::fromUtf8(caso.valor);
    c.Imagem.Metodo = 1;
    c.Imagem.Tipo = 1;
    c.Imagem.Arquivo = p.GravarImagem("origem.bmp", {40, 30});
    ASSERT_TRUE(FuncCapturarCampo("Foto")) << caso.valor << " " << r.Textos().join(" | ").toStdString();
    ASSERT_TRUE(FuncAplicarCapturas()) << caso.valor << " " << r.Textos().join(" | ").toStdString();
    QStringList gravados;
    const QDir imagens(p.Caminho("imagens"));
    for (QDirIterator i(imagens.path(), QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
      gravados << imagens.relativeFilePath(i.next());
    EXPECT_EQ(gravados, QStringList{QString::fromUtf8(caso.gravado)}) << caso.valor;
    if (QString::fromUtf8(caso.valor).endsWith(".bmp", Qt::CaseInsensitive)) continue;  // looked for as it is
    Projeto.EstiloProjetoDados = 1;  // the search looks in the data-images folder for connected data
    Projeto.Conexao.Conectar = true;
    EXPECT_EQ(FuncRastrearImagem(QString::fromUtf8(caso.valor), nullptr, true, nullptr),
              p.Caminho(QStringLiteral("imagens/") + caso.gravado))
        << caso.valor;
  }
}

// A data-images folder that is blank (it may stay so with the folders not
// assumed) or missing stops the commit and "Remover Imagem" with the notice
// that "Capturar" gives: the record's pictures would otherwise be written
// and deleted at the file system's root.
TEST(AplicarCapturas, SemPastaImagensDadosNadaSaiDaPasta) {
  const struct {
    const char* pasta;
    const char* aviso;
  } casos[] = {
      {"", "NOME DA PASTA VAZIO -> PASTA IMAGENS DADOS (FOTOS, DIGITAIS, ASSINATURAS, ETC) !"},
      {"nao-existe", "PASTA NÃO EXISTE -> PASTA IMAGENS DADOS (FOTOS, DIGITAIS, ASSINATURAS, ETC) !\r\r"},
  };
  for (const auto& caso : casos) {
    ProjetoCaptura p;
    RoteiroMensagens r;
    TPropriedadesCampo& c = p.Campo();
    c.ValorEditado = QStringLiteral("dravelt-sem-pasta-00123");
    c.Imagem.Metodo = 1;
    c.Imagem.Arquivo = p.GravarImagem("origem.bmp", {40, 30});
    ASSERT_TRUE(FuncCapturarCampo("Foto"));
    const QString pasta = QString::fromUtf8(caso.pasta);
    Projeto.Conexao.ImagensDadosPasta = pasta.isEmpty() ? pasta : p.Caminho(pasta);
    const QString aviso = QString::fromUtf8(caso.aviso) + (pasta.isEmpty() ? QString() : p.Caminho(pasta));

    EXPECT_FALSE(FuncAplicarCapturas()) << caso.pasta;
    EXPECT_EQ(r.Textos(), QStringList{aviso}) << caso.pasta;
    EXPECT_FALSE(FuncCapturaExistente("Foto").isEmpty()) << "the capture waits for the folder";
    EXPECT_FALSE(QFile::exists("/dravelt-sem-pasta-00123.bmp"));
    EXPECT_FALSE(QFile::exists(p.Caminho("nao-existe")));

    r->caixas.clear();
    ProcApagarCapturas("Foto");
    ProcRemoverImagensCampos({"Foto"});
    EXPECT_EQ(r.Textos(), QStringList{aviso}) << caso.pasta;
  }
}
