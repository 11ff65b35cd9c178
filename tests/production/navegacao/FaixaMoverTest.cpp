// The range of the move-selection window over 160 entries ("REG..." except
// "ESP..." at 50, 70 and 90): numbers, batches of 50, first and last
// filters, the single filter, counts of records, the defaults of zero
// settings, and the cases that must be refused.
#include <gtest/gtest.h>

#include "engine/projeto/Projeto.h"
#include "production/navegacao/FaixaMover.h"

namespace {

// The line number runs one ahead of the position, so a range taken from line numbers would come
// out off by one: entry 1 is "REG001 : 00002" and entry 50 is "ESP050 : 00051".
QStringList Entradas() {
  QStringList e;
  for (int i = 1; i <= 160; ++i)
    e.append(QStringLiteral("%1%2 : %3")
                 .arg(i == 50 || i == 70 || i == 90 ? "ESP" : "REG")
                 .arg(i, 3, 10, QLatin1Char('0'))
                 .arg(i + 1, 5, 10, QLatin1Char('0')));
  return e;
}

// primeiro and ultimo are the expected positions, counted from 1. They are compared for refused
// ranges too, so a filter without a match has fixed results: 161 as the first, 0 as the last.
struct Caso {
  const char* nome;
  quint8 funIni, funFim;
  qint32 linIni, linFim, lotIni, lotFim, qtdReg;
  bool movLot;
  const char* mskIni;
  const char* mskFim;
  qint32 primeiro, ultimo;
  bool valida;
};

}  // namespace

TEST(FaixaMover, RegrasDaTabela) {
  const QStringList entradas = Entradas();
  const Caso casos[] = {
      {"numeros", NumeroInicial, NumeroFinal, 10, 20, 0, 0, 0, false, "", "", 10, 20, true},
      {"numeros padrao", NumeroInicial, NumeroFinal, 0, 0, 0, 0, 0, false, "", "", 1, 160, true},
      {"numeros invertidos", NumeroInicial, NumeroFinal, 20, 10, 0, 0, 0, false, "", "", 20, 10, false},
      {"alem do fim", NumeroInicial, NumeroFinal, 150, 161, 0, 0, 0, false, "", "", 150, 161, false},
      {"lote 3", LoteInicial, LoteFinal, 0, 0, 3, 3, 0, false, "", "", 101, 150, true},
      {"ultimo lote parcial", LoteInicial, LoteFinal, 0, 0, 2, 4, 0, false, "", "", 51, 160, true},
      {"lotes padrao", LoteInicial, LoteFinal, 0, 0, 0, 0, 0, false, "", "", 1, 160, true},
      {"lote alem do fim", LoteInicial, LoteFinal, 0, 0, 1, 5, 0, false, "", "", 1, 0, false},
      {"lote inicial alem", LoteInicial, NumeroFinal, 0, 160, 5, 0, 0, false, "", "", 161, 160, false},
      {"lote final segue", LoteInicial, LoteFinal, 0, 0, 2, 4, 0, true, "", "", 51, 100, true},
      {"filtro inicial", FiltroInicial, NumeroFinal, 0, 100, 0, 0, 0, false, "esp*", "", 50, 100, true},
      {"filtro final", NumeroInicial, FiltroFinal, 1, 0, 0, 0, 0, false, "", "ESP*", 1, 90, true},
      {"filtros", FiltroInicial, FiltroFinal, 0, 0, 0, 0, 0, false, "*070", "ESP*", 70, 90, true},
      {"filtro unico", FiltroUnico, NumeroFinal, 0, 0, 0, 0, 0, false, "ESP*", "", 50, 90, true},
      {"quantidade", NumeroInicial, QuantidadeRegistros, 10, 0, 0, 0, 5, false, "", "", 10, 14, true},
      {"quantidade alem", NumeroInicial, QuantidadeRegistros, 158, 0, 0, 0, 5, false, "", "", 158, 161, false},
      {"lote e quantidade", LoteInicial, QuantidadeRegistros, 0, 0, 2, 0, 50, false, "", "", 51, 100, true},
      // Filters that match nothing refuse the range; a last filter must
      // never end it at record 1.
      {"filtro inicial vazio", FiltroInicial, NumeroFinal, 0, 160, 0, 0, 0, false, "NADA*", "", 161, 160, false},
      {"filtro final vazio", NumeroInicial, FiltroFinal, 1, 0, 0, 0, 0, false, "", "NADA*", 1, 0, false},
      {"filtro unico vazio", FiltroUnico, NumeroFinal, 0, 0, 0, 0, 0, false, "NADA", "", 161, 0, false},
  };
  for (const Caso& c : casos) {
    // The range is written back to the global settings, so without this a case would start from
    // the result of the one before.
    ProcZerarProjeto();
    Projeto.MoverFaixaFunIni = c.funIni;
    Projeto.MoverFaixaFunFim = c.funFim;
    Projeto.MoverFaixaLinIni = c.linIni;
    Projeto.MoverFaixaLinFim = c.linFim;
    Projeto.MoverFaixaLotIni = c.lotIni;
    Projeto.MoverFaixaLotFim = c.lotFim;
    // The end is the first record plus the count less one: 10 with 5 gives 14. From 158 the sum is
    // 162, but the expected end is 161, one past the list and already refused.
    Projeto.MoverFaixaQtdReg = c.qtdReg;
    Projeto.MoverFaixaTamLot = 50;
    // When set, the end batch follows the first one: batches 2 to 4 give 51 to 100, and 51 to 160
    // when clear.
    Projeto.MoverFaixaMovLot = c.movLot;
    // A first filter takes the first match and a last filter the last one, so ESP* gives 50 and
    // 90. The single filter takes both ends from this mask.
    Projeto.MoverFaixaMskIni = c.mskIni;
    Projeto.MoverFaixaMskFim = c.mskFim;
    ProcPrepararFaixaMover(qint32(entradas.size()));
    const TFaixaMover f = FuncCalcularFaixaMover(entradas);
    EXPECT_EQ(f.Primeiro, c.primeiro) << c.nome;
    EXPECT_EQ(f.Ultimo, c.ultimo) << c.nome;
    EXPECT_EQ(FuncFaixaMoverValida(f, qint32(entradas.size())), c.valida) << c.nome;
    // The move reads the range from the settings.
    EXPECT_EQ(Projeto.MoverFaixaLinIni, c.primeiro) << c.nome;
    EXPECT_EQ(Projeto.MoverFaixaLinFim, c.ultimo) << c.nome;
  }
  ProcZerarProjeto();
}

TEST(FaixaMover, MinimosELotes) {
  ProcZerarProjeto();
  // On a zeroed project the minimums show: count and batch size rise to 1 and empty masks become
  // "?".
  ProcPrepararFaixaMover(0);
  EXPECT_EQ(Projeto.MoverFaixaQtdReg, 1);
  EXPECT_EQ(Projeto.MoverFaixaTamLot, 1);
  EXPECT_EQ(Projeto.MoverFaixaMskIni, "?");
  EXPECT_EQ(Projeto.MoverFaixaMskFim, "?");
  // A partial batch counts as one: 160 / 50 is 3.2, so 4.
  EXPECT_EQ(FuncQuantidadeLotes(160, 50), 4);
  EXPECT_EQ(FuncQuantidadeLotes(150, 50), 3);
  EXPECT_EQ(FuncQuantidadeLotes(0, 50), 0);
  // A batch size of zero counts as 1, so 7 entries are 7 batches.
  EXPECT_EQ(FuncQuantidadeLotes(7, 0), 7);
  ProcZerarProjeto();
}
