#include "engine/imagens/Jpeg.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <new>
#include <vector>

// libjpeg's header needs FILE and size_t declared before it.
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include "engine/imagens/ErroImagem.h"
#include "platform/JpegOriginal.h"

namespace {

// Qt's 32-bit RGB keeps each pixel as the number 0xffRRGGBB, so the byte
// order in memory follows the machine's; libjpeg-turbo writes and reads
// those bytes directly.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE EspacoQImage = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE EspacoQImage = JCS_EXT_ARGB;
#endif

// What libjpeg may take for a progressive file's whole-picture buffers (a
// photo of 100 megapixels needs about 300 MB of them).
constexpr long MemoriaMaximaLibjpeg = 1L << 30;

// libjpeg reports a fatal error by calling error_exit, which must not
// return; ours jumps back to the setjmp of the routine that drives the
// library, which then gives the message to the caller. Nothing between that
// setjmp and libjpeg's own frames holds an object with a destructor.
struct ErroJpeg {
  jpeg_error_mgr base;  // first, so libjpeg's pointer to it is a pointer to this
  std::jmp_buf salto;
  char mensagem[JMSG_LENGTH_MAX];
};

[[noreturn]] void SairComErro(j_common_ptr info) {
  auto* erro = reinterpret_cast<ErroJpeg*>(info->err);
  (*info->err->format_message)(info, erro->mensagem);
  std::longjmp(erro->salto, 1);
}

// Warnings go unseen, as in any viewer, except the end of the file, or of
// the picture's data, before the end of the picture: libjpeg would paint
// the rest grey and go on, and a badge must not print half a photo (nor
// spend minutes painting grey rows that a damaged header made up).
void Mensagem(j_common_ptr info, int nivel) {
  if (nivel >= 0) return;
  if (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER) SairComErro(info);
  ++info->err->num_warnings;
}

void PrepararErro(ErroJpeg& erro) {
  jpeg_std_error(&erro.base);
  erro.base.error_exit = SairComErro;
  erro.base.emit_message = Mensagem;
  erro.mensagem[0] = '\0';
}

// A libjpeg object with our error handler, destroyed with its owner once
// created. Whatever the library's frames may jump over is kept here, not in
// the frame that holds the setjmp.
template <typename Info, void (*Destruir)(Info*)>
struct ObjetoJpeg {
  ObjetoJpeg() {
    PrepararErro(erro);
    info.err = &erro.base;
  }
  ~ObjetoJpeg() {
    if (criado) Destruir(&info);
  }
  ObjetoJpeg(const ObjetoJpeg&) = delete;
  ObjetoJpeg& operator=(const ObjetoJpeg&) = delete;

