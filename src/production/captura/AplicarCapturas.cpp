// The commit of the captures over the record's pictures. Each picture is
// written to a temporary file beside it and renamed over it, and the other
// extension's picture is deleted only after that: a copy that fails leaves
// the record's pictures and the capture as they were.
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "engine/comum/Arquivos.h"
#include "engine/comum/Dialogos.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/PastasImagens.h"
#include "engine/projeto/Projeto.h"
#include "production/captura/ArquivosCaptura.h"
#include "production/captura/CapturaCampo.h"
#include "production/captura/CarregarCaptura.h"
#include "production/captura/EstadoCaptura.h"

namespace {

bool FalhaCopia(const QString& arquivo, const QString& erro) {
  ProcErroGravarImagem(arquivo, erro);
  return false;
}

bool Copiar(const QString& origem, const QString& destino) {
  QFile entrada(origem);
  if (!entrada.open(QIODevice::ReadOnly)) return FalhaCopia(origem, entrada.errorString());
  const QString pasta = QFileInfo(destino).absolutePath();
  if (!QDir().mkpath(pasta)) return FalhaCopia(destino, QStringLiteral("PASTA NÃO CRIADA"));
  QSaveFile saida(destino);
  if (!saida.open(QIODevice::WriteOnly)) return FalhaCopia(destino, saida.errorString());
  const QByteArray dados = entrada.readAll();
  if (saida.write(dados) != dados.size() || !saida.commit()) return FalhaCopia(destino, saida.errorString());
  return true;
}

// The field's capture over the record's picture of the same extension.
bool AplicarCampo(const QString& campo) {
  const QString capturaJpg = FuncArquivoCaptura(campo, QStringLiteral(".jpg"));
  const QString capturaBmp = FuncArquivoCaptura(campo, QStringLiteral(".bmp"));
  const bool temJpg = QFileInfo::exists(capturaJpg), temBmp = QFileInfo::exists(capturaBmp);
  if (!temJpg && !temBmp) return true;
  const TImagemRegistro registro = FuncImagemRegistro(campo, true);
  if (registro.Vazio()) return false;
  // ".jpg" first, then ".bmp": with both, the bitmap is the one that stays.
  for (const auto& [captura, destino, outro, tem] :
       {std::tuple{capturaJpg, registro.jpg, registro.bmp, temJpg},
        std::tuple{capturaBmp, registro.bmp, registro.jpg, temBmp}}) {
    if (!tem) continue;
    if (!Copiar(captura, destino)) return false;
    QFile::remove(outro);
  }
  ProcApagarCapturas(campo);
  return true;
}

void ConferirAlturaMinima(const TPropriedadesCampo& campo) {
  if (campo.Imagem.AlturaMin <= 0 || EstadoCaptura.AvisoAlturaMinimaDesligado) return;
  const TImagemRegistro registro = FuncImagemRegistro(campo.Nome, false);
  if (registro.Vazio()) return;
  const QString arquivo = FuncTamanhoArquivo(registro.jpg) > 0 ? registro.jpg : registro.bmp;
  if (FuncTamanhoArquivo(arquivo) <= 0) return;
  TBitmap bitmap;
  try {
    ProcCarregarImagemCache(bitmap, arquivo);
  } catch (const ErroImagem&) {
    return;
  }
  const int minimo = campo.Imagem.AlturaMin * 10;
  const int altura = bitmap.Natural.isValid() ? bitmap.Natural.height() : bitmap.Imagem.height();
  if (altura >= minimo) return;
  JanelasCaptura().ExibirCampo(campo.Nome);
  if (!FuncConfirmar(QStringLiteral("CAPTURA (%1 PIXELS) MENOR QUE ALTURA MÍNIMA (%2 PIXELS) !\r\rDESEJA CONTINUAR "
                                    "ALERTANDO SOBRE ESTE PROBLEMA ?")
                         .arg(altura)
                         .arg(minimo),
                     0))
    EstadoCaptura.AvisoAlturaMinimaDesligado = true;
}

}  // namespace

bool FuncAplicarCapturas() {
  const QStringList campos = FuncCamposCaptura();
  for (const QString& nome : campos) {
    const TPropriedadesCampo* campo = FuncCampoCaptura(nome);
    if (!FuncRecortePendente(nome) || campo->Imagem.SimetriaTipo == 0 || FuncCapturaExistente(nome).isEmpty())
      continue;
    JanelasCaptura().ExibirCampo(nome);
    ProcAviso(QStringLiteral("FALTOU EXECUTAR O CROP (RECORTE) !"));
    FuncTratarCaptura(nome);
    return false;
  }
  // The record's pictures are written only into a data-images folder that
  // exists; the captures wait for the folder to be set.
  const bool algumaCaptura = std::any_of(campos.begin(), campos.end(),
                                         [](const QString& nome) { return !FuncCapturaExistente(nome).isEmpty(); });
  if (algumaCaptura && !FuncConferirPastaImagensDados()) return false;
  bool tudo = true;
  for (const QString& nome : campos) {
    if (!AplicarCampo(nome)) {
      tudo = false;
      continue;
    }
    ConferirAlturaMinima(*FuncCampoCaptura(nome));
  }
  ProcRecarregarRegistroCaptura();
  return tudo;
}
