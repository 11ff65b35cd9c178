// Including, deleting and renaming the card fields of "Propriedades do
// SmartCard".
#include "designer/cartao/FormPropriedadesSmartCard.h"
#include "designer/comum/PerguntaTexto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/sessao/RenomearReferencia.h"
#include "production/cartao/CampoCartao.h"

namespace {

const QString Rotulo = QStringLiteral("Nome do Campo do SmartCard");

void AvisarExiste(const QString& nome) {
  ProcAviso(QStringLiteral("CAMPO DO SMARTCARD JÁ EXISTE ! (%1)").arg(FuncMaiusculas(nome)));
}

}  // namespace

// Fields occupy slots 1 to MfrCpoFim. The limit is checked before anything is asked, and a
// cancelled question adds no field.
void TFormPropriedadesSmartCard::ButtonIncluirClick() {
  if (Projeto.MfrCpoFim >= MaxMfrCpo) {
    ProcAviso(QStringLiteral("MÁXIMO INCLUÍDO ! (%1)").arg(MaxMfrCpo));
    return;
  }
  // Stores pending edits while campoAtual_ still points to the field they belong to.
  if (!ProcAplicarPropriedadesSmartCard()) return;
  QString nome;
  // Asks until the name is usable: a blank one is asked again, and a taken one gives a warning and
  // comes back in the box for editing. Index 0 means the name is free.
  for (;;) {
    const std::optional<QString> resposta =
        FuncPerguntarTexto(QStringLiteral("Incluir Campo do SmartCard"), Rotulo, nome);
    if (!resposta) return;
    nome = resposta->trimmed();
    if (nome.isEmpty()) continue;
    if (FuncIndiceCampoSmartCard(nome) == 0) break;
    AvisarExiste(nome);
  }
  // With 3 fields the new one takes slot 4, which is reset before use.
  TMfrCpo& c = Projeto.MfrCpo[++Projeto.MfrCpoFim];
  c = TMfrCpo{};
  c.MfrCpoNom = nome;
  c.MfrCpoBlc = 1;
  c.MfrCpoPos = 1;
  c.MfrCpoTam = 1;
  campoAtual_ = Projeto.MfrCpoFim;
  ProcProjetoAlterado(true);
  ProcAtualizarJanelas(true);
  ProcAtualizarPropriedadesSmartCard(nome);
}

void TFormPropriedadesSmartCard::ButtonExcluirClick() {
  if (campoAtual_ <= 0 || FuncAplicarNao(true)) return;
  if (!FuncConfirmarExclusao(Projeto.MfrCpo[campoAtual_].MfrCpoNom)) return;
  // Closes the gap: deleting field 2 of 5 moves 3, 4 and 5 down one slot, then clears slot 5 and
  // leaves a count of 4.
  for (int i = campoAtual_; i < Projeto.MfrCpoFim; ++i) Projeto.MfrCpo[i] = Projeto.MfrCpo[i + 1];
  Projeto.MfrCpo[Projeto.MfrCpoFim] = TMfrCpo{};
  --Projeto.MfrCpoFim;
  // The next field becomes current, or the previous one when the last went.
  campoAtual_ = std::min(campoAtual_, int(Projeto.MfrCpoFim));
  ProcProjetoAlterado(true);
  ProcReiniciarDadosAtualizar();
  ProcAtualizarPropriedadesSmartCard(QString());
}

void TFormPropriedadesSmartCard::ButtonRenomearClick() {
  if (campoAtual_ <= 0 || !ProcAplicarPropriedadesSmartCard()) return;
  const QString antigo = Projeto.MfrCpo[campoAtual_].MfrCpoNom;
  QString nome = antigo;
  for (;;) {
    const std::optional<QString> resposta =
        FuncPerguntarTexto(QStringLiteral("Renomear Campo do SmartCard"), Rotulo, nome);
    if (!resposta) return;
    nome = FuncCompactarEspacos(*resposta);
    if (nome.isEmpty()) continue;
    if (nome == antigo) return;
    const int outro = FuncIndiceCampoSmartCard(nome);
    // A name that the lookup resolves to this same field is allowed, so it does not clash with
    // itself.
    if (outro == 0 || outro == campoAtual_) break;
    AvisarExiste(nome);
  }
  // The field's name is not assigned here; this call gets the old and new names together with both
  // reference forms.
  ProcRenomearReferencia(ReferenciaSmartCard, antigo, nome, FuncReferenciaCampoSmartCard(antigo),
                         FuncReferenciaCampoSmartCard(nome));
  ProcAtualizarJanelas(true);
  ProcAtualizarPropriedadesSmartCard(nome);
}
