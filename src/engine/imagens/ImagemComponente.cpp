/*
 * Turns a component's resolved content into the bitmap to paint: the search gives a path, the
 * loader fills the bitmap and returns the path it really used, and the effects then turn and
 * mirror the pixels. That loaded path, kept in the component, also names the .ini holding its four
 * adjustments. Their section joins project, side and component, so one picture can be adjusted
 * differently in each place.
 */
#include "engine/imagens/ImagemComponente.h"

#include <QFileInfo>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/comum/Maiusculas.h"
#include "engine/imagens/CargaImagem.h"
#include "engine/imagens/EfeitosBitmap.h"
#include "engine/imagens/PinturaImagem.h"
#include "engine/imagens/RastreiosAdiante.h"
#include "engine/imagens/NomesImagem.h"
#include "engine/imagens/RastreioImagem.h"
#include "platform/IniFile.h"

namespace {

void LerAjustes(TComponenteImagem& imagem, const QString& arquivo, const QString& secao) {
  const IniFile ini(FuncArquivoAjustesImagem(arquivo));
  // A stored 1500 becomes 1.5 mm.
  auto milimetros = [&](const char* chave) { return ini.ReadInteger(secao, QString::fromLatin1(chave), 0) / 1000.0; };
  imagem.AjsX = milimetros("AjsX");
  imagem.AjsY = milimetros("AjsY");
  imagem.AjsL = milimetros("AjsL");
  imagem.AjsA = milimetros("AjsA");
}

}  // namespace

QString FuncArquivoAjustesImagem(const QString& imagem) {
  const QFileInfo info(imagem);
  // Only the last suffix goes: ana.v2.jpg gives ana.v2.ini, and a name without one just gains
  // .ini.
  const QString semExtensao = info.suffix().isEmpty() ? imagem : imagem.left(imagem.size() - info.suffix().size() - 1);
  return semExtensao + QStringLiteral(".ini");
}

QString FuncSecaoAjustesImagem(int lado, const QString& componente) {
  return FuncMaiusculas(FuncNomeArquivoProjeto()) + QStringLiteral("_%1_").arg(lado) + componente;
}

bool FuncImagemComoCarregada(const TPropriedadesComponente& componente, int k) {
  const TComponenteEfeitos& efeitos = componente.Efeitos;
  return efeitos.Rotacao == 0 && efeitos.Espelho == 0 && FuncCopiaDireta(efeitos, true) &&
         !(ComponenteCopiarImagem == k && k > 1);
}

void ProcImagemComponente(TPropriedadesComponente& componente, int lado, const QString& conteudo, TBitmap& bitmap,
                          QSize alvo, bool adiarPixels) {
  TComponenteImagem& imagem = componente.Imagem;
  // Zeroed on each call, or a picture whose adjustments are not read would keep those of the one
  // before.
  imagem.AjsX = imagem.AjsY = imagem.AjsL = imagem.AjsA = 0;
  // An answer found ahead counts even when it is an empty path; only its absence starts a search
  // here.
  const std::optional<QString> adiante = FuncTomarRastreioAdiante(conteudo, imagem.SomenteDados);
  const QString achado = adiante ? *adiante : FuncRastrearImagem(conteudo, nullptr, imagem.SomenteDados, nullptr);
  imagem.ArquivoCarregado = FuncForcarImagem(bitmap, achado, alvo, adiarPixels);
  const TComponenteEfeitos& efeitos = componente.Efeitos;
  ProcEfeitosBitmap(bitmap, efeitos.Rotacao, efeitos.RotacaoMetodo, efeitos.Espelho);
  if (imagem.Ajustar && FuncNomeImagemReal(imagem.ArquivoCarregado))
    LerAjustes(imagem, imagem.ArquivoCarregado, FuncSecaoAjustesImagem(lado, componente.Nome));
}
