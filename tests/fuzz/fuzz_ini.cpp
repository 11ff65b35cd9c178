// libFuzzer target for the INI reader and writer: any bytes parse, reads and
// writes never crash, and once a document has been written, reading and
// writing it again gives the same bytes.
#include "platform/IniFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

void Conferir(bool condicao) {
  if (!condicao) std::abort();
}

// What a value reads back as: line breaks turned into spaces, then spaces and
// tabs trimmed (and nothing else: QString::trimmed() also takes U+0085, U+00A0).
QString ComoLido(QString v) {
  v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  qsizetype ini = 0, fim = v.size();
  while (ini < fim && (v[ini] == QLatin1Char(' ') || v[ini] == QLatin1Char('\t'))) ++ini;
  while (fim > ini && (v[fim - 1] == QLatin1Char(' ') || v[fim - 1] == QLatin1Char('\t'))) --fim;
  return v.mid(ini, fim - ini);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  IniFile ini = IniFile::FromBytes(bytes);

  const QStringList secoes = ini.ReadSections();
  for (const QString& secao : secoes) {
    Conferir(ini.SectionExists(secao));
    for (const QString& chave : ini.ReadSection(secao)) {
      Conferir(ini.ValueExists(secao, chave));
      ini.ReadString(secao, chave, QString());
      ini.ReadInteger(secao, chave, 0);
      ini.ReadInt64(secao, chave, 0);
      ini.ReadFloat(secao, chave, 0.0);
    }
    ini.ReadSectionValues(secao);
  }

  // One write into an existing section (or a new one), then one removal.
  const QString secao = secoes.isEmpty() ? QStringLiteral("Fuzz") : secoes.first();
  const QString valor = QString::fromLatin1(bytes.left(32));
  ini.WriteString(secao, QStringLiteral("Chave"), valor);
  Conferir(ini.ReadString(secao, QStringLiteral("chave"), QString()) == ComoLido(valor) ||
           !ini.UltimoErro().isEmpty());
  if (secoes.size() > 1) ini.EraseSection(secoes.last());

  const QByteArray primeira = ini.ToBytes();
  const IniFile relido = IniFile::FromBytes(primeira);
  Conferir(relido.ToBytes() == primeira);
  Conferir(relido.ReadSections() == ini.ReadSections());
  for (const QString& s : relido.ReadSections()) {
    Conferir(relido.ReadSectionValues(s) == ini.ReadSectionValues(s));
  }
  return 0;
}
