#pragma once
// Writes the Paradox table of the native-access tests with pxlib: the people
// of gerar_dbf.py less the deleted one, in code page 850, with the long memo
// in the ".mb" file beside the table and the short one inside its record.
// Dates are written as pxlib counts them (PX_GregorianToSdn), so the reader's
// own count is checked against the library's. With a password the table is
// then encrypted as Paradox encrypts one (pxlib's own writer of encrypted
// tables reads its clear memo file back as encrypted and points the memos
// astray): the password's checksum in the header's second encryption field
// (the first one holding 0xFF00FF00, as in every file of version 4 on),
// each data block encrypted with it and its number, the memo file unit by
// unit.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <iconv.h>
// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
// Exported by pxlib without a declaration in its header.
long px_passwd_checksum(const char* senha);
void px_encrypt_db_block(unsigned char* origem, unsigned char* destino, unsigned long cifra, unsigned long tamanho,
                         unsigned long bloco);
void px_encrypt_mb_block(unsigned char* origem, unsigned char* destino, unsigned long cifra, unsigned long tamanho);
}

#include <cstdlib>
#include <cstring>
#include <vector>

namespace tabela_paradox_teste {

inline QByteArray Cp850(const QString& texto) {
  QByteArray utf8 = texto.toUtf8();
  QByteArray saida(utf8.size() + 1, '\0');
  iconv_t cd = iconv_open("CP850", "UTF-8");
  char* entrada = utf8.data();
  char* escrita = saida.data();
  size_t resta = size_t(utf8.size()), livre = size_t(saida.size());
  iconv(cd, &entrada, &resta, &escrita, &livre);
  iconv_close(cd);
  saida.truncate(escrita - saida.data());
  return saida;
}

inline long Data(int ano, int mes, int dia) { return PX_GregorianToSdn(ano, mes, dia) - 1721425; }

inline void Le32(QByteArray& b, int posicao, quint32 valor) {
  for (int i = 0; i < 4; ++i) b[posicao + i] = char(valor >> (8 * i));
}

// Encrypts the table (".db") and its memo file with the password.
inline bool Cifrar(const QString& tabela, const QString& memo, const char* senha) {
  const unsigned long cifra = static_cast<unsigned long>(px_passwd_checksum(senha)) & 0xFFFFFFFFu;
  QFile db(tabela), mb(memo);
  if (!db.open(QIODevice::ReadWrite) || !mb.open(QIODevice::ReadWrite)) return false;
  QByteArray t = db.readAll(), m = mb.readAll();
  if (t.size() < 0x60 || m.size() % 256 != 0) return false;
  const int cabecalho = int(quint8(t[2])) | int(quint8(t[3])) << 8;
  const int bloco = int(quint8(t[5])) * 1024;
  if (bloco == 0 || (t.size() - cabecalho) % bloco != 0) return false;
  Le32(t, 0x25, 0xFF00FF00u);
  Le32(t, 0x5C, quint32(cifra));
  auto* bytes = reinterpret_cast<unsigned char*>(t.data());
  for (int n = 1, p = cabecalho; p < t.size(); ++n, p += bloco)
    px_encrypt_db_block(bytes + p, bytes + p, cifra, static_cast<unsigned long>(bloco), static_cast<unsigned long>(n));
  auto* unidades = reinterpret_cast<unsigned char*>(m.data());
  px_encrypt_mb_block(unidades, unidades, cifra, static_cast<unsigned long>(m.size()));
  return db.seek(0) && db.write(t) == t.size() && mb.seek(0) && mb.write(m) == m.size();
}

}  // namespace tabela_paradox_teste

// The text of the long memo, as gerar_dbf.py writes it.
inline QString MemoLongoTeste() {
  QString memo;
  for (int i = 0; i < 8; ++i)
    memo += QStringLiteral("Linha um\r\nLinha \"dois\" do memorando de José, longa o bastante para passar de um bloco? ");
  return memo;
}

// Writes arquivo (a ".db" path) and its ".mb"; false when pxlib fails.
inline bool GravarTabelaParadoxTeste(const QString& arquivo, const char* senha = nullptr) {
  using namespace tabela_paradox_teste;
  pxdoc_t* px = PX_new();
  if (!px) return false;
  struct Definicao {
    const char* nome;
    char tipo;
    int tamanho;
  };
  const Definicao definicoes[] = {{"NOME", pxfAlpha, 30},     {"CARGO", pxfAlpha, 25},  {"MATRICULA", pxfLong, 4},
                                  {"NASC", pxfDate, 4},       {"ATIVO", pxfLogical, 1}, {"SALARIO", pxfNumber, 8},
                                  {"OBS", pxfMemoBLOb, 20}};
  constexpr int n = int(sizeof definicoes / sizeof definicoes[0]);
  // pxlib takes the field list over and frees it with the table.
  auto* campos = static_cast<pxfield_t*>(px->malloc(px, n * sizeof(pxfield_t), "campos"));
  for (int i = 0; i < n; ++i) {
    campos[i].px_fname = PX_strdup(px, definicoes[i].nome);
    campos[i].px_ftype = definicoes[i].tipo;
    campos[i].px_flen = definicoes[i].tamanho;
    campos[i].px_fdc = 0;
  }
  const QByteArray caminho = QFile::encodeName(arquivo);
  QByteArray memo = QFile::encodeName(arquivo);
  memo.chop(3);
  memo += ".mb";
  if (PX_create_file(px, campos, n, caminho.constData(), pxfFileTypNonIndexDB) < 0) return false;
  PX_set_value(px, "codepage", 850);
  if (PX_set_blob_file(px, memo.constData()) < 0) return false;

  struct Linha {
    QString nome, cargo;
    long matricula, nasc;
    int ativo;  // -1: not set
    double salario;
    QString obs;
  };
  const std::vector<Linha> linhas = {
      {QStringLiteral("José Conceição"), QStringLiteral("Analista; TI"), 1001, Data(1990, 3, 15), 1, 1234.5, MemoLongoTeste()},
      {QStringLiteral("Ângela Müller"), QStringLiteral("Diretora"), 1002, 0, 0, 0, QString()},
      {QStringLiteral("Ênio Çarvalho"), QStringLiteral("Técnico"), 1003, Data(1985, 12, 31), -1, 98765.43, QStringLiteral("Curto")},
  };
  bool ok = true;
  for (const Linha& l : linhas) {
    std::vector<pxval_t> valores(n);
    std::vector<pxval_t*> ponteiros(n);
    for (int i = 0; i < n; ++i) {
      std::memset(&valores[i], 0, sizeof(pxval_t));
      valores[i].type = definicoes[i].tipo;
      ponteiros[i] = &valores[i];
    }
    QByteArray nome = Cp850(l.nome), cargo = Cp850(l.cargo), obs = Cp850(l.obs);
    valores[0].value.str = {nome.data(), int(nome.size())};
    valores[1].value.str = {cargo.data(), int(cargo.size())};
    valores[2].value.lval = l.matricula;
    valores[3].isnull = l.nasc == 0;
    valores[3].value.lval = l.nasc;
    valores[4].isnull = l.ativo < 0;
    valores[4].value.lval = l.ativo;
    valores[5].value.dval = l.salario;
    valores[6].isnull = obs.isEmpty();
    valores[6].value.str = {obs.data(), int(obs.size())};
    ok = ok && PX_insert_record(px, ponteiros.data()) >= 0;
  }
  PX_close(px);
  PX_delete(px);
  return ok && (!senha || Cifrar(arquivo, QFile::decodeName(memo), senha));
}
