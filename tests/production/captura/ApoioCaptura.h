#pragma once
// A project with one picture field "Foto" whose value for the current record
// is "00123", its data-images folder in a temporary folder, and no captures
// left in the task work folder before or after.

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include "production/captura/JanelasCaptura.h"

struct TPropriedadesCampo;

class ProjetoCaptura {
 public:
  ProjetoCaptura();
  ~ProjetoCaptura();
  ProjetoCaptura(const ProjetoCaptura&) = delete;
  ProjetoCaptura& operator=(const ProjetoCaptura&) = delete;

  TPropriedadesCampo& Campo();
  QString Caminho(const QString& relativo) const;
  // A picture of that size with a gradient (so a crop is visible), written.
  QString GravarImagem(const QString& relativo, QSize tamanho) const;

 private:
  QTemporaryDir dir_;
  TJanelasCaptura anteriores_;
};

QImage ImagemGradiente(QSize tamanho);
// The size of a picture file as read back by Qt (null when unreadable).
QSize TamanhoArquivo(const QString& caminho);
