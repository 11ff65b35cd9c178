#pragma once
// The texts the main window's three navigation panels were painted with, in
// order, each once in a row: what the operator saw there while a step ran.

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QStringList>

#include "designer/principal/FormPrincipal.h"

class PaineisPintados : public QObject {
 public:
  explicit PaineisPintados(TFormPrincipal& janela) {
    for (QLabel* p : {janela.PanelNavegaDadosOrd, janela.PanelNavegaDadosLin,
                      janela.PaineisStatus.value(QStringLiteral("PanelNavegaDadosFil"))})
      if (p) p->installEventFilter(this);
  }

  QStringList textos;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Paint)
      if (auto* p = qobject_cast<QLabel*>(objeto); p && (textos.isEmpty() || textos.last() != p->text()))
        textos << p->text();
    return false;
  }
};
