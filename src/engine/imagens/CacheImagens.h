#pragma once
// The picture cache: five loaded pictures, kept while they are used, so a
// photo drawn on many labels, pages or refreshes is read from its file once.
// A hit hands out the very same pixels (the same QImage), which is also what
// lets a PDF hold a repeated picture once. A slot's key is the upper-cased
// path with the file's modification time, so a file written again is read
// again; the slot to replace is the one used least often (the lowest number
// among equals), and uses are never forgotten, so a picture drawn often
// stays.

#include <QSize>
#include <QString>

#include <array>

#include "engine/imagens/Bitmap.h"

struct TCacheImagem {
  // The upper-cased path + " - " + "DD/MM/YYYY-HH:NN:SS", the file's time
  // when it was read; empty for an empty slot. Made when asked (the
  // diagnostics), since turning a time into local time costs as much as a
  // small photo's reading.
  QString Chave() const;
  qint32 Acessos = 0;
  TBitmap Bitmap;
  // Which file exactly, and the JPEG reduction it was decoded at: paths that
  // differ only in letter case are different files here, and a change
  // within the same second still reads the file again.
  QString Caminho;
  qint64 Modificado = 0;  // milliseconds since the epoch
  qint64 Tamanho = -1;
  int Reducao = 1;
};

class TCacheImagens {
 public:
  static constexpr int Slots = 5;

  // Loads a picture file into the bitmap from its slot, or from the file
  // (which then takes a slot; a picture decoded ahead for it, see
  // DecodificacaoAdiante.h, stands for reading the file). ".bmp" and ".png" files are read by Qt, ".jpg"
  // by libjpeg (reduced for the target, see ProcCarregarJpeg); any other
  // name is the error "IMAGEM DESCONHECIDA ! (path)". Throws ErroImagem.
  // With adiarPixels the bitmap may be a JPEG photo whose pixels are put
  // off (ProcCarregarJpeg), for a caller that only draws it whole on a page
  // recorder of a job that takes the file itself; without it, the bitmap
  // always has its pixels (a slot that holds them put off is decoded then).
  void Carregar(TBitmap& bitmap, const QString& caminho, QSize alvo, bool adiarPixels = false);
  // True when loading the file for this target would be a hit.
  bool Contem(const QString& caminho, QSize alvo) const;
  // Empties the slots and drops the pictures decoded ahead.
  void Esvaziar();
  // Slots 1..5.
  const TCacheImagem& Slot(int numero) const { return slots_.at(size_t(numero - 1)); }

 private:
  std::array<TCacheImagem, Slots> slots_;
};

// Created with the program, freed at its end, emptied whenever a project is
// closed.
extern TCacheImagens CacheImagens;

// Carregar on the one cache. A load started from inside another (a window
// repainting while a box is open) is an internal error
// ("FlagPictureLoadFromFile=True") and loads nothing.
void ProcCarregarImagemCache(TBitmap& bitmap, const QString& caminho, QSize alvo = {}, bool adiarPixels = false);
void ProcEsvaziarCacheImagens();
