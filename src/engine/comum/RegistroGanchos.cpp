/*
 * Keeps a table of hooks by name, each with a type and a test that is run afresh at every query.
 * ProcGanchoAusente reports a call that found nothing installed, either to the announcement set or
 * to standard error and the diagnostic file. The table and the announcement are function-local
 * statics, so hooks made during static initialisation find them ready.
 */
#include "engine/comum/RegistroGanchos.h"

#include <QFile>
#include <QMap>
#include <QSet>

#include <cstdio>
#include <utility>

namespace {

struct Registro {
  TipoGancho tipo;
  std::function<bool()> instalado;
};

QMap<QString, Registro>& Registrados() {
  static QMap<QString, Registro> r;
  return r;
}

std::function<void(const QString&)>& Aviso() {
  static std::function<void(const QString&)> aviso;
  return aviso;
}

QString ArquivoDiagnostico() { return QFile::decodeName(qgetenv("DRAVELT_GANCHOS")); }

void Acrescentar(const QByteArray& linha, bool substituir) {
  const QString arquivo = ArquivoDiagnostico();
  if (arquivo.isEmpty()) return;
  QFile f(arquivo);
  if (f.open(substituir ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::WriteOnly | QIODevice::Append))
    f.write(linha);
}

}  // namespace

QByteArray FuncNomeTipoGancho(TipoGancho tipo) {
  switch (tipo) {
    case TipoGancho::Programa: return "programa";
    case TipoGancho::Ocasiao: return "ocasiao";
    // Leaves the switch for the shared return, so a value outside the enumeration also gives
    // "costura".
    case TipoGancho::Costura: break;
  }
  return "costura";
}

void ProcRegistrarGancho(const char* nome, TipoGancho tipo, std::function<bool()> instalado) {
  // Names must be unique: a second entry under a name replaces the first, and one removal clears
  // it.
  Registrados().insert(QString::fromLatin1(nome), {tipo, std::move(instalado)});
}

void ProcRemoverGancho(const char* nome) { Registrados().remove(QString::fromLatin1(nome)); }

QList<TEstadoGancho> FuncGanchosRegistrados() {
  QList<TEstadoGancho> lista;
  for (auto it = Registrados().cbegin(); it != Registrados().cend(); ++it)
    lista.append({it.key(), it->tipo, it->instalado && it->instalado()});
  return lista;
}

bool FuncGanchoInstalado(const QString& nome) {
  const auto it = Registrados().constFind(nome);
  return it != Registrados().cend() && it->instalado && it->instalado();
}

void ProcGanchoAusente(const char* nome) {
  const QString n = QString::fromLatin1(nome);
  // With an announcement set, every call is passed on; the once-per-name filter below applies only
  // without one.
  if (Aviso()) {
    Aviso()(n);
    return;
  }
  static QSet<QString> avisados;
  if (avisados.contains(n)) return;
  avisados.insert(n);
  std::fprintf(stderr, "dravelt: gancho não instalado: %s\n", nome);
  Acrescentar("ausente;" + n.toLatin1() + '\n', false);
}

std::function<void(const QString&)> DefinirAvisoGanchoAusente(std::function<void(const QString&)> aviso) {
  // Returns the previous announcement so that the caller can put it back.
  return std::exchange(Aviso(), std::move(aviso));
}

void ProcGravarDiagnosticoGanchos() {
  if (ArquivoDiagnostico().isEmpty()) return;
  QByteArray texto;
  for (const TEstadoGancho& g : FuncGanchosRegistrados())
    texto += g.nome.toLatin1() + ';' + FuncNomeTipoGancho(g.tipo) + ';' + (g.instalado ? "1\n" : "0\n");
  // Truncates the file, so absences written earlier are lost, and avisados keeps them from being
  // written again. Call this before hooks are used.
  Acrescentar(texto, true);
}
