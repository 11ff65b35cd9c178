// libFuzzer target for the INI reader and writer: any bytes parse, reads and
// writes never crash, and once a document has been written, reading and
// writing it again gives the same bytes. The reader of a rewrite in place
// takes any bytes too, and a rewrite of the input's first half by its
// second, at each of its steps, reads as the new text, while another reader
// sees the old text's lines until the head is written.
#include "platform/GravacaoNoLugar.h"
#include "platform/IniFile.h"

#include <QByteArray>
#include <QList>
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

bool EhQuebraFuzz(char c) { return c == '\r' || c == '\n'; }

// The lines neither blank nor comments, split at any line end.
QList<QByteArray> LinhasDeOutroLeitor(QByteArray t) {
  t.replace("\r\n", "\n").replace('\r', '\n');
  QList<QByteArray> linhas;
  for (const QByteArray& l : t.split('\n'))
    if (!l.trimmed().isEmpty() && !l.trimmed().startsWith(';')) linhas << l.trimmed();
  return linhas;
}

void ConferirNoLugar(const QByteArray& bytes) {
  const QByteArray lido = FuncTextoGravadoNoLugar(bytes);
  Conferir(lido.size() <= bytes.size());
  const QByteArray antigo = bytes.left(bytes.size() / 2), novo = bytes.mid(bytes.size() / 2);
  if (novo.isEmpty()) return;
  const TEtapasNoLugar etapas = FuncEtapasNoLugar(antigo.size(), antigo.isEmpty() || EhQuebraFuzz(antigo.back()), novo);
  QByteArray arquivo = antigo + etapas.bloco;
  Conferir(FuncTextoGravadoNoLugar(arquivo) == novo);
  Conferir(LinhasDeOutroLeitor(arquivo) == LinhasDeOutroLeitor(antigo));
  // A cut inside the block (a kill while it was written).
  FuncTextoGravadoNoLugar(antigo + etapas.bloco.left(qsizetype(bytes.size()) % etapas.bloco.size()));
  arquivo.replace(0, etapas.cabeca.size(), etapas.cabeca);
  Conferir(FuncTextoGravadoNoLugar(arquivo) == novo);
  Conferir(LinhasDeOutroLeitor(arquivo) == LinhasDeOutroLeitor(novo));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  ConferirNoLugar(bytes);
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
