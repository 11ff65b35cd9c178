// "Rotação" of "Aparê&ncia": quarter turns of a picture, a barcode or a text
// drawn as a picture, and the method that turns the bitmap.
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "designer/propriedades/PaginaComponentes.h"
#include "designer/propriedades/PaginasComponentes.h"
#include "engine/comum/Dialogos.h"
#include "engine/projeto/Projeto.h"
#include "engine/projeto/RotacaoComponente.h"
#include "engine/componentes/PaginasComponente.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {

void SelecionarIndice(QComboBox* combo, int indice) { combo->setCurrentIndex(std::clamp(indice, 0, combo->count() - 1)); }

class TPaginaRotacao : public TPaginaComponentes {
 public:
  TPaginaRotacao() : TPaginaComponentes(QStringLiteral("Rotação"), PaginaRotacao) {
    ComboBoxRotacaoGraus =
        Combo(QStringLiteral("ComboBoxRotacaoGraus"),
                   {QStringLiteral("Não"), QStringLiteral("90º"), QStringLiteral("180º"), QStringLiteral("270º")});
    ComboBoxRotacaoMetodo = Combo(QStringLiteral("ComboBoxRotacaoMetodo"),
                                  {QStringLiteral("Padrão"), QStringLiteral("Alternativo")});
    ButtonRestaurarRotacao = Botao("ButtonRestaurarRotacao", "Restaurar Ajustes Padrões");

    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(QStringLiteral("Rotação"), this), 0, 0);
    grade->addWidget(ComboBoxRotacaoGraus, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Método"), this), 1, 0);
    grade->addWidget(ComboBoxRotacaoMetodo, 1, 1);
    grade->addWidget(ButtonRestaurarRotacao, 2, 0, 1, 2, Qt::AlignLeft);
    grade->setColumnStretch(2, 1);
    grade->setRowStretch(3, 1);

    connect(ButtonRestaurarRotacao, &QPushButton::clicked, this, [this] { ButtonRestaurarRotacaoClick(); });
  }
  void Preencher(const TContextoPagina& ctx) override {
    const Preenchendo guarda(this, ctx);
    const TPropriedadesComponente& c = Componente(ctx);
    SelecionarIndice(ComboBoxRotacaoGraus, c.Efeitos.Rotacao);
    SelecionarIndice(ComboBoxRotacaoMetodo, c.Efeitos.RotacaoMetodo);
    // A plain text is turned by the font, not as a bitmap: no method to pick.
    const bool textoSimples = c.Tipo == TipoComponenteTexto && !c.Fonte.SimMet;
    ComboBoxRotacaoMetodo->setEnabled(c.Efeitos.Rotacao != 0 && !textoSimples);
  }

  void Aplicar(const TContextoPagina& ctx) override {
    TPropriedadesComponente& c = Componente(ctx);
    ProcGirarComponente(c, quint8(std::max(0, ComboBoxRotacaoGraus->currentIndex())));
    c.Efeitos.RotacaoMetodo = quint8(std::max(0, ComboBoxRotacaoMetodo->currentIndex()));
  }

  QComboBox* ComboBoxRotacaoGraus;
  QComboBox* ComboBoxRotacaoMetodo;
  QPushButton* ButtonRestaurarRotacao;

 private:
  // The current component back to no rotation; every window is refilled.
  void ButtonRestaurarRotacaoClick() {
    if (Ctx.Atual < 1) return;
    if (!FuncConfirmar(ButtonRestaurarRotacao->text().toUpper() + QStringLiteral(" ?"), 1)) return;
    // The change passes the apply gate (and its password) as every edit of
    // the project does, and marks the project modified.
    if (FuncAplicarNao(true)) return;
    ProcRestaurarRotacao(Projeto.Lados[Ctx.Lado].Componentes[Ctx.Atual]);
    ProcProjetoAlterado(true);
    ProcAtualizarJanelas(true);
  }
};

}  // namespace

TPaginaComponentes* CriarPaginaRotacao() { return new TPaginaRotacao; }
