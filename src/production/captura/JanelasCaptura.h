#pragma once
// What the picture capture asks of windows, through routines the designer
// installs. Without them (tests, production alone) the picture dialog and
// the scanner choice are cancelled, the treatment is cancelled, showing
// a field or opening the editor does nothing, and a video frame is grabbed
// without a window.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct TPropriedadesCampo;

enum class TResultadoTratamento { Ok, Cancelar, Recapturar };

struct TJanelasCaptura {
  // The picture open dialog ("Arquivo da Imagem"); the chosen file or empty.
  std::function<QString(const QString& inicio)> EscolherImagem;
  // The capture window shows this field (ProcExibirCapturaCampo).
  std::function<void(const QString& campo)> ExibirCampo;
  // The treatment window on the field's current picture (FuncTratarImagem):
  // origem, destino, the field.
  std::function<TResultadoTratamento(const QString& origem, const QString& destino, const QString& campo)> Tratar;
  // The scanner's selection: the device names with their descriptions and
  // the current one; the chosen name, nullopt on cancel.
  std::function<std::optional<QString>(const QStringList& nomes, const QStringList& descricoes,
                                       const QString& atual)>
      EscolherScanner;
  // Opens the picture in the image editor of the preferences.
  std::function<void(const QString& arquivo)> AbrirEditor;
  // The live video window of the field on the driver of the preferences:
  // one frame written to the frame file; false when cancelled or failed
  // (the failure already told).
  std::function<bool(TPropriedadesCampo& campo, const QString& quadro)> CapturarVideo;
};

// Installs the routines and gives back the ones they replace.
TJanelasCaptura DefinirJanelasCaptura(TJanelasCaptura janelas);
const TJanelasCaptura& JanelasCaptura();