  Info info{};
  ErroJpeg erro{};
  bool criado = false;
};

struct Descompressor : ObjetoJpeg<jpeg_decompress_struct, jpeg_destroy_decompress> {
  std::vector<unsigned char> linha;  // one CMYK row
};

// The compressed bytes are collected here, in blocks, rather than in
// libjpeg's own memory destination, whose buffer an interrupted compression
// would leave half freed.
struct DestinoJpeg {
  jpeg_destination_mgr base;  // first, so libjpeg's pointer to it is a pointer to this
  QByteArray* saida;
  std::array<JOCTET, 1 << 16> bloco;
};

DestinoJpeg& Destino(j_compress_ptr info) { return *reinterpret_cast<DestinoJpeg*>(info->dest); }

void GuardarBloco(j_compress_ptr info, size_t tamanho) {
  DestinoJpeg& d = Destino(info);
  bool semMemoria = false;
  try {
    d.saida->append(reinterpret_cast<const char*>(d.bloco.data()), qsizetype(tamanho));
  } catch (const std::bad_alloc&) {
    semMemoria = true;
  }
  if (semMemoria) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
  d.base.next_output_byte = d.bloco.data();
  d.base.free_in_buffer = d.bloco.size();
}

void IniciarDestino(j_compress_ptr info) {
  Destino(info).base.next_output_byte = Destino(info).bloco.data();
  Destino(info).base.free_in_buffer = Destino(info).bloco.size();
}

boolean EsvaziarDestino(j_compress_ptr info) {
  GuardarBloco(info, Destino(info).bloco.size());
  return TRUE;
}
void TerminarDestino(j_compress_ptr info) {
  GuardarBloco(info, Destino(info).bloco.size() - Destino(info).base.free_in_buffer);
}

struct Compressor : ObjetoJpeg<jpeg_compress_struct, jpeg_destroy_compress> {
  Compressor() {
    destino.base.init_destination = IniciarDestino;
    destino.base.empty_output_buffer = EsvaziarDestino;
    destino.base.term_destination = TerminarDestino;
    destino.saida = &saida;
  }
  QByteArray saida;
  DestinoJpeg destino{};
};

// CMYK (and YCCK, which libjpeg turns into CMYK) to RGB. Files written by
// Adobe programs, which carry their marker, keep the inks inverted.
void CmykParaRgb(const unsigned char* cmyk, QRgb* rgb, JDIMENSION largura, bool invertido) {
  for (JDIMENSION x = 0; x < largura; ++x, cmyk += 4) {
    int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
    if (!invertido) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    rgb[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
  }
}

// True, with the message, when a picture of this size is beyond the limit.
// Its own frame: the text it builds is gone before the decoding goes on,
// so no object of the decoding's frame is skipped by libjpeg's jump.
bool Excede(QSize tamanho, qint64 limite, ErroJpeg& erro) {
  const QString excesso = FuncExcessoPixels(tamanho, limite);
  if (excesso.isEmpty()) return false;
  std::snprintf(erro.mensagem, sizeof erro.mensagem, "%s", excesso.toUtf8().constData());
  return true;
}

// A file whose pixels a PDF reader's JPEG decoding gives as ours do, so
// that the file itself may stand for them (platform/JpegOriginal.h): 8-bit
// Huffman-coded (baseline or progressive) grey, or YCbCr as a JFIF file,
// an Adobe one that says so or one of components 1, 2, 3 is; decoded at its
// own size. CMYK, YCCK, RGB and files of other component numbers (read
// by guesses a reader may not share) are not.
bool PodeFicarOriginal(const jpeg_decompress_struct& info) {
  if (info.data_precision != 8 || info.arith_code || info.scale_denom != 1 || info.output_width != info.image_width ||
      info.output_height != info.image_height)
    return false;
  if (info.num_components == 1) return info.jpeg_color_space == JCS_GRAYSCALE;
  if (info.num_components != 3 || info.jpeg_color_space != JCS_YCbCr) return false;
  const bool numerados =
      info.comp_info[0].component_id == 1 && info.comp_info[1].component_id == 2 && info.comp_info[2].component_id == 3;
  return info.saw_JFIF_marker || (info.saw_Adobe_marker && info.Adobe_transform == 1) || numerados;
}

// The steps every reading starts with: the object made over the bytes and
// the header read; the picture's size in its file. Called from a frame
// that holds the setjmp (libjpeg's errors jump past this one, which holds
// nothing to destroy).
QSize LerCabecalho(Descompressor& d, const QByteArray& dados) {
  jpeg_create_decompress(&d.info);
  d.criado = true;
  jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(dados.constData()),
               static_cast<unsigned long>(dados.size()));
  // Only the whole-picture buffers of a progressive file (or of a reading
  // of its coded data alone) may take this much; past it libjpeg stops with
  // its own error.
  d.info.mem->max_memory_to_use = MemoriaMaximaLibjpeg;
  jpeg_read_header(&d.info, TRUE);
  return {int(d.info.image_width), int(d.info.image_height)};
}

// Decoded reduced for the target, as FuncReducaoJpeg says.
void Reduzir(Descompressor& d, QSize natural, QSize alvo) {
  d.info.scale_num = 1;
  d.info.scale_denom = unsigned(FuncReducaoJpeg(natural, alvo));
}

// The decoding steps; false when libjpeg stopped with an error (its message
// is in d.erro).
bool Decodificar(Descompressor& d, const QByteArray& dados, QSize alvo, TBitmap& saida) {
  if (setjmp(d.erro.salto)) return false;
  saida.Natural = LerCabecalho(d, dados);
  // A header that claims more than any photo has is not believed: nothing
  // is allocated for it.
  if (Excede(saida.Natural, MaxPixelsImagem, d.erro)) return false;
  Reduzir(d, saida.Natural, alvo);
  const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
  d.info.out_color_space = cmyk ? JCS_CMYK : EspacoQImage;
  jpeg_start_decompress(&d.info);

  if (Excede(QSize(int(d.info.output_width), int(d.info.output_height)), MaxPixelsDecodificados, d.erro)) return false;
  const bool original = PodeFicarOriginal(d.info);
  saida.Imagem = original ? FuncImagemJpeg(int(d.info.output_width), int(d.info.output_height))
                          : QImage(int(d.info.output_width), int(d.info.output_height), QImage::Format_RGB32);
  if (saida.Imagem.isNull()) {
    std::snprintf(d.erro.mensagem, sizeof d.erro.mensagem, "Not enough memory for a %ux%u picture",
                  d.info.output_width, d.info.output_height);
    return false;
  }
  if (cmyk) d.linha.resize(size_t(d.info.output_width) * 4);
  while (d.info.output_scanline < d.info.output_height) {
    uchar* destino = saida.Imagem.scanLine(int(d.info.output_scanline));
    JSAMPROW linha = cmyk ? d.linha.data() : destino;
    if (jpeg_read_scanlines(&d.info, &linha, 1) != 1) {
      std::snprintf(d.erro.mensagem, sizeof d.erro.mensagem, "%s", "Premature end of JPEG file");
      return false;
    }
    if (cmyk)
      CmykParaRgb(d.linha.data(), reinterpret_cast<QRgb*>(destino), d.info.output_width, d.info.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&d.info);
  // Only a file read without a complaint: a reader would show what libjpeg
  // passed over otherwise.
  if (original && d.info.err->num_warnings == 0)
    ProcGuardarJpegOriginal(saida.Imagem, dados, d.info.num_components == 1);
  return true;
}

// The sampling of a colour photo as cameras and scanners write it (the
// brightness at full or half resolution across and down, the two colours
// at one sample a block), or grey: what every decoder takes alike.
bool AmostragemComum(const jpeg_decompress_struct& info) {
  if (info.num_components == 1) return true;
  const jpeg_component_info* c = info.comp_info;
  const auto meio = [](int f) { return f == 1 || f == 2; };
  return meio(c[0].h_samp_factor) && meio(c[0].v_samp_factor) && c[1].h_samp_factor == 1 && c[1].v_samp_factor == 1 &&
         c[2].h_samp_factor == 1 && c[2].v_samp_factor == 1;
}

// The pass that puts a photo's pixels off: the whole of its coded data
// read (what the decoding would stop at, this stops at), its pixels not
// made. True, with the picture's size, for a file that the file itself may
// stand for (PodeFicarOriginal) read without a complaint; false for any
// other, and for any error: the whole decoding then says what it says of
// the file.
bool LerSemPixels(Descompressor& d, const QByteArray& dados, QSize alvo, QSize& natural, bool& cinza) {
  if (setjmp(d.erro.salto)) return false;
  natural = LerCabecalho(d, dados);
  if (qint64(natural.width()) * natural.height() > MaxPixelsDecodificados) return false;
  Reduzir(d, natural, alvo);
  d.info.out_color_space = EspacoQImage;
  jpeg_calc_output_dimensions(&d.info);
  if (!PodeFicarOriginal(d.info) || !AmostragemComum(d.info)) return false;
  jpeg_read_coefficients(&d.info);
  jpeg_finish_decompress(&d.info);
  cinza = d.info.num_components == 1;
  return d.info.err->num_warnings == 0;
}

// The photo with its pixels put off, when LerSemPixels allows it.
bool AdiarPixels(const QByteArray& dados, QSize alvo, TBitmap& saida) {
  QSize natural;
  bool cinza = false;
  {
    Descompressor d;
    if (!LerSemPixels(d, dados, alvo, natural, cinza)) return false;
  }
  QImage imagem = FuncImagemJpeg(natural.width(), natural.height());
  if (imagem.isNull()) return false;
  ProcGuardarJpegAdiado(imagem, dados, cinza, [dados, alvo] {
    Descompressor inteiro;
    TBitmap b;
    return Decodificar(inteiro, dados, alvo, b) ? b.Imagem : QImage();
  });
  saida.Imagem = std::move(imagem);
  saida.Natural = natural;
  return true;
}

// The header alone: the size the decoding for the target gives.
bool LerTamanho(Descompressor& d, const QByteArray& dados, QSize alvo, QSize& saida) {
  if (setjmp(d.erro.salto)) return false;
  const QSize natural = LerCabecalho(d, dados);
  if (qint64(natural.width()) * natural.height() > MaxPixelsImagem) return false;
  Reduzir(d, natural, alvo);
  jpeg_calc_output_dimensions(&d.info);
  saida = QSize(int(d.info.output_width), int(d.info.output_height));
  return true;
}

bool Codificar(Compressor& c, const QImage& imagem, int qualidade) {
  if (setjmp(c.erro.salto)) return false;
  jpeg_create_compress(&c.info);
  c.criado = true;
  c.info.dest = &c.destino.base;
  c.info.image_width = JDIMENSION(imagem.width());
  c.info.image_height = JDIMENSION(imagem.height());
  c.info.input_components = 4;
  c.info.in_color_space = EspacoQImage;
  jpeg_set_defaults(&c.info);
  jpeg_set_quality(&c.info, qualidade, TRUE);
  jpeg_start_compress(&c.info, TRUE);
  while (c.info.next_scanline < c.info.image_height) {
    JSAMPROW linha = const_cast<uchar*>(imagem.constScanLine(int(c.info.next_scanline)));
    jpeg_write_scanlines(&c.info, &linha, 1);
  }
  jpeg_finish_compress(&c.info);
  return true;
}

int ReduzidoPor(int lado, int reducao) { return (lado + reducao - 1) / reducao; }

int ReducaoDoAlvo(QSize natural, QSize alvo) {
  const int w = std::max(alvo.width(), 0), h = std::max(alvo.height(), 0);
  if (w == 0 && h == 0) return 1;
  for (int reducao : {8, 4, 2})
    if (ReduzidoPor(natural.width(), reducao) >= w && ReduzidoPor(natural.height(), reducao) >= h) return reducao;
  return 1;
}

}  // namespace

int FuncReducaoJpeg(QSize natural, QSize alvo) {
  int reducao = ReducaoDoAlvo(natural, alvo);
  while (reducao < 8 && qint64(ReduzidoPor(natural.width(), reducao)) * ReduzidoPor(natural.height(), reducao) >
                            MaxPixelsDecodificados)
    reducao *= 2;
  return reducao;
}

void ProcCarregarJpeg(TBitmap& bitmap, const QString& caminho, QSize alvo, bool adiarPixels) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) throw ErroImagem(arquivo.errorString());
  const QByteArray dados = arquivo.readAll();
  if (arquivo.error() != QFileDevice::NoError) throw ErroImagem(arquivo.errorString());
  ProcDecodificarJpeg(bitmap, dados, alvo, adiarPixels);
}

