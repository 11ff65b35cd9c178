// A dBase table (dBase III/IV, FoxPro and Visual FoxPro files) read with
// shapelib: the field definitions and the records, and the memo file that
// shapelib leaves to us.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/CaminhoMensagem.h"
#include "platform/BytesBinarios.h"
#include "platform/tabelas/MemoDbf.h"
#include "platform/tabelas/PaginaCodigo.h"
#include "platform/tabelas/TabelaNativa.h"

namespace {

// shapelib tells its failures through a hook with no context of its own:
// the last message of this thread is kept for the error of the open.
thread_local QString UltimoErroShapelib;
void GuardarErro(const char* mensagem) { UltimoErroShapelib = QString::fromLocal8Bit(mensagem).trimmed(); }

// shapelib opens the name with ".dbf" or ".DBF" in place of its extension;
// a table written "Clientes.Dbf" is opened under its own name all the same.
thread_local QByteArray ArquivoPedido;
SAFile (*AbrirPadrao)(const char*, const char*) = nullptr;
SAFile AbrirArquivo(const char* nome, const char* modo) {
  if (!ArquivoPedido.isEmpty() && qstricmp(nome, ArquivoPedido.constData()) == 0) return AbrirPadrao(ArquivoPedido.constData(), modo);
  return AbrirPadrao(nome, modo);
}

struct FecharDbf {
  void operator()(DBFInfo* h) const { DBFClose(h); }
};

// How one field is read.
enum class Leitura { Texto, Numero, Data, Logico, Memo, MemoBinario, Inteiro4, Real8, Moeda8, Momento8, Binario, Oculto };

struct Campo {
  Leitura leitura;
  int deslocamento, tamanho, decimais;
};

Leitura LeituraDe(char tipo, int tamanho) {
  switch (tipo) {
    case 'C':
    case 'V': return Leitura::Texto;
    case 'N':
    case 'F': return Leitura::Numero;
    case 'D': return Leitura::Data;
    case 'L': return Leitura::Logico;
    // Visual FoxPro keeps the memo's block number as 4 binary bytes.
    case 'M': return tamanho == 4 ? Leitura::MemoBinario : Leitura::Memo;
    case 'I': return Leitura::Inteiro4;
    case 'B': return tamanho == 8 ? Leitura::Real8 : Leitura::Memo;  // dBase IV: a binary memo
    case 'Y': return Leitura::Moeda8;
    case 'T': return Leitura::Momento8;
    case '0': return Leitura::Oculto;  // Visual FoxPro's null flags
    default: return Leitura::Binario;  // G, P, W, Q and unknown kinds
  }
}

TipoColunaNativa TipoDe(const Campo& c) {
  switch (c.leitura) {
    case Leitura::Texto:
    case Leitura::Memo:
    case Leitura::MemoBinario: return TipoColunaNativa::Texto;
    case Leitura::Numero: return c.decimais == 0 && c.tamanho <= 18 ? TipoColunaNativa::Inteiro : TipoColunaNativa::Real;
    case Leitura::Inteiro4: return TipoColunaNativa::Inteiro;
    case Leitura::Real8:
    case Leitura::Moeda8: return TipoColunaNativa::Real;
    case Leitura::Data: return TipoColunaNativa::Data;
    case Leitura::Logico: return TipoColunaNativa::Logico;
    case Leitura::Momento8: return TipoColunaNativa::Momento;
    default: return TipoColunaNativa::Binario;
  }
}

// The binary kinds have a size of their own, whatever the header says; a
// field read with a length its header does not give would be read from the
// next field or past the record. The others need their first byte at least.
bool TamanhoValido(Leitura leitura, int tamanho) {
  switch (leitura) {
    case Leitura::Inteiro4:
    case Leitura::MemoBinario: return tamanho == 4;
    case Leitura::Real8:
    case Leitura::Moeda8:
    case Leitura::Momento8: return tamanho == 8;
    case Leitura::Logico:
    case Leitura::Memo: return tamanho >= 1;
    default: return true;
  }
}

// The counts of the file's header as it holds them (shapelib drops the
// count's top bit, so a count of 2^31 would read as an empty table).
struct CabecalhoDbf {
  quint32 registros = 0;
  quint32 tamanhoCabecalho = 0, tamanhoRegistro = 0;
  qint64 tamanhoArquivo = 0;
};

bool LerCabecalho(const QString& arquivo, CabecalhoDbf& c) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray b = f.read(32);
  if (b.size() < 32) return false;
  c.registros = FuncLe32(b.constData() + 4);
  c.tamanhoCabecalho = FuncLe16(b.constData() + 8);
  c.tamanhoRegistro = FuncLe16(b.constData() + 10);
  c.tamanhoArquivo = f.size();
  return true;
}

