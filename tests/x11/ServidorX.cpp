#include "x11/ServidorX.h"

#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {
ServidorX* Atual = nullptr;
QString MotivoFalta;

// Alt+F10 maximises the active window and Alt+F5 gives it its size back, as
// in many desktops; everything else is openbox's default.
const char* const ConfiguracaoGerenciador = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F10"><action name="Maximize"/></keybind>
    <keybind key="A-F5"><action name="Unmaximize"/></keybind>
  </keyboard>
</openbox_config>
)";

// The top byte of n 32-bit pixels set to 0xff, two pixels a step. The test
// code is built without optimisation and its memory accesses checked one by
// one; these are the pixels of a reply just received, whole and in bounds,
// and there are two million of them a screen.
__attribute__((no_sanitize("address", "undefined"))) void OpacoNoLugar(uint8_t* pixels, qsizetype n) {
  quint64 par;
  qsizetype i = 0;
  for (; i + 2 <= n; i += 2) {
    std::memcpy(&par, pixels + i * 4, sizeof par);
    par |= 0xff000000ff000000u;
    std::memcpy(pixels + i * 4, &par, sizeof par);
  }
  if (i < n) pixels[i * 4 + 3] = 0xff;
}

void LiberarResposta(void* resposta) { std::free(resposta); }

void Parar(std::unique_ptr<QProcess>& p) {
  if (!p) return;
  if (p->state() != QProcess::NotRunning) {
    p->terminate();
    if (!p->waitForFinished(3000)) {
      p->kill();
      p->waitForFinished(3000);
    }
  }
  p.reset();
}
}  // namespace

ServidorX* ServidorX::Iniciar() {
  if (Atual || !MotivoFalta.isEmpty()) return Atual;
  auto* s = new ServidorX;
  if (s->Comecar()) {
    Atual = s;
  } else {
    delete s;
  }
  return Atual;
}

void ServidorX::Encerrar() {
  if (!Atual) return;
  if (Atual->conexao_) xcb_disconnect(Atual->conexao_);
  Parar(Atual->gerenciador_);
  Parar(Atual->xvfb_);
  delete Atual;
  Atual = nullptr;
}

QString ServidorX::Motivo() { return MotivoFalta; }

bool ServidorX::Comecar() {
  for (const char* programa : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import"})
    if (QStandardPaths::findExecutable(QLatin1String(programa)).isEmpty()) {
      MotivoFalta = QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)").arg(programa);
      return false;
    }
  // The server chooses a free display and writes its number on its output.
  xvfb_ = std::make_unique<QProcess>();
  xvfb_->setProcessChannelMode(QProcess::SeparateChannels);
  xvfb_->setStandardErrorFile(dir_.filePath("xvfb.log"));
  xvfb_->start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0",
                                        QStringLiteral("%1x%2x24").arg(Tela().width()).arg(Tela().height()),
                                        "-nolisten", "tcp", "-noreset"});
  QByteArray saida;
  EsperarAte([&] {
    xvfb_->waitForReadyRead(100);
    saida += xvfb_->readAllStandardOutput();
    return saida.contains('\n') || xvfb_->state() == QProcess::NotRunning;
  }, 20000);
  bool ok = false;
  const int numero = saida.trimmed().toInt(&ok);
  if (!ok) {
    MotivoFalta = QStringLiteral("Xvfb did not start: %1").arg(QString::fromLocal8Bit(LerArquivoLog()));
    return false;
  }
  display_ = QStringLiteral(":%1").arg(numero);

  QFile rc(dir_.filePath("rc.xml"));
  if (!rc.open(QIODevice::WriteOnly) || rc.write(ConfiguracaoGerenciador) < 0) return false;
  rc.close();
  gerenciador_.reset(Processo(QStringLiteral("openbox"), {"--sm-disable", "--config-file", rc.fileName()}));
  gerenciador_->setStandardErrorFile(dir_.filePath("openbox.log"));
  gerenciador_->start();
  // The window manager is running once it announces itself on the root.
  const bool gerente = EsperarAte([&] {
    std::unique_ptr<QProcess> p(Processo(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}));
    p->start();
    p->waitForFinished(5000);
    return p->readAllStandardOutput().contains("window id") || gerenciador_->state() == QProcess::NotRunning;
  }, 20000);
  if (!gerente || gerenciador_->state() == QProcess::NotRunning) {
    MotivoFalta = QStringLiteral("openbox did not start on %1").arg(display_);
    return false;
  }
  // The pictures of the screen are read straight from the server: ImageMagick's
  // import, started for each one, took about a second of processor time a
  // picture (its own start, a conversion to 16 bits a channel and a PNG to
  // compress and decode), and the tests take hundreds of them.
  conexao_ = xcb_connect(display_.toLocal8Bit().constData(), nullptr);
  if (xcb_connection_has_error(conexao_)) {
    xcb_disconnect(conexao_);
    conexao_ = nullptr;
  }
  return true;
}

