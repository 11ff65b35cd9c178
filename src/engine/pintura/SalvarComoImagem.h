#pragma once
// Save As picture: the current side, drawn for the current record as an
// exported picture, saved as a JPEG or bitmap file of a chosen width or
// height in pixels. The file comes from the save dialog, the size from the
// options window "Salvar Como Imagem" (the designer's), whose answers are
// kept in the project (ComoImagem.Opcao, ComoImagem.Pixels).

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// What the options window shows and gives back: "Pixels de" (0 "&Largura",
// 1 "&Altura") and the number typed in its pixel box.
struct TOpcoesSalvarComoImagem {
  int Opcao = 0;
  QString Pixels;
  bool operator==(const TOpcoesSalvarComoImagem&) const = default;
};
// Shows the window with its caption and preset answers; nothing when
// cancelled. Without one installed every request is cancelled.
using JanelaSalvarComoImagem =
    std::function<std::optional<TOpcoesSalvarComoImagem>(const QString& legenda, const TOpcoesSalvarComoImagem&)>;
JanelaSalvarComoImagem DefinirJanelaSalvarComoImagem(JanelaSalvarComoImagem janela);

// The picture's size for a card of largura x altura mm: the given side in
// pixels, the other one in proportion, truncated; the scale is pixels per mm.
struct TamanhoExportacao {
  int Largura = 0;
  int Altura = 0;
  double Escala = 0;
  bool operator==(const TamanhoExportacao&) const = default;
};
TamanhoExportacao FuncTamanhoExportacao(int opcao, int pixels, double largura, double altura);

// The current side drawn on a white picture of that size, as an export
// (mode 1), for the current record; fonts at scale x 25.5 pixels per inch.
QImage FuncDesenharLadoExportacao(const TamanhoExportacao& tamanho);

// The whole command: the save dialog (asking before replacing a file), the
// options window, the drawing and the file. True when the file was written.
bool FuncSalvarComoImagem();
// From the options window on, for a file already chosen; titulo is the save
// dialog's title, which the window's caption begins with.
bool FuncSalvarImagemLado(const QString& arquivo, const QString& titulo);