QByteArray Aparado(const char* p, int tamanho) { return QByteArray(p, tamanho).trimmed(); }

class LeitorDbf {
 public:
  LeitorDbf(DBFHandle h, const QString& arquivo) : h_(h), arquivo_(arquivo), texto_(Pagina(h)) {}

  bool Ler(const CabecalhoDbf& cabecalho, ReceptorTabela& receptor, QString& erro) {
    // Every record the header counts lies inside the file (a file cut short
    // or a damaged count is refused here, not read as fewer rows).
    if (qint64(cabecalho.tamanhoCabecalho) + qint64(cabecalho.registros) * cabecalho.tamanhoRegistro >
        cabecalho.tamanhoArquivo)
      return Danificada(QStringLiteral("o cabeçalho conta %1 registros de %2 bytes; o arquivo tem %3 bytes")
                            .arg(cabecalho.registros)
                            .arg(cabecalho.tamanhoRegistro)
                            .arg(cabecalho.tamanhoArquivo),
                        erro);
    QList<TColunaNativa> colunas;
    int deslocamento = 1;  // after the deletion mark
    for (int i = 0; i < DBFGetFieldCount(h_); ++i) {
      char nome[XBASE_FLDNAME_LEN_READ + 1] = {};
      int tamanho = 0, decimais = 0;
      DBFGetFieldInfo(h_, i, nome, &tamanho, &decimais);
      const char tipo = char(DBFGetNativeFieldType(h_, i));
      const Campo c{LeituraDe(tipo, tamanho), deslocamento, tamanho, decimais};
      const QString nomeCampo = texto_(nome, qsizetype(std::strlen(nome))).trimmed();
      if (!TamanhoValido(c.leitura, tamanho))
        return Danificada(QStringLiteral("o campo %1, do tipo %2, tem %3 bytes")
                              .arg(nomeCampo, QString(QLatin1Char(tipo)))
                              .arg(tamanho),
                          erro);
      deslocamento += tamanho;
      campos_.push_back(c);
      if (c.leitura == Leitura::Oculto) continue;
      if ((c.leitura == Leitura::Memo || c.leitura == Leitura::MemoBinario) && !memoAberto_) {
        if (!memo_.Abrir(arquivo_, erro)) return false;
        memoAberto_ = true;
      }
      colunas.append({nomeCampo, TipoDe(c)});
    }
    if (deslocamento > h_->nRecordLength)
      return Danificada(
          QStringLiteral("os campos somam %1 bytes; o registro tem %2").arg(deslocamento).arg(h_->nRecordLength), erro);
    if (colunas.isEmpty()) return Danificada(QStringLiteral("nenhum campo"), erro);
    if (!receptor.Colunas(colunas, erro)) return false;
    QVariantList valores;
    for (int r = 0; r < DBFGetRecordCount(h_); ++r) {
      const char* registro = DBFReadTuple(h_, r);
      if (!registro) {
        erro = QStringLiteral("Registro %1 danificado em %2").arg(r + 1).arg(FuncCaminhoMensagem(arquivo_));
        return false;
      }
      if (registro[0] == '*') continue;  // deleted
      valores.clear();
      for (const Campo& c : campos_) {
        if (c.leitura == Leitura::Oculto) continue;
        QVariant v;
        if (!Valor(c, registro + c.deslocamento, v, erro)) return false;
        valores.append(v);
      }
      if (!receptor.Linha(valores, erro)) return false;
    }
    return true;
  }

 private:
  bool Danificada(const QString& motivo, QString& erro) const {
    erro = QStringLiteral("Tabela dBase danificada: %1 (%2)").arg(FuncCaminhoMensagem(arquivo_), motivo);
    return false;
  }

  static QByteArray Pagina(DBFHandle h) {
    const char* cpg = DBFGetCodePage(h);
    return FuncPaginaCodigoDbf(h->iLanguageDriver, cpg ? QString::fromLatin1(cpg) : QString());
  }

