/*
 * Builds a list of printers by scanning the printers folder for ini files that hold a given
 * section, and fills a combo box with it.
 */
#include "designer/comum/ImpressorasCompativeis.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

#include "engine/ambiente/Pastas.h"
#include "engine/componentes/ReferenciasComponente.h"
#include "platform/IniFile.h"
#include "production/tarja/ConfiguracaoTarja.h"

QStringList FuncImpressorasCompativeis(const QString& secao) {
  QStringList l{FuncTextoNao()};
  const QDir pasta(FuncPastaImpressoras());
  for (const QFileInfo& f : pasta.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
    if (IniFile(f.filePath()).SectionExists(secao)) l << f.completeBaseName();
  return l;
}

void ProcListarImpressorasCompativeis(QComboBox* combo, const QString& secao) {
  // With signals blocked, clearing and refilling are not taken for a choice; a caller must itself
  // update whatever depends on the selection.
  const QSignalBlocker quieto(combo);
  combo->clear();
  combo->addItems(FuncImpressorasCompativeis(secao));
}

QString FuncArquivoImpressora(const QString& nome) { return FuncArquivoImpressoraTarja(nome); }
