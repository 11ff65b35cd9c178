/*
 * Links the project's card fields to the format functions. For writing, a field's reference is
 * expanded to text, checked against the block's end and encoded; for reading, its bytes are taken
 * from DadosLidos of its block and decoded. Both ways leave their result in the field itself, in
 * ValorGravado or ValorLido.
 */
#include "production/cartao/CampoCartao.h"

#include <algorithm>

#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/edicao/FuncoesEdicaoTexto.h"
#include "engine/linguagem/Expansao.h"
#include "production/cartao/FormatosCartao.h"
#include "production/cartao/LayoutCartao.h"

QString FuncValorGravarCampoCartao(const TMfrCpo& campo) {
  QString valor = FuncExpandirConteudo(FuncReferenciaCampo(campo.MfrCpoTpo, campo.MfrCpoCpo, campo.MfrCpoFix));
  valor.replace(u'¤', u'^');
  if (campo.MfrCpoFmt == FormatoAscii) valor = FuncCompletarConteudo(valor, campo.MfrCpoCmp, campo.MfrCpoTam);
  return valor;
}

TResultadoCartao FuncCodificarCampoCartao(TMfrCpo& campo) {
  // Cleared first because the check of the position returns before a new value is stored.
  campo.ValorGravado.clear();
  const QString valor = FuncValorGravarCampoCartao(campo);
  // Position 13 with 4 bytes ends at 16 and fits; with 5 bytes it ends at 17 and is refused.
  if (campo.MfrCpoPos < 1 || campo.MfrCpoPos + campo.MfrCpoTam - 1 > BytesBlocoCartao)
    return TResultadoCartao::Falha(QStringLiteral("CAMPO DO SMARTCARD ALÉM DO FIM DO BLOCO ! (%1)")
                                       .arg(FuncMaiusculas(campo.MfrCpoNom.trimmed())));
  TResultadoCartao r =
      FuncCodificarValorCartao(campo.MfrCpoNom, valor, campo.MfrCpoFmt, campo.MfrCpoTam, campo.MfrCpoInv);
  campo.ValorGravado = r.Dados;
  return r;
}

TResultadoCartao ProcDecodificarCampoCartao(TMfrCpo& campo) {
  // The block number is an index into MfrBlc, so it is checked before the access.
  if (campo.MfrCpoBlc < 0 || campo.MfrCpoBlc > UltimoBlocoCartao) return {};
  const QString& dados = Projeto.MfrBlc[campo.MfrCpoBlc].DadosLidos;
  if (dados.isEmpty()) return {};
  TResultadoCartao r = FuncDecodificarValorCartao(campo.MfrCpoNom, dados, campo.MfrCpoPos, campo.MfrCpoTam,
                                                  campo.MfrCpoFmt, campo.MfrCpoInv, campo.MfrCpoZer);
  campo.ValorLido = r.Dados;
  return r;
}

TResultadoCartao ProcDecodificarCamposCartao() {
  TResultadoCartao primeiro;
  for (int i = 1; i <= std::min<int>(Projeto.MfrCpoFim, MaxMfrCpo); ++i) {
    const TResultadoCartao r = ProcDecodificarCampoCartao(Projeto.MfrCpo[i]);
    // A refusal does not stop the loop: the later fields are still decoded and only the first
    // message is kept.
    if (!r.Ok() && primeiro.Ok()) primeiro = r;
  }
  return primeiro;
}

int FuncIndiceCampoSmartCard(const QString& nome) {
  for (int i = 1; i <= std::min<int>(Projeto.MfrCpoFim, MaxMfrCpo); ++i)
    if (FuncTextosIguais(Projeto.MfrCpo[i].MfrCpoNom, nome)) return i;
  // 0 can mean absent because the fields are numbered from 1.
  return 0;
}

// Position 13 leaves 17 - 13 = 4 bytes; positions outside the block are held to a size of 1 to 16.
int FuncTamanhoMaximoCampo(int posicao) { return std::clamp(BytesBlocoCartao + 1 - posicao, 1, BytesBlocoCartao); }
