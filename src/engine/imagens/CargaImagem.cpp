/*
 * Loads the picture for a path and, when that cannot be done, a placeholder picture that shows
 * why. FuncImagemParaCarregar picks the file, FuncForcarImagem loads it through the picture cache
 * and turns to the placeholder for damaged pictures if reading fails. DeveAvisarFalha then decides
 * from the project, the run and SituacaoImagens whether the user is told, and AvisarFalha words
 * the notice. The placeholder's path itself carries the reason from one step to the next, so these
 * functions compare paths.
 */
#include "engine/imagens/CargaImagem.h"

#include <QFileInfo>

#include <algorithm>

#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/FalhaExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/imagens/CacheImagens.h"
#include "engine/imagens/ErroImagem.h"
#include "engine/imagens/PesquisaZerosEsquerda.h"
#include "engine/projeto/Avisos.h"
#include "engine/imagens/NomesImagem.h"
#include "engine/projeto/Projeto.h"

TSituacaoImagens SituacaoImagens;

namespace {

// The value of RespostaZerosEsquerda with which AvisarFalha does not start the search.
constexpr qint32 ZerosDesligada = 2;

// The signs that begin a data reference ("<Campo>", "&Cartão&", "[DD]",
// "=Variável=", "#", "%") which expansion could not resolve.
bool ComecaComReferencia(const QString& nome) {
  // The test for an empty name must come first, since front() needs a character.
  return !nome.isEmpty() && QStringLiteral("<&[=#%").contains(nome.front());
}

QString ParteNome(const QString& caminho) {
  // Either kind of slash ends the folder part. With neither, both searches give -1 and the whole
  // text is the name.
  const qsizetype barra = std::max(caminho.lastIndexOf(u'/'), caminho.lastIndexOf(u'\\'));
  return caminho.mid(barra + 1);
}

bool ProjetoTemCamposCaptura() {
  for (int i = 1; i <= std::min<qint32>(Projeto.CampoFinal, MaxCampos); ++i)
    if (Projeto.Campos[i].Imagem.Captura) return true;
  return false;
}

// Whether this failure is worth a notice: not while the folder paths are
// being set after an opening, only when there is something to draw, and
// not for what the user chose not to hear about or cannot help yet.
bool DeveAvisarFalha(const QString& carregado) {
  if (SituacaoImagens.CaminhosPastasAposAbrir) return false;
  if (!FuncDadosFixos() && !SituacaoImagens.ListaRegistrosComEntradas) return false;
  const QString campo = FuncArquivoImagemSubstituta(TImagemSubstituta::Campo);
  const QString vazia = FuncArquivoImagemSubstituta(TImagemSubstituta::Vazia);
  const QString falta = FuncArquivoImagemSubstituta(TImagemSubstituta::Falta);
  if (SituacaoImagens.DialogoComponenteVisivel && carregado == campo) return false;
  // MsgImgAus silences only the empty and the missing picture; a bad name is still told.
  if (Projeto.MsgImgAus && (carregado == vazia || carregado == falta)) return false;
  if (FuncDadosConectados() && ProjetoTemCamposCaptura() && carregado == falta) return false;  // not captured yet
  if (FuncImprimindoPagina() && FuncDadosConectados() && FuncTextosIguais(Projeto.UltRegImp, QStringLiteral("<Não>")))
    return false;
  return true;
}

void AvisarFalha(const QString& nome, const QString& carregado) {
  // The Nomes placeholder stands for both an invalid name and one outside the folder, so the name
  // is tested again to tell them apart.
  const QString motivo =
      FuncNomeImagemForaDaPasta(nome) && carregado == FuncArquivoImagemSubstituta(TImagemSubstituta::Nomes)
          ? FuncMensagemImagemForaDaPasta()
          : FuncMensagemImagem(carregado);
  // Leaves before the search for leading zeros too, not just before the notice.
  if (motivo.isEmpty()) return;
  ProcAvisarUmaVez(FuncMaiusculas(
      QStringLiteral("FALHA IMAGEM !\r\rARQUIVO: \"%1\"\r\rMENSAGEM: %2\r\rMENU \"PROJETO / CAMINHOS DAS PASTAS\" "
                     "CONFIGURADO PARA:\r\rPASTA IMAGENS DADOS: \"%3\"\r\rPASTA IMAGENS FIXAS: \"%4\"")
          .arg(nome.isEmpty() ? QStringLiteral("Não") : FuncCaminhoMensagem(nome), motivo,
               FuncCaminhoMensagem(Projeto.Conexao.ImagensDadosPasta), FuncCaminhoMensagem(Projeto.PastaImagensUsuario))));
  if (FlagModoEditar && Projeto.RespostaZerosEsquerda != ZerosDesligada &&
      carregado == FuncArquivoImagemSubstituta(TImagemSubstituta::Falta))
    ProcPesquisarZerosEsquerda(nome);
}

}  // namespace

QString FuncImagemParaCarregar(const QString& caminho) {
  const QString c = caminho.trimmed();
  const QString nome = ParteNome(c);
  if (nome.trimmed().isEmpty()) return FuncArquivoImagemSubstituta(TImagemSubstituta::Vazia);
  // Comes before the name test, so an unresolved "<Foto>" gets the Campo placeholder whatever that
  // test makes of its signs. Only the part after the last slash is looked at.
  if (ComecaComReferencia(nome)) return FuncArquivoImagemSubstituta(TImagemSubstituta::Campo);
  if (!FuncNomeArquivoValido(c)) return FuncArquivoImagemSubstituta(TImagemSubstituta::Nomes);
  if (!QFileInfo(c).isFile())
    return FuncArquivoImagemSubstituta(FuncNomeImagemForaDaPasta(c) ? TImagemSubstituta::Nomes
                                                                    : TImagemSubstituta::Falta);
  return c;
}

QString FuncForcarImagem(TBitmap& bitmap, const QString& caminho, QSize alvo, bool adiarPixels) {
  QString carregado = FuncImagemParaCarregar(caminho);
  // Relies on FuncImagemParaCarregar returning the trimmed path unchanged when the file can be
  // used; any other result is a placeholder.
  bool substituta = carregado != caminho.trimmed();
  try {
    ProcCarregarImagemCache(bitmap, carregado, alvo, adiarPixels);
  } catch (const ErroImagem& e) {
    ProcAvisarUmaVez(FuncMaiusculas(
        QStringLiteral("FALHA IMAGEM !\r\rARQUIVO: \"%1\"\r\rMENSAGEM: %2").arg(FuncCaminhoMensagem(carregado), e.Mensagem())));
    // Changed only after the notice, which must name the file that failed.
    carregado = FuncArquivoImagemSubstituta(TImagemSubstituta::Danificada);
    substituta = true;
    // Outside the try, so an ErroImagem from the placeholder itself goes on to the caller. Its
    // pixels are not put off, whatever adiarPixels says.
    ProcCarregarImagemCache(bitmap, carregado, alvo);
  }
  if (substituta && DeveAvisarFalha(carregado)) {
    AvisarFalha(caminho.trimmed(), carregado);
    // A printed document with a placeholder for its photo is printed with
    // a box of its own, told once however many documents show it.
    ProcAvisarDocumento();
  }
  // A load refused because another is running returns without touching the bitmap, so one that
  // came in empty is caught here.
  if (bitmap.Vazio()) ProcErroInterno(QStringLiteral("FuncForcarImagem:WBitMap.Empty"));
  return carregado;
}
