/*
 * Builds the report texts as string lists, one entry per displayed line, with empty entries as
 * blank lines. Three functions compose labelled lines from the program's global state, the project
 * file and the printer's metrics; the other four return a list from the system through Ordenada.
 * Nothing is kept between calls, so calling again gives the values of that moment. Sorting ignores
 * case.
 */
#include "designer/comandos/TextosInformacoesSistema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <cmath>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Tarefa.h"
#include "engine/arquivo/Autenticacao.h"
#include "engine/comum/DescricaoImagem.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Medidas.h"
#include "engine/desenho/Impressora.h"
#include "engine/projeto/Projeto.h"
#include "platform/FontesSistema.h"
#include "platform/Odbc.h"
#include "platform/ServicoImpressoras.h"

namespace {

// Only printed in the environment section; no registry key is opened with it here.
const char ChaveDrivers[] = "SOFTWARE\\ODBC\\ODBCINST.INI\\ODBC DRIVERS";

// Capital MM is the month and small mm the minutes; hh runs to 23 because the format has no AM/PM
// mark.
QString Data(const QDateTime& d) { return d.toString(QStringLiteral("dd/MM/yyyy-hh:mm:ss")); }

// The list is taken by value, so sorting does not reorder the caller's own.
QStringList Ordenada(QStringList l) {
  l.sort(Qt::CaseInsensitive);
  return l;
}

// Device dots and their millimetres at 25.43 mm per inch.
QString Medida(const char* rotulo, int pontos, int dpi) {
  // A resolution of zero gives 0 mm instead of a division by zero. The cast keeps the fraction:
  // 150 dots at 600 DPI are 0.25 inch, shown as 6.4 mm.
  const double mm = dpi > 0 ? pontos / double(dpi) * MilimetrosPorPolegada : 0;
  return QString::asprintf("%s %8d = %5.1f mm", rotulo, pontos, mm);
}

}  // namespace

QStringList FuncLinhasSobreAplicativo() {
  // Qt needs the application object to exist before it can give this path.
  const QFileInfo programa(QCoreApplication::applicationFilePath());
  QStringList l{QString(), QStringLiteral("*** PROGRAMA:"), QString()};
  l << QStringLiteral("Programa Pasta:    %1").arg(FuncPastaPrograma().toLower())
    << QStringLiteral("Programa Arquivo:  %1").arg(programa.fileName().toLower())
    << QStringLiteral("Programa Detalhes: %1 - %2 Bytes").arg(Data(programa.lastModified())).arg(programa.size())
    << QStringLiteral("Programa Revisão:  %1").arg(QStringLiteral("28/04/2008"))
    << QStringLiteral("Programa Versão:   %1").arg(FuncVersaoPrograma())
    << QStringLiteral("Programa Atalho:   %1").arg(ModoLinhaComando.toLower())
    << QStringLiteral("Programa Tarefa:   %1").arg(NumeroTarefa)
    << QStringLiteral("Programa Perfil:   %1").arg(TarefaSolicitada);
  l << QString() << QStringLiteral("*** AMBIENTE:") << QString();
  // The temporary folder stays blank until a task has been chosen; FuncPastaTarefa is not even
  // called before that.
  l << QStringLiteral("Pasta Instalação:     %1").arg(FuncPastaInstalacao().toLower())
    << QStringLiteral("Pasta Temporária:     %1").arg(FlagTarefaEscolhida ? FuncPastaTarefa().toLower() : QString())
    << QStringLiteral("Pasta Windows:        %1").arg(FuncPastaWindows().toLower())
    << QStringLiteral("Pasta Windows\\System: %1").arg(FuncPastaSystem().toLower())
    << QStringLiteral("Chave Drivers ODBC:   %1")
           .arg(QStringLiteral("HKEY_LOCAL_MACHINE\\") + QLatin1String(ChaveDrivers));
  l << QString() << QStringLiteral("*** LIMITES:") << QString();
  // Each label carries its own padding and the %1 mark, which lines the values up in a fixed-width
  // font. Rows with a literal number show it as typed here, whatever limit is applied elsewhere.
  const std::pair<const char*, int> limites[] = {
      {"Definição de Componentes:              %1", MaxComponentesLado},
      {"Definição de Variáveis do Projeto:     %1", MaxVarPrj},
      {"Definição de Campos do SmartCard:      %1", MaxMfrCpo},
      {"Definição de Campos de Dados:          %1", MaxCampos},
      {"Varredura de Campos de Dados:          %1", MaxColunasRegistro},
      {"Varredura de Caracteres no Registro:   %1", 16384},
      {"Funções de Edição no Campo de Dados:   %1", 10},
      {"Etiquetas-Cartões-Documentos na Folha: %1", MaxPosicoes},
      {"Cache de Imagens Carregadas no Layout: %1", 5},
  };
  // The labels are plain char arrays with accented letters, so they are decoded as UTF-8 before
  // the value goes in.
  for (const auto& [rotulo, valor] : limites) l << QString::fromUtf8(rotulo).arg(valor);
  return l;
}

