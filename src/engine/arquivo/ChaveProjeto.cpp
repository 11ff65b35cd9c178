/*
 * Moves single values between the members of a record and the keys of an INI document, each as its
 * key's description says. Reading enters at Ler, where the member's type picks the INI call and
 * the stored text is turned back into its form in memory. Writing enters at Gravar, which hands
 * the value to the text, integer or length writer, and that one decides whether the key is written
 * at all. A length that does not fit does not stop the writing, so Erro() has to be checked once
 * the tables are done, before the document is used.
 */
#include "engine/arquivo/ChaveProjeto.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "engine/ambiente/MacrosPasta.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/projeto/Projeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "platform/IniFile.h"

namespace {

// The text a key holds for the in-memory text v.
QString TextoGravado(FormaChave forma, const QString& v) {
  switch (forma) {
    case FormaChave::Apostrofos: return FuncApostrofar(v);
    case FormaChave::Linhas:
    case FormaChave::LinhasCrLf: return FuncLinhasParaIni(v);
    case FormaChave::LinhasApostrofos: return FuncApostrofar(FuncLinhasParaIni(v));
    case FormaChave::Caminho: return FuncComprimirMacrosPasta(v, true);
    case FormaChave::Versao: return FuncVersaoArquivoProjeto();
    default: return v;
  }
}

// The in-memory text of the text t a key holds. Stored paths may come from
// Windows: their "\" become "/".
QString TextoLido(FormaChave forma, const QString& t) {
  // Linhas needs no case, since its "^" stays "^" in memory; LinhasApostrofos loses only its
  // apostrophes for the same reason. Senha and Versao come back exactly as the file holds them.
  switch (forma) {
    case FormaChave::Apostrofos:
    case FormaChave::LinhasApostrofos: return FuncDesapostrofar(t);
    case FormaChave::LinhasCrLf: return FuncIniParaLinhas(t);
    case FormaChave::Caminho: return FuncCaminhoArmazenado(t, FuncProjetoAberto());
    default: return t;
  }
}

}  // namespace

void LeituraChaves::Ler(const QString& secao, const DescricaoChave& d, MembroChave alvo) {
  const qint64 ausente = d.ausente.numero;
  std::visit(
      [&](auto* v) {
        using T = std::remove_pointer_t<decltype(v)>;
        // The member's type chooses the conversion; FormaChave::Medida itself is not tested. The
        // last branch is the one for double: 12500 reads as 12.5, and an absent value of 1000 as
        // 1.0.
        if constexpr (std::is_same_v<T, QString>) {
          *v = TextoLido(d.forma, ini_.ReadString(secao, d.nome, d.ausente.texto));
        } else if constexpr (std::is_same_v<T, bool>) {
          *v = ini_.ReadBool(secao, d.nome, ausente != 0);
        } else if constexpr (std::is_same_v<T, quint8>) {
          // A value that does not fit a byte reads as the absent value, like a number that is not one.
          const int lido = ini_.ReadInteger(secao, d.nome, int(ausente));
          *v = lido >= 0 && lido <= 255 ? quint8(lido) : quint8(ausente);
        } else if constexpr (std::is_same_v<T, qint32>) {
          *v = d.forma == FormaChave::Contagem ? Contagem(secao, d) : ini_.ReadInteger(secao, d.nome, int(ausente));
        } else if constexpr (std::is_same_v<T, qint64>) {
          *v = ini_.ReadInt64(secao, d.nome, ausente);
        } else {
          *v = ini_.ReadInteger(secao, d.nome, int(ausente)) / 1000.0;
        }
      },
      alvo);
}

// An absent or negative count gives 0. With a maximum of 200, a stored 250 gives 200 and a notice,
// so loops over the result stay within the list's room.
qint32 LeituraChaves::Contagem(const QString& secao, const DescricaoChave& d) {
  const qint32 n = ini_.ReadInteger(secao, d.nome, 0);
  if (n <= d.maximo) return std::max(n, 0);
  // The set holds the key name without its section, so the same key over its limit in a second
  // section is cut without another box.
  if (!avisados_.contains(d.nome)) {
    avisados_.insert(d.nome);
    ProcAviso(FuncMaiusculas(QStringLiteral("O arquivo do projeto informa %1 = %2, acima do limite de %3 !\r\r"
                                            "Somente os %3 primeiros foram lidos.")
                                 .arg(d.nome)
                                 .arg(n)
                                 .arg(d.maximo)));
  }
  return d.maximo;
}

