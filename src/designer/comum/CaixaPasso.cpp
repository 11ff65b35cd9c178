/*
 * Pairs a line edit with two arrow buttons; each click rewrites the text through ProcPassoCaixa
 * and then runs the page's apply callback.
 */
#include "designer/comum/CaixaPasso.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/desenho/AjudasGeometria.h"

void ProcPassoCaixa(QLineEdit* caixa, PassoCaixa passo, bool cima, double padrao) {
  // The two helpers take the direction differently: the measure one a flag that is true for down,
  // the factor one 0 for up and 1 for down.
  caixa->setText(passo == PassoCaixa::Medida ? FuncPassoMedida(caixa->text(), !cima, padrao)
                                             : FuncPassoMedida3(caixa->text(), cima ? 0 : 1, padrao));
  caixa->selectAll();
  caixa->setFocus();
}

QWidget* FuncCaixaComPasso(QLineEdit* caixa, PassoCaixa passo, std::function<double()> padrao,
                           std::function<void()> aplicar) {
  auto* conjunto = new QWidget;
  auto* linha = new QHBoxLayout(conjunto);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->setSpacing(1);
  linha->addWidget(caixa, 1);
  auto* setas = new QVBoxLayout;
  setas->setContentsMargins(0, 0, 0, 0);
  setas->setSpacing(0);
  QString nome = caixa->objectName();
  // "EditLargura" becomes "Largura", giving "UpDownLarguraCima" and "UpDownLarguraBaixo".
  if (nome.startsWith(QLatin1String("Edit"))) nome.remove(0, 4);
  for (const bool cima : {true, false}) {
    auto* botao = new QToolButton(conjunto);
    botao->setObjectName(QStringLiteral("UpDown") + nome + (cima ? QStringLiteral("Cima") : QStringLiteral("Baixo")));
    botao->setArrowType(cima ? Qt::UpArrow : Qt::DownArrow);
    botao->setAutoRepeat(true);
    botao->setFixedSize(16, 11);
    botao->setFocusPolicy(Qt::NoFocus);
    // The callbacks are copied, so they outlast this call, and the connection ends with the box.
    // padrao is asked at each click, so the fallback is the value stored then.
    QObject::connect(botao, &QToolButton::clicked, caixa, [=] {
      ProcPassoCaixa(caixa, passo, cima, padrao ? padrao() : 0.0);
      if (aplicar) aplicar();
    });
    setas->addWidget(botao);
  }
  linha->addLayout(setas);
  return conjunto;
}
