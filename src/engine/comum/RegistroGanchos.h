#pragma once
// The register of the program's hooks (engine/comum/Gancho.h): every hook is
// entered under its name when it is made, so the program can tell which are
// installed, and a call to a hook of the program that nothing installed is
// reported instead of passing unnoticed.
//
// The lists of each layer name every hook and who installs it
// (engine/comum/ListaGanchosMotor.h, production/dados/ListaGanchosProducao.h,
// designer/aplicacao/ListaGanchosDesigner.h).

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

enum class TipoGancho {
  Programa,  // the program installs it for the whole run; its absence is a fault
  Ocasiao,   // a window or a command installs it while it runs; absent otherwise
  Costura,   // only tests replace it; without one the caller does its own default
};

void ProcRegistrarGancho(const char* nome, TipoGancho tipo, std::function<bool()> instalado);
void ProcRemoverGancho(const char* nome);

// Enters a hook that is not a Gancho (a table of routines, an object) in the
// register for the life of the entry: one static entry beside the hook.
class EntradaGancho {
 public:
  EntradaGancho(const char* nome, TipoGancho tipo, std::function<bool()> instalado) : nome_(nome) {
    ProcRegistrarGancho(nome, tipo, std::move(instalado));
  }
  ~EntradaGancho() { ProcRemoverGancho(nome_); }
  EntradaGancho(const EntradaGancho&) = delete;
  EntradaGancho& operator=(const EntradaGancho&) = delete;

 private:
  const char* nome_;
};

struct TEstadoGancho {
  QString nome;
  TipoGancho tipo = TipoGancho::Programa;
  bool instalado = false;
};
// The layer whose code installs a hook in the program.
enum class CamadaGancho { Motor, Producao, Designer };

// A row of a layer's list of hooks: the name it is registered under, the
// routine that installs a routine in it, who calls that routine and in
// which layer that caller lives (a test suite of a lower layer runs
// without the hooks the layers above it install).
struct TGanchoListado {
  const char* nome;
  const char* definir;
  const char* instalador;
  TipoGancho tipo;
  CamadaGancho camada;
};

// "programa", "ocasiao" or "costura".
QByteArray FuncNomeTipoGancho(TipoGancho tipo);

// Every hook made so far, by name.
QList<TEstadoGancho> FuncGanchosRegistrados();
// False also for a name never registered.
bool FuncGanchoInstalado(const QString& nome);

// A hook of the program was called with nothing installed. The program
// writes it once per hook on the standard error (and to the diagnostic file
// below); the test suites install an announcement that fails the test that
// reached it. Gives back the announcement it replaced.
void ProcGanchoAusente(const char* nome);
std::function<void(const QString&)> DefinirAvisoGanchoAusente(std::function<void(const QString&)> aviso);

// With DRAVELT_GANCHOS naming a file, writes every registered hook to it, a
// line "nome;programa|ocasiao|costura;1|0" each (1 installed), replacing the file;
// later absences are added as "ausente;nome". The program calls it once its
// start-up has installed everything.
void ProcGravarDiagnosticoGanchos();