  bool Valor(const Campo& c, const char* p, QVariant& v, QString& erro) {
    switch (c.leitura) {
      case Leitura::Texto: {
        // Character fields are padded with blanks (some writers pad with NULs).
        int n = c.tamanho;
        while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\0')) --n;
        v = texto_(p, n);
        return true;
      }
      case Leitura::Numero: {
        const QByteArray n = Aparado(p, c.tamanho);
        bool ok = false;
        if (TipoDe(c) == TipoColunaNativa::Inteiro) {
          const qlonglong i = n.toLongLong(&ok);
          if (ok) v = i;
        } else {
          const double d = n.toDouble(&ok);
          if (ok) v = d;
        }
        return true;  // blank or "*" (overflow) is empty
      }
      case Leitura::Data: {
        const QDate d = QDate::fromString(QString::fromLatin1(Aparado(p, c.tamanho)), QStringLiteral("yyyyMMdd"));
        if (d.isValid()) v = d;
        return true;
      }
      case Leitura::Logico:
        switch (p[0]) {
          case 'T': case 't': case 'Y': case 'y': v = true; break;
          case 'F': case 'f': case 'N': case 'n': v = false; break;
          default: break;  // "?" or blank: not set
        }
        return true;
      case Leitura::Memo:
      case Leitura::MemoBinario: {
        quint64 bloco = 0;
        if (c.leitura == Leitura::MemoBinario) {
          bloco = FuncLe32(p);
        } else {
          // Blank, or not a block number: no memo. A number too large even
          // for 64 bits still names a block, one outside the memo file.
          const QByteArray numero = Aparado(p, c.tamanho);
          bool ok = false;
          const qlonglong n = numero.toLongLong(&ok);
          const bool digitos = !numero.isEmpty() &&
                               std::all_of(numero.begin(), numero.end(), [](char d) { return d >= '0' && d <= '9'; });
          if (ok && n > 0)
            bloco = quint64(n);
          else if (!ok && digitos)
            bloco = ~quint64(0);
        }
        if (bloco == 0) {
          v = QString();
          return true;
        }
        // Rows that share one memo (a text copied to every row) read it
        // once: the decoded text is shared, not read and decoded again.
        if (bloco != ultimoBloco_) {
          QByteArray bytes;
          if (!memo_.Ler(bloco, bytes, erro)) return false;
          ultimoMemo_ = texto_(bytes);
          ultimoBloco_ = bloco;
        }
        v = ultimoMemo_;
        return true;
      }
      case Leitura::Inteiro4: v = qlonglong(qint32(FuncLe32(p))); return true;
      case Leitura::Real8: {
        double d = 0;
        const quint64 bits = FuncLe64(p);
        std::memcpy(&d, &bits, sizeof d);
        v = d;
        return true;
      }
      case Leitura::Moeda8: v = double(qint64(FuncLe64(p))) / 10000.0; return true;
      case Leitura::Momento8: {
        // Julian day, then milliseconds since midnight.
        const qint32 dia = qint32(FuncLe32(p)), ms = qint32(FuncLe32(p + 4));
        if (dia > 0) v = QDateTime(QDate::fromJulianDay(dia), QTime(0, 0).addMSecs(ms));
        return true;
      }
      default: return true;
    }
  }

  DBFHandle h_;
  QString arquivo_;
  DecodificadorTexto texto_;
  std::vector<Campo> campos_;
  MemoDbf memo_;
  bool memoAberto_ = false;
  quint64 ultimoBloco_ = 0;
  QString ultimoMemo_;
};

}  // namespace

bool FuncLerTabelaDbf(const QString& arquivo, ReceptorTabela& receptor, QString& erro) {
  if (!QFileInfo(arquivo).isFile()) {
    erro = QStringLiteral("Tabela não encontrada: %1").arg(FuncCaminhoMensagem(arquivo));
    return false;
  }
  CabecalhoDbf cabecalho;
  if (!LerCabecalho(arquivo, cabecalho)) {
    erro = QStringLiteral("Tabela dBase danificada ou ilegível: %1").arg(FuncCaminhoMensagem(arquivo));
    return false;
  }
  SAHooks ganchos;
  SASetupDefaultHooks(&ganchos);
  ganchos.Error = GuardarErro;
  AbrirPadrao = ganchos.FOpen;
  ganchos.FOpen = AbrirArquivo;
  UltimoErroShapelib.clear();
  ArquivoPedido = QFile::encodeName(arquivo);
  const std::unique_ptr<DBFInfo, FecharDbf> h(DBFOpenLL(ArquivoPedido.constData(), "rb", &ganchos));
  ArquivoPedido.clear();
  if (!h) {
    erro = QStringLiteral("Tabela dBase danificada ou ilegível: %1").arg(FuncCaminhoMensagem(arquivo));
    if (!UltimoErroShapelib.isEmpty()) erro += QStringLiteral(" (%1)").arg(UltimoErroShapelib);
    return false;
  }
  LeitorDbf leitor(h.get(), arquivo);
  return leitor.Ler(cabecalho, receptor, erro);
}