QByteArray ServidorX::LerArquivoLog() const {
  QFile f(dir_.filePath("xvfb.log"));
  return f.open(QIODevice::ReadOnly) ? f.readAll().left(400) : QByteArray();
}

QProcess* ServidorX::Processo(const QString& programa, const QStringList& argumentos) const {
  auto* p = new QProcess;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display_);
  env.insert("HOME", dir_.path());
  env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
  env.remove("XAUTHORITY");
  p->setProcessEnvironment(env);
  p->setProgram(programa);
  p->setArguments(argumentos);
  return p;
}

QString ServidorX::Xdotool(const QStringList& argumentos, int ms) const {
  std::unique_ptr<QProcess> p(Processo(QStringLiteral("xdotool"), argumentos));
  p->start();
  if (!p->waitForFinished(ms)) {
    p->kill();
    p->waitForFinished();
  }
  return QString::fromLocal8Bit(p->readAllStandardOutput()).trimmed();
}

bool ServidorX::JanelaExiste(const QString& titulo) const {
  return !Xdotool({"search", "--onlyvisible", "--name", titulo}).isEmpty();
}

qulonglong ServidorX::EsperarJanela(const QString& titulo, int ms) const {
  qulonglong janela = 0;
  EsperarAte([&] {
    janela = Xdotool({"search", "--onlyvisible", "--name", titulo}).section('\n', 0, 0).toULongLong();
    return janela != 0;
  }, ms);
  return janela;
}

QRect ServidorX::Geometria(qulonglong janela) const {
  // xwininfo tells where the window's inside lies on the screen, whatever
  // frame the window manager put around it.
  std::unique_ptr<QProcess> p(Processo(QStringLiteral("xwininfo"), {"-id", QString::number(janela)}));
  p->start();
  p->waitForFinished(10000);
  const QString saida = QString::fromLocal8Bit(p->readAllStandardOutput());
  const auto valor = [&](const char* nome) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(nome))).match(saida);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  };
  if (saida.contains(QLatin1String("IsUnMapped"))) return {};
  return {valor("Absolute upper-left X"), valor("Absolute upper-left Y"), valor("Width"), valor("Height")};
}

void ServidorX::Ativar(qulonglong janela) const {
  Xdotool({"windowactivate", "--sync", QString::number(janela)}, 5000);
}

bool ServidorX::Redimensionar(qulonglong janela, QSize tamanho, int ms) const {
  QElapsedTimer relogio;
  relogio.start();
  do {
    Ativar(janela);
    Teclas(QStringLiteral("alt+F5"));
    Xdotool(
        {"windowsize", QString::number(janela), QString::number(tamanho.width()), QString::number(tamanho.height())});
    // A second for the window manager and the program to answer before
    // asking again.
    for (int i = 0; i < 10; ++i) {
      if (Geometria(janela).width() == tamanho.width()) return true;
      QThread::msleep(100);
    }
  } while (relogio.elapsed() < ms);
  return false;
}

