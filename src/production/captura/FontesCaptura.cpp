// The capture methods that take a picture that already exists: a file chosen
// from a folder, the field's fixed file, the clipboard, and one frame of the
// video driver of the preferences.
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include "engine/ambiente/Preferencias.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/comum/Arquivos.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/imagens/PastasImagens.h"
#include "engine/projeto/Projeto.h"
#include "platform/video/CatalogoVideo.h"
#include "production/captura/CarregarCaptura.h"
#include "production/captura/JanelasCaptura.h"
#include "production/captura/MetodosCaptura.h"
#include "production/captura/QuadroVideo.h"

namespace {
constexpr int EsperaQuadroMs = 5000;
}

bool FuncCapturarPasta(TPropriedadesCampo& campo, QImage& imagem) {
  const QString inicio = Projeto.Conexao.Galeria.isEmpty() ? Projeto.PastaImagensUsuario : Projeto.Conexao.Galeria;
  const QString escolhido = JanelasCaptura().EscolherImagem(inicio);
  if (escolhido.isEmpty()) return false;
  Projeto.Conexao.Galeria = escolhido;
  return FuncCarregarCaptura(escolhido, campo.Nome, imagem);
}

bool FuncCapturarArquivo(TPropriedadesCampo& campo, QImage& imagem) {
  return FuncCarregarCaptura(campo.Imagem.Arquivo, campo.Nome, imagem);
}

bool FuncCapturarAreaTransferencia(TPropriedadesCampo& campo, QImage& imagem) {
  const QClipboard* area = QGuiApplication::clipboard();
  const QImage copiada = area ? area->image() : QImage();
  if (copiada.isNull()) {
    ProcErro(QStringLiteral("IMAGEM INVÁLIDA !\r\r") + campo.Nome);
    return false;
  }
  imagem = copiada.convertToFormat(QImage::Format_RGB32);
  return true;
}

QString FuncArquivoQuadroVideo() { return FuncJuntarCaminho(FuncPastaTarefa(), QStringLiteral("MIVVIDEO.BMP")); }

void ProcErroFalhaVideo(int dispositivo, const FalhaVideo& falha) {
  ProcErro(FuncMaiusculas(
      QStringLiteral("FALHA DIRECTX !\r\rDISPOSITIVO: %1\r\rERRO: %2").arg(dispositivo).arg(falha.texto)));
}

bool FuncGravarQuadroVideo(int dispositivo, const QString& quadro) {
  FalhaVideo falha;
  const auto fonte = CriarCatalogoVideo()->Abrir(dispositivo, &falha);
  QImage capturado;
  if (!fonte || !fonte->CapturarQuadro(&capturado, EsperaQuadroMs, &falha)) {
    ProcErroFalhaVideo(dispositivo, falha);
    return false;
  }
  QString erro;
  if (!FuncGravarImagem(capturado, quadro, &erro)) {
    ProcErroGravarImagem(quadro, erro);
    return false;
  }
  return true;
}

// The frame goes through "MIVVIDEO.BMP" in the task work folder, written by
// the live video window (or grabbed without one), so an old frame is
// removed first and never passes for this capture.
bool FuncCapturarVideo(TPropriedadesCampo& campo, QImage& imagem) {
  const QString quadro = FuncArquivoQuadroVideo();
  QFile::remove(quadro);
  const bool gravado = JanelasCaptura().CapturarVideo(campo, quadro);
  return gravado && FuncCarregarCaptura(quadro, campo.Nome, imagem);
}
