/*
 * Appends a data field to the global project once there is room and a name. The table is used from
 * slot 1 and CampoFinal is its last used slot, so index 0 can stand for a name not found. The name
 * check also serves the loop that asks for a name.
 */
#include "designer/dados/InclusaoCampo.h"

#include <algorithm>

#include "designer/comum/PerguntaTexto.h"
#include "designer/janelas/JanelasLongas.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "production/dados/EdicaoCampo.h"

bool FuncCampoDadosExiste(const QString& nome, bool avisar) {
  if (FuncIndiceCampo(nome) == 0) return false;
  if (avisar) ProcAviso(QStringLiteral("CAMPO DE DADOS JÁ EXISTE ! (%1)").arg(nome.trimmed()).toUpper());
  return true;
}

bool FuncIncluirCampo(const QString& nome, bool aplicar) {
  if (Projeto.CampoFinal >= MaxCampos) {
    ProcAviso(QStringLiteral("MÁXIMO INCLUÍDO ! (%1)").arg(MaxCampos));
    return false;
  }
  QString novo = nome;
  while (novo.trimmed().isEmpty()) {
    const std::optional<QString> r =
        FuncPerguntarTexto(QStringLiteral("Incluir Campo de Dados"), QStringLiteral("Nome do Campo de Dados"), QString());
    if (!r) return false;
    novo = r->trimmed();
    if (!novo.isEmpty() && FuncCampoDadosExiste(novo, true)) novo.clear();
  }
  // With fields at position 1 size 10 and position 11 size 5 the new one gets position 16; with
  // none it gets column 1 and position 1.
  qint32 ordem = 0, posicao = 1;
  for (int i = 1; i <= Projeto.CampoFinal; ++i) {
    const TPropriedadesCampo& c = Projeto.Campos[i];
    if (!FuncTextoVazio(c.CopiarDe)) continue;
    ordem = std::max(ordem, c.Ordem);
    posicao = std::max(posicao, c.Posicao + c.Tamanho);
  }
  // The limit tested at the start keeps this index within the table; the reset below clears
  // whatever the slot held.
  TPropriedadesCampo& c = Projeto.Campos[++Projeto.CampoFinal];
  c = TPropriedadesCampo{};
  c.Nome = novo;
  c.Imagem.Interfaces = true;
  c.Ordem = ordem + 1;
  c.Posicao = posicao;
  c.Tamanho = 1;
  // The data fields window shows the new field; its apply is its own, run
  // with aplicar once the window applies by itself.
  (void)aplicar;
  if (FormPropriedadesCampos) FormPropriedadesCampos->Atualizar();
  return true;
}
