// Applying "Propriedades do SmartCard" to the project and moving between
// its fields, blocks and sectors.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

#include "designer/cartao/FormPropriedadesSmartCard.h"
#include "designer/cartao/ItensSmartCard.h"
#include "designer/cartao/VinculosSmartCard.h"
#include "engine/comum/Dialogos.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "production/cartao/FormatosCartao.h"
#include "production/cartao/LayoutCartao.h"
#include "production/cartao/SetorCartao.h"

// The sector goes first because it is the only part that can refuse its input: on false, neither
// the project nor the current field or block has been touched. Callers that change the selection
// rely on this and stay where they are.
bool TFormPropriedadesSmartCard::ProcAplicarPropriedadesSmartCard() {
  if (FuncAplicarNao(true)) return false;
  if (!AplicarSetor()) return false;
  AplicarControle();
  AplicarCampo();
  if (blocoAtual_ >= 0) ProcAplicarControles(this, VinculosBlocoSmartCard(), Projeto.MfrBlc[blocoAtual_]);
  ProcProjetoAlterado(true);
  ProcAtualizarJanelas(true);
  ProcAtualizarPropriedadesSmartCard(QString());
  return true;
}

// The four keys are checked before anything is stored, so a refused key
// leaves the whole sector as it was; the message never shows the key.
bool TFormPropriedadesSmartCard::AplicarSetor() {
  // No sector selected is a success, so the control, field and block settings are still applied.
  if (setorAtual_ < 0) return true;
  const struct {
    QLineEdit* edit;
    const char* legenda;
    QString TMfrSet::*membro;
  } chaves[] = {{EditChaveLeituraA, "LEITURA : CHAVE A", &TMfrSet::MfrSetCAA},
                {EditChaveLeituraB, "LEITURA : CHAVE B", &TMfrSet::MfrSetCBA},
                {EditChaveGravacaoA, "GRAVAÇÃO : CHAVE A", &TMfrSet::MfrSetCAN},
                {EditChaveGravacaoB, "GRAVAÇÃO : CHAVE B", &TMfrSet::MfrSetCBN}};
  QString validas[4];
  for (int k = 0; k < 4; ++k) {
    const TResultadoCartao r =
        FuncValidarChaveCartao(chaves[k].edit->text(), setorAtual_, QString::fromUtf8(chaves[k].legenda));
    if (!r.Ok()) {
      ProcErro(r.Erro);
      chaves[k].edit->setFocus();
      chaves[k].edit->selectAll();
      return false;
    }
    validas[k] = r.Dados;
  }
  TMfrSet& s = Projeto.MfrSet[setorAtual_];
  // Reached only when all four keys passed; the texts stored are those returned by the validation,
  // not the ones typed.
  for (int k = 0; k < 4; ++k) s.*chaves[k].membro = validas[k];
  ProcAplicarControles(this, VinculosSetorSmartCard(), s);
  return true;
}

// campoAtual_ counts from 1, and 0 means no field.
void TFormPropriedadesSmartCard::AplicarCampo() {
  if (campoAtual_ <= 0) return;
  TMfrCpo& c = Projeto.MfrCpo[campoAtual_];
  c.MfrCpoBlc = std::clamp(ComboBoxBloco->currentIndex(), 0, UltimoBlocoCartao);
  // The list index counts from 0 and the position from 1. With nothing selected the index is -1,
  // which gives 0 and is raised to 1.
  c.MfrCpoPos = std::clamp(ComboBoxPosicao->currentIndex() + 1, 1, BytesBlocoCartao);
  // Uses the position just stored, so the field cannot run past the end of its block: at position
  // 3 the longest size is BytesBlocoCartao - 2.
  c.MfrCpoTam = std::clamp(ComboBoxTamanho->currentIndex() + 1, 1, BytesBlocoCartao + 1 - c.MfrCpoPos);
  ProcAplicarControles(this, VinculosCampoSmartCard(), c);
  // Set after the bindings, and dependent on the block stored above: the box counts only for a
  // data block.
  c.MfrCpoGrv = CheckBoxGravar->isChecked() && FuncTipoBloco(c.MfrCpoBlc) == TipoBlocoCartao::Dados;
  c.MfrCpoCpo = c.MfrCpoTpo == TipoFixoMesclado ? QString() : ComboBoxCampoVariavel->currentText().trimmed();
  // Only the ASCII format keeps a completion choice; other formats store 0, as does an empty
  // selection.
  c.MfrCpoCmp = c.MfrCpoFmt == FormatoAscii ? quint8(std::max(0, ComboBoxCompletar->currentIndex())) : quint8(0);
}

// Combo boxes whose text or index needs converting are stored by hand, the rest through the
// bindings. A speed that is not a number becomes 0, and the first entry of ComboBoxTentativas
// stores 1.
void TFormPropriedadesSmartCard::AplicarControle() {
  Projeto.MfrCanLei = FuncValorOuVazio(ComboBoxPortaLeitor->currentText());
  Projeto.MfrVelCom = ComboBoxVelocidade->currentText().toInt();
  Projeto.MfrMaxLog = ComboBoxTentativas->currentIndex() + 1;
  Projeto.MfrCanImp = FuncValorOuVazio(ComboBoxPortaImpressora->currentText());
  Projeto.MfrImpCom = FuncValorOuVazio(ComboBoxImpressora->currentText());
  Projeto.MfrLocCrd = FuncValorOuVazio(ComboBoxLocCrd->currentText());
  Projeto.MfrLocReg = FuncValorOuVazio(ComboBoxLocReg->currentText());
  ProcAplicarControles(this, VinculosControleSmartCard(), Projeto);
}

// Rows count from 0 and fields from 1, so row 2 is field 3. Putting the row back after a refusal
// may call this again, but the first test then sees the current field and returns.
void TFormPropriedadesSmartCard::TrocarCampo(int linha) {
  if (FlagAplicarNao > 0 || linha + 1 == campoAtual_) return;
  if (!ProcAplicarPropriedadesSmartCard()) {
    ListBoxCampos->setCurrentRow(campoAtual_ - 1);  // stays on a refused key
    return;
  }
  campoAtual_ = linha + 1;
  ProcAtualizarPropriedadesSmartCard(QString());
}

void TFormPropriedadesSmartCard::TrocarBloco(int linha) {
  if (FlagAplicarNao > 0 || linha < 0 || linha >= blocos_.size()) return;
  if (!ProcAplicarPropriedadesSmartCard()) return;
  // Changed only after applying, which writes the controls into the block that was current until
  // now. blocos_ turns the list row into a block index.
  blocoAtual_ = blocos_[linha];
  ProcAtualizarPropriedadesSmartCard(QString());
}

// Applying checks and stores the keys of the sector being left, so a refused key keeps setorAtual_
// as it is.
void TFormPropriedadesSmartCard::TrocarSetor(int linha) {
  if (FlagAplicarNao > 0 || linha < 0 || linha >= setores_.size()) return;
  if (!ProcAplicarPropriedadesSmartCard()) return;
  setorAtual_ = setores_[linha];
  ProcAtualizarPropriedadesSmartCard(QString());
}
