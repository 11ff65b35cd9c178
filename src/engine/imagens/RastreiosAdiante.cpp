#include "engine/imagens/RastreiosAdiante.h"

#include <QMultiHash>

namespace {

// Past this many answers not taken (pictures of hidden components, say),
// all are dropped: their drawings search again.
constexpr qsizetype MaxRastreios = 512;

QMultiHash<QString, QString> Rastreios;

QString Chave(const QString& nome, bool somenteDados) { return (somenteDados ? u'1' : u'0') + nome; }

}  // namespace

void ProcGuardarRastreioAdiante(const QString& nome, bool somenteDados, const QString& achado) {
  if (Rastreios.size() >= MaxRastreios) Rastreios.clear();
  Rastreios.insert(Chave(nome, somenteDados), achado);
}

std::optional<QString> FuncTomarRastreioAdiante(const QString& nome, bool somenteDados) {
  if (Rastreios.isEmpty()) return std::nullopt;
  const auto i = Rastreios.find(Chave(nome, somenteDados));
  if (i == Rastreios.end()) return std::nullopt;
  QString achado = i.value();
  Rastreios.erase(i);
  return achado;
}

void ProcEsvaziarRastreiosAdiante() { Rastreios.clear(); }
