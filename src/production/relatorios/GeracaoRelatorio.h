#pragma once
// Writes a production report beside the project and opens it with the
// desktop: the kinds of production/relatorios/TiposRelatorio.h, as text
// (".txt", a header block, padded columns) or as CSV (".csv", unpadded
// columns, no header block).
//
// Kinds 0..3 write one line per chosen entry of the navigation list: its
// number in the list and its data line, 5 digits each, then the navigation
// field and the four detail fields that are set (the edited value, "?" when
// blank). A text report measures the columns first, making every chosen
// record current once, then writes them, making each current again. Kind 4
// copies the rejected-records file, its columns aligned in a text report.

#include <functional>

struct TAcompanhamentoRelatorio {
  // The bar: 1 .. maximo (two passes over the entries, or the lines of the
  // rejected-records file).
  std::function<void(int posicao, int maximo)> Barra;
  // Asked at every step, after pending events were processed: true stops
  // the generation, leaving the partial file unopened.
  std::function<bool()> Cancelado;
};

enum class TResultadoRelatorio { Gerado, Vazio, Cancelado, Falhou };

// Stores the kind and the CSV option in the project (GerarRelIDX,
// GerarRelCSV), writes the report and, when it holds a record, opens it
// (Gerado). Without a record the notice "NENHUM REGISTRO PARA GERAR !" is
// shown (Vazio). A file that cannot be written is told in the error box
// (Falhou). The record that was current before is made current again.
TResultadoRelatorio FuncGerarRelatorio(int tipo, bool csv, const TAcompanhamentoRelatorio& acompanhamento);
