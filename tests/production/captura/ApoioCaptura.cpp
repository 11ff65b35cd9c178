/*
 * Puts the global project and capture state into a known start for one test and clears it again
 * afterwards. Since that state is global, two ProjetoCaptura objects must not overlap.
 */
#include "production/captura/ApoioCaptura.h"

#include <QDir>
#include <QImageReader>

#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "production/captura/CapturaCampo.h"
#include "production/captura/EstadoCaptura.h"

// Installs the windowless handlers and keeps the previous ones, which the destructor puts back
// last.
ProjetoCaptura::ProjetoCaptura() : anteriores_(DefinirJanelasCaptura(FuncJanelasCapturaSemJanela())) {
  ProcLimparProjeto();
  EstadoCaptura = {};
  QDir().mkpath(Caminho("imagens"));
  Projeto.Conexao.ImagensDadosPasta = Caminho("imagens");
  Projeto.CampoFinal = 1;
  TPropriedadesCampo& c = Projeto.Campos[1];
  c.Nome = QStringLiteral("Foto");
  c.Imagem.Captura = true;
  c.ValorEditado = QStringLiteral("00123");
}

ProjetoCaptura::~ProjetoCaptura() {
  ProcApagarTodasCapturas();
  ProcLimparProjeto();
  EstadoCaptura = {};
  DefinirJanelasCaptura(anteriores_);
}

TPropriedadesCampo& ProjetoCaptura::Campo() { return Projeto.Campos[1]; }

QString ProjetoCaptura::Caminho(const QString& relativo) const { return dir_.filePath(relativo); }

// The extension in relativo chooses the file format, and its folder must already exist.
QString ProjetoCaptura::GravarImagem(const QString& relativo, QSize tamanho) const {
  const QString caminho = Caminho(relativo);
  ImagemGradiente(tamanho).save(caminho);
  return caminho;
}

// Red grows with x and green with y: in a 640-pixel width, x = 320 gives red 127.
QImage ImagemGradiente(QSize tamanho) {
  QImage imagem(tamanho, QImage::Format_RGB32);
  for (int y = 0; y < tamanho.height(); ++y)
    for (int x = 0; x < tamanho.width(); ++x)
      imagem.setPixel(x, y, qRgb(x * 255 / tamanho.width(), y * 255 / tamanho.height(), 128));
  return imagem;
}

QSize TamanhoArquivo(const QString& caminho) { return QImageReader(caminho).size(); }
