#pragma once
// Small questions many windows ask about the open project, the project's
// custom palette, and the reset of the design selection. A side in use is
// side 1, and side 2 when the project has two sides.

#include <QString>
#include <QStringList>

#include <functional>

int FuncQtdCamposCaptura();            // data fields with picture capture on
// The data source is connected and offers a column that is not yet a data
// field: a header name of a text file with names in the first line, or a
// column of the data query.
bool FuncCamposDadosImportaveis();
// The column names of the database's data query; the data layer installs it
// (the previous one is given back).
std::function<QStringList()> DefinirColunasConsultaDados(std::function<QStringList()> colunas);
bool FuncDigitarGravarCampos();        // a text data file is connected and some field is typed and saved
bool FuncExistemCamposSmartCard();
bool FuncExisteComponenteImagem();     // a side in use has an image component
bool FuncProjetoTemTarja();            // a side in use has a magnetic stripe

// Hidden by its hide rule in this paint mode: "Imprimir" (1) hides in the
// modes 1 to 3, "Imprimir e Operar" (2) also in the design view outside edit
// mode; with OcultarCndAtv only when the hide conditions hold for the
// current record.
bool FuncComponenteOculto(int lado, int k, int modo);
bool FuncTarjaImprime();               // the stripe exists and is not hidden for printing
bool FuncTarjaGravaTrilha();           // some stripe track records
// The stripe can be encoded: it exists and prints, some track records, and
// every recording track has a compatible printer, an existing field, content
// when fixed and a fill size within the track's capacity.
bool FuncTarjaValida();

// Custom colour n (1..10) of the project, 0 otherwise.
qint32 FuncCorPersonalizada(int n);
// "<Personalizada %2.2d>": the name colour expressions refer to it by.
QString FuncNomeCorPersonalizada(int n);
constexpr int QtdCoresPersonalizadas = 10;

QString FuncFormatarMedida(double x);  // "%.3F" in the locale

// Clears the layout table and the design view's selection and drag state
// (the designer installs the latter).
void ProcLimparSelecao();
std::function<void()> DefinirLimparSelecaoDesenho(std::function<void()> limpar);
