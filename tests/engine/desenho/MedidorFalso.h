#pragma once
// A text measurer with round numbers: every character is as many pixels wide
// as the font has points (three more in bold), and a cell is twice the
// points high. What a laid-out text measures can then be worked out by hand.

#include "engine/desenho/MedidorTexto.h"

class MedidorFalso : public MedidorTexto {
 public:
  void DefinirFonte(const FonteTela& fonte) override { fonte_ = fonte; }
  const FonteTela& Fonte() const override { return fonte_; }
  int LarguraTexto(const QString& texto) override {
    ++medicoes;
    return int(texto.size()) * (fonte_.Tamanho + (fonte_.Negrito ? 3 : 0));
  }
  int AlturaTexto(const QString& texto) override { return texto.isEmpty() ? 0 : 2 * fonte_.Tamanho; }
  int medicoes = 0;

 private:
  FonteTela fonte_;
};
