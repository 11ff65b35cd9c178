/*
 * Takes a picture for one field of the current record, shapes it and saves it as the field's
 * capture, leaving the record's own pictures alone. FuncCapturarCampo repeats CapturarUmaVez,
 * which checks the folder and the record's value, runs the field's method and passes the bitmap
 * through Moldar and then Gravar. EstadoCaptura.RegistroCapturado ties the captures to one record:
 * a successful pass sets it, and ProcConferirRegistroCapturas deletes them once navigation stands
 * on another entry.
 */
#include "production/captura/CapturaCampo.h"

#include <QFile>
#include <QFileInfo>

#include "engine/comum/Arquivos.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/imagens/EfeitosBitmap.h"
#include "engine/imagens/PastasImagens.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/VerificacaoProjeto.h"
#include "production/captura/ArquivosCaptura.h"
#include "production/captura/CarregarCaptura.h"
#include "production/captura/EstadoCaptura.h"
#include "production/captura/MetodosCaptura.h"
#include "production/captura/ProporcaoCaptura.h"
#include "production/dados/EstadoDados.h"

namespace {

void ExibirCampo(const QString& campo) { JanelasCaptura().ExibirCampo(campo); }

// Correction, rotation, crop and size of a fresh capture, as the field says.
void Moldar(const TPropriedadesCampo& campo, QImage& imagem) {
  const TCampoImagem& cfg = campo.Imagem;
  ProcCorrigirDistorcao(imagem, campo.CorDisOpc, campo.CorDisFat);
  // Quarter turns: 2 gives 180 degrees, and a value outside 1 to 3 leaves the picture unturned.
  // Turning comes before the crop so that the field's proportion applies to the picture as it will
  // stand.
  if (cfg.Rotacao >= 1 && cfg.Rotacao <= 3) ProcGirarBitmap(imagem, 90 * cfg.Rotacao);
  ProcDefinirRecortePendente(campo.Nome, !cfg.AutoCrop);
  const auto proporcao = FuncProporcaoCampo(cfg);
  if (cfg.AutoCrop && proporcao) ProcRecortarProporcao(imagem, proporcao->largura, proporcao->altura);
  ProcAplicarTamanho(imagem, cfg.Tamanho, cfg.LarAlt);
}

bool Gravar(const TPropriedadesCampo& campo, const QImage& imagem) {
  // Refused before anything is deleted, so an unknown type leaves the field's earlier capture in
  // place.
  if (campo.Imagem.Tipo > 1) {
    ProcErro(QStringLiteral("IMAGEM DESCONHECIDA ! (%1)").arg(campo.Imagem.Tipo));
    return false;
  }
  const QString arquivo =
      FuncArquivoCaptura(campo.Nome, campo.Imagem.Tipo == 0 ? QStringLiteral(".bmp") : QStringLiteral(".jpg"));
  ProcApagarCapturas(campo.Nome);  // a capture of the other type would be shown first
  QString erro;
  if (!FuncGravarImagem(imagem, arquivo, &erro)) {
    ProcErroGravarImagem(arquivo, erro);
    return false;
  }
  // A write that reported success still counts as failed when the file is missing or has no bytes.
  if (FuncTamanhoArquivo(arquivo) <= 0) {
    ProcErro(FuncMaiusculas(QStringLiteral("ARQUIVO NÃO EXISTE !\r\r") + FuncCaminhoMensagem(arquivo)));
    return false;
  }
  return true;
}

// One pass of the capture; nullopt when it stopped.
std::optional<QString> CapturarUmaVez(const QString& nome) {
  TPropriedadesCampo* campo = FuncCampoCaptura(nome);
  if (!campo) return std::nullopt;
  ExibirCampo(campo->Nome);
  if (!FuncConferirPastaImagensDados()) return std::nullopt;
  const TImagemRegistro registro = FuncImagemRegistro(campo->Nome, true);
  // A refused value stops the pass with no notice from here, while an empty one names the field to
  // the user.
  if (registro.recusado) return std::nullopt;
  if (registro.Vazio()) {
    ProcAviso(QStringLiteral("CAMPO VAZIO !\r\r") + campo->Nome);
    return std::nullopt;
  }
  ProcDefinirRecortePendente(campo->Nome, false);
  const TMetodoCaptura* metodo = FuncMetodoCaptura(campo->Imagem.Metodo);
  QImage imagem;
  // Three ways to stop: a method index outside the table, a method that returned false, and one
  // that returned true but left a null image. Nothing has been written yet in any of them.
  if (!metodo || !metodo->capturar(*campo, imagem) || imagem.isNull()) return std::nullopt;
  Moldar(*campo, imagem);
  if (!Gravar(*campo, imagem)) return std::nullopt;
  // Set before the reload, so a comparison made from then on finds the capture belonging to the
  // current record.
  EstadoCaptura.RegistroCapturado = Projeto.Conexao.NavegaDados;
  ExibirCampo(campo->Nome);
  ProcRecarregarRegistroCaptura();
  return FuncCapturaExistente(campo->Nome);
}

}  // namespace