QStringList FuncLinhasDetalhesProjeto() {
  const QString arquivo = InformacoesSistema.EditArqProjeto;
  // A folder at that path also counts as no project, and the answer is then this single line.
  if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) return {QStringLiteral("Novo Projeto")};
  const QFileInfo info(arquivo);
  // The checksum, size and change time come from the file on disk, while version, printed pages
  // and creation time come from the project in memory.
  return {QStringLiteral("Autenticação do Projeto:   %1").arg(FuncCrcBinario(arquivo)),
          QStringLiteral("Tamanho      do Projeto:   %1").arg(FuncTamanhoArquivoTexto(arquivo)),
          QStringLiteral("Gravado      na Versão:    %1").arg(Projeto.Produto.Versao),
          QStringLiteral("Páginas      já Impressas: %1").arg(Projeto.Imprimir.PaginasImps),
          QStringLiteral("Alterado     em:           %1").arg(Data(info.lastModified())),
          QStringLiteral("Criado       em:           %1").arg(Projeto.CriadoEm)};
}

QStringList FuncLinhasImpressoraSelecionada() {
  // Done before the metrics are fetched, so the figures below are those that hold after this call.
  ProcOrientarImpressora(0);
  const MetricasImpressora& m = FuncMetricasImpressora();
  QStringList l{QString(), QStringLiteral("*** %1:").arg(FuncMaiusculas(FuncImpressoraAtual())), QString()};
  // Horizontal measures are converted with LogPixelsX and vertical ones with LogPixelsY, as the
  // two resolutions can differ. The colour count is two to the power of BitsPixel, 16777216 for 24
  // bits, worked out as a double because 32 bits would overflow an int.
  l << QString::asprintf("FatorPixel:      %8.2f", MilimetrosPorPolegada)
    << QString::asprintf("LogPixelsX:      %8d DPI", m.LogPixelsX)
    << QString::asprintf("LogPixelsY:      %8d DPI", m.LogPixelsY)
    << Medida("PhysicalOffsetX:", m.PhysicalOffsetX, m.LogPixelsX)
    << Medida("PhysicalOffsetY:", m.PhysicalOffsetY, m.LogPixelsY)
    << Medida("PhysicalWidth:  ", m.PhysicalWidth, m.LogPixelsX)
    << Medida("PhysicalHeight: ", m.PhysicalHeight, m.LogPixelsY)
    << QString::asprintf("BitsPixel:       %8d = %.0f Cores", m.BitsPixel, std::pow(2.0, m.BitsPixel));
  // Printers here draw with the screen's fonts and list no fonts of their own.
  l << QString() << QStringLiteral("*** FONTES SUPORTADAS:") << QString() << QStringLiteral("Não");
  return l;
}

QStringList FuncListaImpressorasInstaladas() { return Ordenada(ServicoImpressorasAtual().Lista()); }

QStringList FuncListaFontesInstaladas() { return Ordenada(FuncFamiliasFontesSistema()); }

QStringList FuncListaConexoesOdbc() {
  QStringList l;
  for (const TFonteDadosOdbc& f : FuncFontesDadosOdbc())
    l << QStringLiteral("[%1] %2 = %3")
             .arg(f.Sistema ? QStringLiteral("SISTEMA") : QStringLiteral("USUÁRIO"), f.Nome, f.Driver);
  // The lines begin with their scope, so sorting puts the [SISTEMA] sources before the [USUÁRIO]
  // ones, each block by name.
  return Ordenada(l);
}

QStringList FuncListaDriversOdbc() { return Ordenada(FuncDriversOdbc()); }
