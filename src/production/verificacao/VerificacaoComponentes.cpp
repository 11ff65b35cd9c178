// The components of each side: fonts, fills, masks, fixed pictures, the
// magnetic stripe's tracks and the components' own references.
#include <QFileInfo>

#include <algorithm>

#include "engine/barras/PadroesCodigoBarras.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/Fontes.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"
#include "production/verificacao/ContextoErros.h"
#include "production/verificacao/ItensVerificacao.h"

namespace {

const QString NaoInformada = QStringLiteral("Não Informada");
const QString CaixaCompletar = QStringLiteral("Completar Conteúdo Tamanho");

// The standards that encode digits in pairs: "2 de 5 Intercalado (Code25i,
// ITF)", "Code128-C" and "EAN128-C".
bool PadraoEmPares(int padrao) { return padrao == 0 || padrao == 4 || padrao == 17; }

// Shared by components and tracks, whose field boxes carry the same caption; the caller adds the
// owner in front.
QString NaoExiste(const QString& nome) {
  return QStringLiteral("Caixa \"Campo ou Variável\" -> Não Existe (%1)").arg(nome);
}

// The tests are independent, so one track can give several findings. Tracks not marked for writing
// are passed over, whatever their settings.
void VerificarTrilhas(const TPropriedadesComponente& c, int lado, bool temFonteDados) {
  for (int t = 1; t <= 3; ++t) {
    const TTarMagTrilha& trilha = c.TarMag.Trilhas[t];
    if (!trilha.Grv) continue;
    // Field names can only be judged against a data source. The name is trimmed for the lookup but
    // shown as it was typed.
    if (temFonteDados && !FuncCampoExiste(trilha.Tpo, trilha.Cpo.trimmed()))
      ProcErroTrilha(c.Nome, lado, t, NaoExiste(trilha.Cpo));
    if (trilha.Tpo == TipoFixoMesclado && FuncTextoVazio(trilha.Cnt))
      ProcErroTrilha(c.Nome, lado, t, QStringLiteral("Caixa \"Fixo ou Mesclado\" -> Não Informada"));
    // Padding needs a length to pad to, so a format other than 0 requires a size of at least 1.
    if (trilha.Fmt != 0 && trilha.Tam < 1)
      ProcErroTrilha(c.Nome, lado, t, QStringLiteral("Caixa \"%1\" -> %2").arg(CaixaCompletar, NaoInformada));
  }
}

// Runs every test that applies instead of stopping at the first finding. The padding, mask and
// field tests look at components of all types; the others depend on c.Tipo.
void VerificarComponente(const TPropriedadesComponente& c, int lado, bool temFonteDados) {
  if (c.Tipo == TipoComponenteTexto && !FuncFonteInstalada(c.Fonte.Nome)) {
    // Counts components, not distinct fonts: two texts in the same missing font add 2. Nothing
    // here sets the counter back to zero.
    ++Projeto.FontesNaoInstaladas;
    ProcErroComponente(c.Nome, lado, QStringLiteral("Fonte Não Instalada (%1)").arg(c.Fonte.Nome));
  }
  const TComponenteCodigoBarras& b = c.CodigoBarras;
  if (b.FormatarConteudo != 0 && b.FormatarTamanho < 1)
    ProcErroComponente(c.Nome, lado, FuncGuiaCaixa(QStringLiteral("Edição/Básica"), CaixaCompletar, NaoInformada));
  // Pair encoding needs an even number of digits, so padding to 7 is refused and 8 is accepted. A
  // size of 0 is even and gets only the finding above.
  if (c.Tipo == TipoComponenteCodigoBarras && b.FormatarConteudo != 0 && b.FormatarTamanho % 2 != 0 &&
      PadraoEmPares(b.Padrao))
    ProcErroComponente(c.Nome, lado,
                       FuncGuiaCaixa(QStringLiteral("Edição/Básica"), CaixaCompletar,
                                     QStringLiteral("Informe Tamanho Par (%1)")
                                         .arg(QString::fromUtf8(FuncPadraoCodigoBarras(b.Padrao)->nome))));
  // A mask needs at least one "#" or "|": "##/##" passes, "00/00" is reported, and a blank one
  // means no mask.
  if (!c.ForMskTxt.isEmpty() && !c.ForMskTxt.contains(u'#') && !c.ForMskTxt.contains(u'|'))
    ProcErroComponente(c.Nome, lado, FuncGuiaCaixa(QStringLiteral("Edição/Máscara"), QStringLiteral("Formato da Máscara"),
                                                   QStringLiteral("Mal Configurada (%1)").arg(c.ForMskTxt)));
  // Only a fixed or merged picture is looked up here. Its name is expanded first and then traced
  // to a path, and the finding shows that path, not the name as typed.
  if (c.Tipo == TipoComponenteImagem && c.TipoDados == TipoFixoMesclado) {
    const QString arquivo =
        FuncRastrearImagem(FuncExpandirConteudo(c.Imagem.Arquivo), nullptr, c.Imagem.SomenteDados, nullptr);
    // isFile also turns down a folder or an empty path, which a plain existence test would not do
    // for a folder.
    if (!QFileInfo(arquivo).isFile())
      ProcErroComponente(c.Nome, lado, FuncGuiaCaixa(QStringLiteral("Imagem"), QStringLiteral("Fixo ou Mesclado"),
                                                     QStringLiteral("Não Existe (%1)").arg(arquivo)));
  }
  if (c.Tipo == TipoComponenteTarjaMagnetica) VerificarTrilhas(c, lado, temFonteDados);
  if (temFonteDados && !FuncCampoExiste(c.TipoDados, c.Campo.trimmed()))
    ProcErroComponente(c.Nome, lado, NaoExiste(c.Campo));
}

}  // namespace

// Sides and components count from 1. The stored component count is capped at MaxComponentesLado so
// that a larger one cannot run past the array.
void ProcVerificarComponentes(bool temFonteDados) {
  for (int lado = 1; lado <= FuncQuantidadeLados(); ++lado) {
    const TLado& l = Projeto.Lados[lado];
    for (int n = 1; n <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++n)
      VerificarComponente(l.Componentes[n], lado, temFonteDados);
  }
}