void GravacaoChaves::Gravar(const QString& secao, const DescricaoChave& d, MembroChaveLido origem) {
  if (d.gravacao == GravacaoChave::Nunca) return;
  std::visit(
      [&](const auto* v) {
        using T = std::remove_cvref_t<decltype(*v)>;
        // The type branches come before the test for Contagem, so only integer members reach the
        // clamp. It works in 64 bits, and its result fits 32 because maximo is an int.
        if constexpr (std::is_same_v<T, QString>)
          GravarTexto(secao, d, d.forma == FormaChave::Senha ? senha_ : *v);
        else if constexpr (std::is_same_v<T, bool>)
          GravarInteiro(secao, d, *v && !((d.opcoes & SemDadosLinhaComando) && dadosLinhaComando_));
        else if constexpr (std::is_same_v<T, double>)
          GravarMedida(secao, d, *v);
        else if (d.forma == FormaChave::Contagem)
          GravarInteiro(secao, d, qint32(std::clamp<qint64>(*v, 0, d.maximo)));
        else
          GravarInteiro(secao, d, *v);
      },
      origem);
}

// The file form is what gets stored, though SeDiferente compares the text as it is in memory. A
// rule with no test here, such as Sempre, leaves gravar true.
void GravacaoChaves::GravarTexto(const QString& secao, const DescricaoChave& d, const QString& v) {
  const QString t = TextoGravado(d.forma, v);
  bool gravar = true;
  if (d.gravacao == GravacaoChave::SeNaoVazio) gravar = !FuncTextoVazio(t);
  if (d.gravacao == GravacaoChave::SeNaoVazioExato) gravar = !t.isEmpty();
  if (d.gravacao == GravacaoChave::SeDiferente) gravar = v != d.ausente.texto;
  if (gravar) ini_.WriteString(secao, d.nome, t);
}

// Serves bools, all integer widths and lengths already in thousandths. Values are widened to 64
// bits to be compared, a bool as 0 or 1: with an absent value of true, false is written and true
// is left out.
template <typename T>
void GravacaoChaves::GravarInteiro(const QString& secao, const DescricaoChave& d, T v) {
  bool gravar = true;
  if (d.gravacao == GravacaoChave::SeDiferente) gravar = qint64(v) != d.ausente.numero;
  if (d.gravacao == GravacaoChave::SeAcimaDeZero) gravar = v > 0;
  if (!gravar) return;
  if constexpr (std::is_same_v<T, bool>)
    ini_.WriteBool(secao, d.nome, v);
  else if constexpr (std::is_same_v<T, qint64>)
    ini_.WriteInt64(secao, d.nome, v);
  else
    ini_.WriteInteger(secao, d.nome, int(v));
}

// Lengths are compared in the thousandths that the file holds.
void GravacaoChaves::GravarMedida(const QString& secao, const DescricaoChave& d, double mm) {
  const std::optional<qint32> m = FuncMilesimosArquivo(mm);
  if (!m) {
    // Only the first failure is kept, so the message names the first key at fault in table order.
    // That key is left out and the writing goes on.
    if (erro_.isEmpty())
      erro_ = QStringLiteral(
                  "MEDIDA FORA DO LIMITE DO ARQUIVO !\r\r[%1] %2 = %3 MM\r\r"
                  "O ARQUIVO GUARDA MEDIDAS DE ATÉ ±2.147.483,647 MM. O PROJETO NÃO FOI SALVO !")
                  .arg(secao, d.nome, LocaleSistema().toString(mm, 'f', 3));
    return;
  }
  // The rounded value goes through the integer rules: 0.0004 mm becomes 0 thousandths, so
  // SeAcimaDeZero leaves it out.
  GravarInteiro(secao, d, *m);
}
