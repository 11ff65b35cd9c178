#pragma once
// The small always-on-top progress window shared by every long operation.

#include <QWidget>

#include "engine/comum/Progresso.h"

class QProgressBar;
class QPushButton;

// Adapts a QProgressBar to the engine's progress service.
class BarraProgressoWidget : public BarraProgresso {
 public:
  explicit BarraProgressoWidget(QProgressBar* barra) : barra_(barra) {}
  int Posicao() const override;
  void DefinirPosicao(int percentual) override;
  int Minimo() const override;

 private:
  QProgressBar* barra_;
};

class TFormProgresso : public QWidget, public JanelaProgresso {
  Q_OBJECT
 public:
  explicit TFormProgresso(QWidget* parent = nullptr);
  ~TFormProgresso() override;

  void Exibir(const QString& titulo, bool visivel) override;
  void Ocultar() override;
  void DefinirCancelar(std::function<void()> cancelar) override;

  QProgressBar* ProgressBarProgresso;
  // Shown only while a step that can be stopped runs (the database import).
  QPushButton* ButtonCancelar;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Cancelar();

  BarraProgressoWidget barra_;
  std::function<void()> cancelar_;
  bool visivel_ = false;  // as the last caption asked
};

extern TFormProgresso* FormProgresso;