void ProcDecodificarJpeg(TBitmap& bitmap, const QByteArray& dados, QSize alvo, bool adiarPixels) {
  if (adiarPixels) {
    TBitmap lido;
    if (AdiarPixels(dados, alvo, lido)) {
      bitmap = std::move(lido);
      return;
    }
  }
  Descompressor d;
  TBitmap lido;
  if (!Decodificar(d, dados, alvo, lido)) throw ErroImagem(QString::fromLocal8Bit(d.erro.mensagem));
  bitmap = std::move(lido);
}

QSize FuncTamanhoDecodificadoJpeg(const QByteArray& dados, QSize alvo) {
  Descompressor d;
  QSize saida;
  return LerTamanho(d, dados, alvo, saida) ? saida : QSize();
}

void ProcSalvarJpeg(const QImage& imagem, const QString& caminho, int qualidade) {
  if (imagem.isNull() || imagem.width() == 0 || imagem.height() == 0)
    throw ErroImagem(QStringLiteral("Empty picture"));
  const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
  Compressor c;
  if (!Codificar(c, rgb, std::clamp(qualidade, 1, 100))) throw ErroImagem(QString::fromLocal8Bit(c.erro.mensagem));

  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(c.saida) != c.saida.size() || !arquivo.commit())
    throw ErroImagem(arquivo.errorString());
}