QStringList FuncCamposCaptura() {
  QStringList campos;
  // Fields are numbered from 1, and the cap at MaxCampos keeps the index in bounds if CampoFinal
  // is larger.
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    if (Projeto.Campos[i].Imagem.Captura) campos << Projeto.Campos[i].Nome;
  return campos;
}

bool FuncCapturarCampo(const QString& nome) {
  for (;;) {
    const auto arquivo = CapturarUmaVez(nome);
    if (!arquivo) return false;
    const TPropriedadesCampo* campo = FuncCampoCaptura(nome);
    if (campo->Imagem.Tratar) {
      // Only Recapturar starts another pass. Cancelar also ends in true, because the capture was
      // saved before the treatment opened.
      if (FuncTratarCaptura(nome) == TResultadoTratamento::Recapturar) continue;
    } else if (campo->Imagem.Abrir) {
      JanelasCaptura().AbrirEditor(*arquivo);
    }
    return true;
  }
}

TResultadoTratamento FuncTratarCaptura(const QString& campo) {
  const QString origem = FuncImagemAtualCampo(campo);
  if (origem.isEmpty()) return TResultadoTratamento::Cancelar;
  // The target keeps the format of the source, with its extension in lower case: a source ending
  // in ".JPG" gives a target ending in ".jpg".
  const QString destino = FuncArquivoCaptura(campo, u'.' + QFileInfo(origem).suffix().toLower());
  return JanelasCaptura().Tratar(origem, destino, campo);
}

void ProcApagarTodasCapturas() {
  for (const QString& campo : FuncCamposCaptura()) ProcApagarCapturas(campo);
}

void ProcConferirRegistroCapturas() {
  if (EstadoCaptura.RegistroCapturado == Projeto.Conexao.NavegaDados) return;
  ProcApagarTodasCapturas();
  // Remembering the new entry makes further calls do nothing until the record changes again.
  EstadoCaptura.RegistroCapturado = Projeto.Conexao.NavegaDados;
}

void ProcRemoverImagensCampos(const QStringList& campos) {
  QStringList semCaptura;
  for (const QString& campo : campos) {
    if (FuncCapturaExistente(campo).isEmpty())
      semCaptura << campo;
    else
      ProcApagarCapturas(campo);
  }
  // The folder is checked once, after the loop, and not at all when every field had a capture to
  // delete.
  if (semCaptura.isEmpty() || !FuncConferirPastaImagensDados()) return;
  for (const QString& campo : semCaptura) {
    const TImagemRegistro registro = FuncImagemRegistro(campo, true);
    if (registro.Vazio()) continue;
    QFile::remove(registro.jpg);
    QFile::remove(registro.bmp);
  }
}

void ProcRecarregarRegistroCaptura() {
  EstadoDados.FlagRecarregarRegistro = true;
  if (Projeto.Conexao.FiltroImagem != 0)
    ProcReiniciarDadosAtualizar();
  else
    ProcAtualizarJanelas(false);
  FuncVerificarErrosProjeto(false, false);
}
