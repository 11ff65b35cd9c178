#pragma once
// One key of the project file bound to a member of a record, as the reader
// and the writer share it: the key's name, the member, how its value is held
// in the file, when the writer writes it and the value the reader takes when
// the key is absent. A table of keys (engine/arquivo/ChavesProjeto.h) is read
// by LeituraChaves and written by GravacaoChaves, in its order; what a table
// cannot say (which records a file holds, the older keys' rules of
// engine/arquivo/RegrasLegadas.h) stays with the reader and the writer.

#include <QSet>
#include <QString>

#include <functional>
#include <utility>
#include <variant>
#include <vector>

class IniFile;

// How a value is held in the file.
enum class FormaChave : quint8 {
  Valor,             // integer, colour, bool ("1"/"0") or text, as it is
  Medida,            // a length: integer thousandths of a millimetre
  Contagem,          // the number of items of a list: written cut to 0..maximo, read cut to it with a notice
  Apostrofos,        // text between apostrophes, so that its leading and trailing spaces last
  Linhas,            // multi-line text, "^" between lines in memory and in the file
  LinhasApostrofos,  // both of these
  LinhasCrLf,        // multi-line text, CR LF between lines in memory and "^" in the file
  Caminho,           // picture path: folder macros compressed on writing, expanded on reading
  Versao,            // written as the program's version, whatever the record holds
  Senha,             // written as the stored form of the password that the save made
};

// When the writer writes the key; a key left out reads as its absent value.
enum class GravacaoChave : quint8 {
  Sempre,
  SeDiferente,      // when it differs from the absent value (a length in thousandths; a bool
                    // whose absent value is false: when true)
  SeAcimaDeZero,
  SeNaoVazio,       // when it is not blank (FuncTextoVazio does not hold)
  SeNaoVazioExato,  // when it is not empty
  Nunca,            // an older file's key, read only
};

enum OpcaoChave : unsigned {
  // Read by other code: the paper reader (ProcLerEstiloPapel, which paper
  // models share) or the side, which counts its components itself.
  LidaAParte = 1,
  // True is left out when a data file was given with "/A:": that data file
  // connects the run it was given to only.
  SemDadosLinhaComando = 2,
};

// The value that the reader takes for an absent key, which some writing rules
// compare with: an integer (a bool as 0 or 1, a length in thousandths) or a text.
struct ValorAusente {
  ValorAusente() = default;
  ValorAusente(int n) : numero(n) {}
  ValorAusente(bool b) : numero(b ? 1 : 0) {}
  ValorAusente(const char* t) : texto(QString::fromUtf8(t)) {}
  qint64 numero = 0;
  QString texto;
};

// Everything about a key but its member.
struct DescricaoChave {
  QString nome;
  FormaChave forma = FormaChave::Valor;
  GravacaoChave gravacao = GravacaoChave::Sempre;
  ValorAusente ausente;
  unsigned opcoes = 0;
  int maximo = 0;  // of a count
};

// The member a key holds, of one of the types the file knows.
using MembroChave = std::variant<QString*, bool*, quint8*, qint32*, qint64*, double*>;
using MembroChaveLido = std::variant<const QString*, const bool*, const quint8*, const qint32*, const qint64*,
                                     const double*>;

template <typename R>
struct ChaveProjeto {
  // `membro` gives the member of a record, const or not: [](auto& r) -> auto& { return r.Nome; }.
  template <typename F>
  ChaveProjeto(QString nome, F membro, FormaChave forma, GravacaoChave gravacao, ValorAusente ausente = {},
               unsigned opcoes = 0)
      : descricao{std::move(nome), forma, gravacao, std::move(ausente), opcoes},
        alvo([membro](R& r) -> MembroChave { return &membro(r); }) {}
  // A value held as it is (FormaChave::Valor).
  template <typename F>
  ChaveProjeto(QString nome, F membro, GravacaoChave gravacao, ValorAusente ausente = {}, unsigned opcoes = 0)
      : ChaveProjeto(std::move(nome), std::move(membro), FormaChave::Valor, gravacao, std::move(ausente), opcoes) {}

  // A count of at most `maximo` items.
  ChaveProjeto&& Maximo(int maximo) && {
    descricao.maximo = maximo;
    return std::move(*this);
  }
  // An older files' rule that the reader applies to the record once the key is read.
  ChaveProjeto&& Regra(std::function<void(R&)> r) && {
    regra = std::move(r);
    return std::move(*this);
  }

  // The member of a record that is only read. The one accessor serves both
  // (a table has hundreds of keys, and each accessor is a function object of
  // its own): it only takes the member's address, so the record, const or
  // not, is never written through it.
  MembroChaveLido origem(const R& r) const {
    return std::visit([](auto* membro) -> MembroChaveLido { return membro; }, alvo(const_cast<R&>(r)));
  }

  DescricaoChave descricao;
  std::function<MembroChave(R&)> alvo;
  std::function<void(R&)> regra;
};

template <typename R>
using TabelaChaves = std::vector<ChaveProjeto<R>>;

// One reading of a project file. Counts beyond the record's room are cut to
// it with a notice, once per key name in the reading.
class LeituraChaves {
 public:
  explicit LeituraChaves(const IniFile& ini) : ini_(ini) {}
  const IniFile& Ini() const { return ini_; }

  template <typename R>
  void Ler(const QString& secao, const TabelaChaves<R>& tabela, R& r) {
    for (const ChaveProjeto<R>& c : tabela) {
      if (c.descricao.opcoes & LidaAParte) continue;
      Ler(secao, c.descricao, c.alvo(r));
      if (c.regra) c.regra(r);
    }
  }

 private:
  void Ler(const QString& secao, const DescricaoChave& d, MembroChave alvo);
  qint32 Contagem(const QString& secao, const DescricaoChave& d);

  const IniFile& ini_;
  QSet<QString> avisados_;
};

// The project document being built. The first length that does not fit the
// file is kept as the error, and ends the save.
class GravacaoChaves {
 public:
  // `senha` is the stored form of the password; with `dadosLinhaComando` a
  // data file was given on the command line.
  GravacaoChaves(IniFile& ini, QString senha, bool dadosLinhaComando)
      : ini_(ini), senha_(std::move(senha)), dadosLinhaComando_(dadosLinhaComando) {}
  const QString& Erro() const { return erro_; }

  template <typename R>
  void Gravar(const QString& secao, const TabelaChaves<R>& tabela, const R& r) {
    for (const ChaveProjeto<R>& c : tabela) Gravar(secao, c.descricao, c.origem(r));
  }

 private:
  void Gravar(const QString& secao, const DescricaoChave& d, MembroChaveLido origem);
  void GravarTexto(const QString& secao, const DescricaoChave& d, const QString& v);
  template <typename T>
  void GravarInteiro(const QString& secao, const DescricaoChave& d, T v);
  void GravarMedida(const QString& secao, const DescricaoChave& d, double mm);

  IniFile& ini_;
  QString senha_;
  bool dadosLinhaComando_;
  QString erro_;
};