void ServidorX::Teclas(const QString& teclas) const {
  Xdotool(QStringList{"key", "--clearmodifiers"} + teclas.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

void ServidorX::Clicar(QPoint ponto) const {
  Xdotool({"mousemove", "--sync", QString::number(ponto.x()), QString::number(ponto.y()), "click", "1"});
}

void ServidorX::Arrastar(QPoint de, QPoint para) const {
  // Pressed, moved there in a few steps as a hand does, released.
  QStringList a{"mousemove", "--sync", QString::number(de.x()), QString::number(de.y()), "mousedown", "1"};
  for (int i = 1; i <= 4; ++i) {
    const QPoint p = de + (para - de) * i / 4;
    a << "mousemove" << "--sync" << QString::number(p.x()) << QString::number(p.y());
  }
  a << "mouseup" << "1";
  Xdotool(a);
}

QImage ServidorX::Captura(const QRect& r) const {
  const QRect tela(QPoint(0, 0), Tela());
  if (!r.isNull() && tela.contains(r))
    if (QImage parte = CapturaDireta(r); !parte.isNull()) return parte;
  QImage todo = CapturaDireta(tela);
  if (todo.isNull()) {
    std::unique_ptr<QProcess> p(Processo(QStringLiteral("import"), {"-window", "root", "png:-"}));
    p->start();
    p->waitForFinished(15000);
    todo = QImage::fromData(p->readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
  }
  return r.isNull() ? todo : todo.copy(r);
}

QImage ServidorX::CapturaDireta(const QRect& r) const {
  if (!conexao_) return {};
  const xcb_setup_t* setup = xcb_get_setup(conexao_);
  const xcb_screen_t* tela = xcb_setup_roots_iterator(setup).data;
  // The screen's pixels as 32-bit words 0x00RRGGBB in the machine's own
  // order: what the server gives for 24 bits of depth on a little-endian
  // machine, as Xvfb is. Any other layout is read through import.
  bool palavras = tela->root_depth == 24 && setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST &&
                  QSysInfo::ByteOrder == QSysInfo::LittleEndian;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == 24) palavras = palavras && f.data->bits_per_pixel == 32;
  if (!palavras) return {};
  xcb_get_image_reply_t* resposta =
      xcb_get_image_reply(conexao_,
                          xcb_get_image(conexao_, XCB_IMAGE_FORMAT_Z_PIXMAP, tela->root, int16_t(r.x()), int16_t(r.y()),
                                        uint16_t(r.width()), uint16_t(r.height()), ~0u),
                          nullptr);
  if (!resposta) return {};
  if (xcb_get_image_data_length(resposta) != r.width() * r.height() * 4) {
    std::free(resposta);
    return {};
  }
  // The unused top byte comes as the server leaves it; it is set in place,
  // as a QImage of this format holds it, and the picture is the reply's own
  // pixels (freed with it): a copy of a whole screen is 8 MB each time, and
  // the tests take hundreds of pictures while they wait for one to settle.
  uint8_t* pixels = xcb_get_image_data(resposta);
  OpacoNoLugar(pixels, qsizetype(r.width()) * r.height());
  return QImage(pixels, r.width(), r.height(), r.width() * 4, QImage::Format_RGB32, LiberarResposta, resposta);
}

QImage ServidorX::CapturaEstavel(const QRect& r, int ms) const {
  QImage anterior, atual;
  EsperarAte(
      [&] {
        anterior = atual;
        atual = Captura(r);
        return !anterior.isNull() && atual == anterior;
      },
      ms);
  return atual;
}

QString ServidorX::LerTexto(const QImage& imagem) const { return Tesseract(imagem, {"--psm", "6"}); }

QList<ServidorX::Palavra> ServidorX::LerPalavras(const QImage& imagem) const {
  // Sparse text, one word a line of the table: level, page, block,
  // paragraph, line, word, left, top, width, height, confidence, text.
  QList<Palavra> palavras;
  const QStringList linhas = Tesseract(imagem, {"--psm", "11", "tsv"}).split(QLatin1Char('\n'));
  for (const QString& linha : linhas) {
    const QStringList c = linha.split(QLatin1Char('\t'));
    if (c.size() < 12 || c[0] != QLatin1String("5") || c[11].trimmed().isEmpty()) continue;
    // The picture was read at twice its size.
    palavras.append({c[11].trimmed(), QRect(c[6].toInt() / 2, c[7].toInt() / 2, c[8].toInt() / 2, c[9].toInt() / 2)});
  }
  return palavras;
}

QString ServidorX::Tesseract(const QImage& imagem, const QStringList& opcoes) const {
  if (QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty()) return QString();
  // tesseract reads the same picture the same way: a screen read again
  // while a test waits for it to change is answered from the last reading.
  // The picture is known by two hashes of its pixels with seeds apart (Qt's
  // own, many times faster than a cryptographic digest, which took a tenth
  // of the suite's processor time).
  const QImage pixels = imagem.convertToFormat(QImage::Format_RGB32);
  size_t resumos[2] = {0x9e3779b97f4a7c15u, 0xc2b2ae3d27d4eb4fu};
  for (size_t& resumo : resumos)
    for (int y = 0; y < pixels.height(); ++y)
      resumo = qHashBits(pixels.constScanLine(y), size_t(pixels.width()) * 4, resumo);
  const QByteArray chave = opcoes.join(QLatin1Char(' ')).toUtf8() + '|' + QByteArray::number(pixels.width()) + 'x' +
                           QByteArray::number(pixels.height()) + '|' + QByteArray::number(quint64(resumos[0]), 16) +
                           ':' + QByteArray::number(quint64(resumos[1]), 16);
  if (const auto lido = lidos_.constFind(chave); lido != lidos_.constEnd()) return *lido;
  const QString arquivo = dir_.filePath("texto.png");
  // Written uncompressed: tesseract reads the same pixels, without the
  // compression and its undoing.
  imagem.scaled(imagem.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(arquivo, "PNG", 100);
  std::unique_ptr<QProcess> p(Processo(QStringLiteral("tesseract"), QStringList{arquivo, "stdout"} + opcoes));
  // One thread: its threads only wait for each other on a machine that is
  // busy with the other tests.
  QProcessEnvironment env = p->processEnvironment();
  env.insert("OMP_THREAD_LIMIT", "1");
  p->setProcessEnvironment(env);
  p->start();
  const bool terminou = p->waitForFinished(90000);
  const QString texto = QString::fromUtf8(p->readAllStandardOutput());
  if (terminou && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0) lidos_.insert(chave, texto);
  return texto;
}
