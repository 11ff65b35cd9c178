/*
 * Turns a printer or port name into the destination that raw output is opened with: a fixed path,
 * a new file or a queue. A port name goes through the table and then the ports file; a value there
 * that is no absolute path is handed on as a printer name, as is a name that matches no port.
 * Nothing is opened for output here; the caller does that with the returned destination.
 */
#include "production/saida/DestinosSaida.h"

#include <QDir>

#include "engine/ambiente/Pastas.h"
#include "platform/ArquivoDocumentos.h"
#include "platform/Caminhos.h"
#include "platform/IniFile.h"
#include "platform/ServicoImpressoras.h"

namespace {

struct PortaSaida {
  const char* nome;
  const char* chave;      // key of the "Portas" section
  const char* dispositivo;  // default path; empty: the documents' print file
};
constexpr PortaSaida Portas[] = {
    {"LPT1", "LPT1", "/dev/lp0"}, {"LPT2", "LPT2", "/dev/lp1"}, {"LPT3", "LPT3", "/dev/lp2"},
    {"LPT4", "LPT4", "/dev/lp3"}, {"C:\\VQP.PRN", "Arquivo", ""},
};

// The print file in the user's documents folder, which is created when the
// account has none yet, as the "PDF" printer creates it for its jobs.
QString ArquivoImpressaoDocumentos() { return QDir(FuncPastaDocumentos()).filePath(QStringLiteral("VQP.PRN")); }

// "PDF" counts as the built-in printer only while the printer list offers it; otherwise the name
// falls through to a queue called "PDF".
bool EhPdf(const QString& impressora) {
  if (impressora.trimmed().compare(QLatin1String(NomeImpressoraPdf), Qt::CaseInsensitive) != 0) return false;
  return ServicoImpressorasAtual().Lista().contains(QLatin1String(NomeImpressoraPdf), Qt::CaseInsensitive);
}

}  // namespace

const QStringList& FuncPortasSaida() {
  static const QStringList nomes = [] {
    QStringList l;
    for (const PortaSaida& p : Portas) l << QLatin1String(p.nome);
    return l;
  }();
  return nomes;
}

QString FuncArquivoPortas() { return FuncEntradaNaPasta(FuncPastaImpressoras(), QStringLiteral("Portas.ini")); }

DestinoBruto FuncDestinoImpressora(const QString& impressora, const QString& trabalho) {
  if (EhPdf(impressora)) {
    const QString fixo = qEnvironmentVariable("DRAVELT_BRUTO");
    // The new file's name is asked for only when no fixed path is set. Tipo::Novo keeps it apart
    // from a path that is written as it is.
    if (fixo.isEmpty()) return {DestinoBruto::Tipo::Novo, FuncArquivoNovoDocumentos(trabalho, QStringLiteral("prn"))};
    return {DestinoBruto::Tipo::Caminho, fixo};
  }
  return {DestinoBruto::Tipo::Fila, impressora.trimmed()};
}

DestinoBruto FuncDestinoPorta(const QString& porta, const QString& trabalho) {
  for (const PortaSaida& p : Portas) {
    if (porta.trimmed().compare(QLatin1String(p.nome), Qt::CaseInsensitive) != 0) continue;
    const IniFile ini(FuncArquivoPortas());
    QString valor = ini.ReadString(QStringLiteral("Portas"), QLatin1String(p.chave), QString()).trimmed();
    // The value was trimmed, so a key holding only spaces also gets the default.
    if (valor.isEmpty()) valor = *p.dispositivo ? QLatin1String(p.dispositivo) : ArquivoImpressaoDocumentos();
    // A value that is itself a port name, such as "LPT2" under the key "LPT1", is not looked up
    // again but taken as a printer's name, so entries cannot chain or loop.
    if (valor.startsWith(QLatin1Char('/'))) return {DestinoBruto::Tipo::Caminho, valor};
    return FuncDestinoImpressora(valor, trabalho);
  }
  return FuncDestinoImpressora(porta, trabalho);
}
