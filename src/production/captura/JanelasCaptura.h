#pragma once
// What the picture capture asks of windows, through a table of hooks the
// designer installs when it makes the capture windows (engine/comum/Gancho.h).
// A run of production alone installs FuncJanelasCapturaSemJanela.
//
// Picture capture: (production/captura/): a capture lands in the task work
// folder as <FIELD>.bmp/.jpg and reaches the record's pictures only on a
// commit, which writes each through a temporary file beside it and renames it,
// deleting the other format's picture afterwards, so a failed copy keeps the
// old pictures and the capture. A record value with a .. step, a path from the
// root or a Windows drive is refused: the record's picture always lies in the
// data-images folder. Every command that names a record's picture (capture,
// commit, "Remover Imagem") first checks that folder as "Capturar" does
// (FuncConferirPastaImagensDados, engine/projeto/PastasImagens.h), so a blank
// or missing folder stops it with the folder's notice instead of reaching the
// file system's root. The record's picture is the value with a final .bmp/.jpg
// replaced and any other ending kept (foto.png gives foto.png.jpg,
// 123.456.789-00 gives 123.456.789-00.jpg), the very names the picture search
// tries. The command method splits the command and parameters into words and
// expands each alone (%1 is the result file); scanners are SANE's
// (platform/Scanner.h, the test backend in tests through a private
// SANE_CONFIG_DIR with its own test.conf), and every scanner capture offers
// the device list, since SANE's devices have no dialog of their own for
// "Exibir interface do dispositivo" to hide; the video method shows the live
// video window (designer/captura/FormCapturarDirectX, its panel TMivVideo over
// platform/video/) on the preferences' slot and takes one frame into
// MIVVIDEO.BMP, or grabs it without a window when none is installed; Fenwisp
// is run with the task work folder as its argument. Windows in
// designer/captura/ reach production through
// production/captura/JanelasCaptura.h.

#include <QString>
#include <QStringList>

#include <optional>

#include "engine/comum/Gancho.h"

struct TPropriedadesCampo;

enum class TResultadoTratamento { Ok, Cancelar, Recapturar };

struct TJanelasCaptura {
  // The picture open dialog ("Arquivo da Imagem"); the chosen file or empty.
  RotinaGancho<"JanelasCaptura", QString(const QString& inicio)> EscolherImagem;
  // The capture window shows this field (ProcExibirCapturaCampo).
  RotinaGancho<"JanelasCaptura", void(const QString& campo)> ExibirCampo;
  // The treatment window on the field's current picture (FuncTratarImagem):
  // origem, destino, the field.
  RotinaGancho<"JanelasCaptura",
               TResultadoTratamento(const QString& origem, const QString& destino, const QString& campo)>
      Tratar;
  // The scanner's selection: the device names with their descriptions and
  // the current one; the chosen name, nullopt on cancel.
  RotinaGancho<"JanelasCaptura",
               std::optional<QString>(const QStringList& nomes, const QStringList& descricoes, const QString& atual)>
      EscolherScanner;
  // Opens the picture in the image editor of the preferences.
  RotinaGancho<"JanelasCaptura", void(const QString& arquivo)> AbrirEditor;
  // The live video window of the field on the driver of the preferences:
  // one frame written to the frame file; false when cancelled or failed
  // (the failure already told).
  RotinaGancho<"JanelasCaptura", bool(TPropriedadesCampo& campo, const QString& quadro)> CapturarVideo;
};

// Installs the routines and gives back the ones they replace.
TJanelasCaptura DefinirJanelasCaptura(TJanelasCaptura janelas);
const TJanelasCaptura& JanelasCaptura();
// The capture without windows: the picture dialog and the treatment
// cancelled, the scanner kept, showing a field or opening the editor doing
// nothing, a video frame grabbed without a window.
TJanelasCaptura FuncJanelasCapturaSemJanela();
