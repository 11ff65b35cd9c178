/*
 * Brings values just read from a project file up to what the current program expects, changing the
 * records in place. The reader fills a record from its key table first and then calls the matching
 * rule, because the rules correct loaded values and look back at the INI section to learn whether
 * a key was present at all. Component rules also need the earlier components of the same side
 * already loaded, and the header rule must follow the reading of the sides, which it overwrites.
 * Apart from the constant tables no state is kept here; some rules show the user a warning.
 */
#include "engine/arquivo/RegrasLegadas.h"

#include <QStringList>

#include <algorithm>
#include <optional>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/MensagensComuns.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"

namespace {

constexpr qint32 CorBranca = 0xFFFFFF;

// Older copy modes were stored by their raster-operation names; the list
// gives each name its current number.
struct NomeValor {
  const char* nome;
  quint8 valor;
};
// Number 11 has no name here: SrcCopy, which would fall between SrcAnd (10) and SrcErase (12), is
// 0 instead.
constexpr NomeValor ModosCopia[] = {
    {"Blackness", 1},  {"DstInvert", 2},   {"MergeCopy", 3}, {"MergePaint", 4}, {"NotSrcCopy", 5},
    {"NotSrcErase", 6}, {"PatCopy", 7},    {"PatInvert", 8}, {"PatPaint", 9},   {"SrcAnd", 10},
    {"SrcCopy", 0},    {"SrcErase", 12},   {"SrcInvert", 13}, {"SrcPaint", 14}, {"Whiteness", 15},
};
constexpr NomeValor PadroesCodigoBarras[] = {
    {"CODE_25_I", 0}, {"CODE_39", 1}, {"CODE_128_A", 2}, {"CODE_128_B", 3},
    {"CODE_128_C", 4}, {"EAN_8", 5},  {"EAN_13", 6},
};

// The array is taken by reference so that its length N is deduced. The result points into the
// constant table, or is null when the name is unknown, so callers must test it.
template <size_t N>
const NomeValor* Procurar(const NomeValor (&lista)[N], const QString& nome) {
  for (const NomeValor& nv : lista)
    if (nome == QLatin1String(nv.nome)) return &nv;  // the text must match exactly
  return nullptr;
}

// The value of a key as an integer, or nothing when it is not one.
std::optional<int> Numero(const IniFile& ini, const QString& secao, const QString& chave) {
  // Two reads with different defaults tell a stored 0 from a missing or non-numeric value: a
  // stored 0 gives 0 and 0, while a missing key gives 0 and 1.
  const int a = ini.ReadInteger(secao, chave, 0);
  const int b = ini.ReadInteger(secao, chave, 1);
  if (a != b) return std::nullopt;  // each read fell back to its own default
  return a;
}

// The copy mode of an "Efeitos.Modo" value: a raster-operation name, or the
// number of an older list that started one place lower and had SRCCOPY at 10.
quint8 ModoCopiaLegado(const IniFile& ini, const QString& secao, const QString& modo) {
  if (const NomeValor* nv = Procurar(ModosCopia, modo)) return nv->valor;
  const std::optional<int> m = Numero(ini, secao, QStringLiteral("Efeitos.Modo"));
  // An unknown name that is not a number also ends as 0, the same result as the old 10.
  if (!m || *m == 10) return 0;
  // For example, an old 9 becomes 10 (SrcAnd) and an old 11 becomes 12 (SrcErase). A result that
  // does not fit the byte, such as 256 from 255, becomes 0.
  const int valor = *m + 1;
  return valor >= 0 && valor <= 255 ? quint8(valor) : 0;
}

void ProcRegraDadosComponente(const IniFile& ini, const QString& secao, TPropriedadesComponente& c) {
  // A stored "TipoDados" wins, and the field text is then left exactly as read, delimiters
  // included.
  if (FuncTextoVazio(c.Campo) || ini.ValueExists(secao, QStringLiteral("TipoDados"))) return;
  // The kind is told by the first character, so it must be decided before the delimiters are
  // removed below. "[NOME]" gives 3 and then "NOME"; a plain "NOME" gives 1.
  if (c.Campo.startsWith(QLatin1Char('#')))
    c.TipoDados = 4;
  else if (c.Campo.startsWith(QLatin1Char('=')))
    c.TipoDados = 2;
  else if (c.Campo.startsWith(QLatin1Char('[')))
    c.TipoDados = 3;
  else
    c.TipoDados = 1;
  c.Campo = FuncRetirarDelimitadores(c.Campo, QStringLiteral("["), QStringLiteral("]"));
  c.Campo = FuncRetirarDelimitadores(c.Campo, QStringLiteral("="), QStringLiteral("="));
  c.Campo = FuncRetirarDelimitadores(c.Campo, QStringLiteral("#"), QStringLiteral("#"));
  // "[ NOME ]" names NOME: the name is kept without the blanks inside the
  // delimiters, as the file would read it back once written.
  c.Campo = FuncAparar(c.Campo);
}

// The font may only come from an earlier component of the same kind.
bool OrigemFonteValida(const TLado& lado, int k, const TPropriedadesComponente& c) {
  // The first earlier component with that name decides, even if a later one of the same name has
  // the right kind. Component 1 has no predecessor, so it can never take its font from another.
  for (int i = 1; i < k; ++i) {
    const TPropriedadesComponente& anterior = lado.Componentes[i];
    if (anterior.Nome == c.Fonte.Origem) return anterior.Tipo == c.Tipo;
  }
  return false;
}

}  // namespace

// An equal version is not earlier, and an empty version counts as earlier than any non-empty one.
bool FuncVersaoAnterior(const QString& versaoProjeto, const QString& versao) {
  return QString::compare(versaoProjeto, versao, Qt::CaseSensitive) < 0;
}

void ProcRegrasLegadasCampo(const IniFile& ini, const QString& secao, quint8 estilo, TPropriedadesCampo& campo) {
  ProcAjustarCampoLido(campo, estilo, ini.ValueExists(secao, QStringLiteral("Ordem")),
                       ini.ValueExists(secao, QStringLiteral("ExeFunEdc")));
  // The count comes from the file, so it is limited before it indexes the function array; the
  // stored count itself is not changed here.
  const int funcoes = std::clamp<int>(campo.Edicao.FuncaoFinal, 0, MaxFuncoesEdicao);
  for (int j = 1; j <= funcoes; ++j) {
    for (int k = 1; k <= MaxParametrosFuncao; ++k) {
      TPropriedadesParametro& p = campo.Edicao.Funcoes[j].Parametros[k];
      // The special default lets FuncIndiceParametroLido recognise a missing key, and the index
      // already loaded is passed along with it.
      const qint32 itemIndex = ini.ReadInteger(secao, FuncChaveFuncaoParametro(j, k) + QStringLiteral("ItemIndex"),
                                               IndiceParametroAusente);
      p.Index = FuncIndiceParametroLido(itemIndex, p.Index);
    }
  }
}

void ProcRegrasLegadasVarPrj(const IniFile& ini, const QString& secao, const QString& versao, TVarPrj& variavel) {
  // Stays empty when the key is missing, so the adjustment can tell that from a stored 0.
  std::optional<qint32> zeros;
  if (ini.ValueExists(secao, QStringLiteral("ZerosEsquerda")))
    zeros = ini.ReadInteger(secao, QStringLiteral("ZerosEsquerda"), 0);
  ProcAjustarVarPrjLida(variavel, zeros);
  const QString aviso = FuncAvisoVersaoVarPrj(variavel, versao);
  if (!aviso.isEmpty()) ProcAviso(aviso);
}

void ProcRegrasLegadasComponente(const IniFile& ini, const QString& secao, const QString& versao, const TLado& lado,
                                 int k, TPropriedadesComponente& c) {
  ProcRegraDadosComponente(ini, secao, c);

  // The default 9 merely has to differ from 0: only an explicit 0 clears the component name, and a
  // missing key leaves it alone. "Fonte.TamanhoEstilo" below works the same way.
  if (ini.ReadInteger(secao, QStringLiteral("RepeticaoX.Maximo"), 9) == 0) c.RepeticaoX.Componente.clear();
  if (ini.ReadInteger(secao, QStringLiteral("RepeticaoY.Maximo"), 9) == 0) c.RepeticaoY.Componente.clear();

  // Before 1.0.13 the base component had no outline and texts and barcodes
  // no fill; later files say so with keys of their own.
  const bool textoOuBarras = c.Tipo == TipoComponenteTexto || c.Tipo == TipoComponenteCodigoBarras;
  // The version picks the source: a file before 1.0.13 is judged by component type alone and its
  // key is not consulted. When the outcome is false, the outline or fill already loaded stays.
  const bool semContorno = FuncVersaoAnterior(versao, QStringLiteral("1.0.13"))
                               ? c.Tipo == TipoComponenteBase
                               : ini.ReadBool(secao, QStringLiteral("Contorno.Nao"), false);
  const bool semPreenchimento = FuncVersaoAnterior(versao, QStringLiteral("1.0.13"))
                                    ? textoOuBarras
                                    : ini.ReadBool(secao, QStringLiteral("Cor.Transparente"), false);
  if (semContorno) c.Contorno.Estilo = 5;
  if (semPreenchimento) {
    c.Cor.Estilo = 1;
    c.Cor.Cor = CorBranca;
  }

  // An origin that is missing, of another type, or not earlier in the side is dropped.
  if (!c.Fonte.Origem.isEmpty() && !OrigemFonteValida(lado, k, c)) c.Fonte.Origem.clear();
  if (ini.ReadInteger(secao, QStringLiteral("Fonte.TamanhoEstilo"), 9) == 0) c.Fonte.TamanhoComponente.clear();

  const QString modo = ini.ReadString(secao, QStringLiteral("Efeitos.Modo"), QString());
  // Without the key, the copy mode loaded through the table is kept.
  if (!modo.isEmpty()) c.Efeitos.CopyMode = ModoCopiaLegado(ini, secao, modo);
  const QString padrao = ini.ReadString(secao, QStringLiteral("CodigoBarras.Padrao"), {});
  // Only the listed names are translated; any other text, or no key, leaves the loaded standard
  // unchanged.
  if (const NomeValor* nv = Procurar(PadroesCodigoBarras, padrao)) c.CodigoBarras.Padrao = nv->valor;

  // These two old settings are not converted here; a value above 0 just asks the user to adjust
  // the named component.
  if (ini.ReadInteger(secao, QStringLiteral("CodigoBarras.Leitura"), 0) > 0)
    ProcAvisoVersao(QStringLiteral("Ajuste \"Leitura Humana\" do Componente \"%1\" !").arg(c.Nome));
  if (ini.ReadInteger(secao, QStringLiteral("CodigoBarras.Digito"), 0) > 0)
    ProcAvisoVersao(
        QStringLiteral("Ajuste \"Dígito Verificador Cálculo e Tratamento\" do Componente \"%1\" !").arg(c.Nome));

  // A track that has a field but no stored type gets type 1; a stored type is kept whatever its
  // value.
  for (int t = 1; t <= 3; ++t) {
    TTarMagTrilha& trilha = c.TarMag.Trilhas[t];
    if (!FuncTextoVazio(trilha.Cpo) && !ini.ValueExists(secao, FuncChaveTarMag(QStringLiteral("Tpo"), t)))
      trilha.Tpo = 1;
  }
}

void ProcRegrasLegadasCabecalho(const IniFile& ini, TProjeto& projeto) {
  // Without the old project-wide switch the sides keep the header settings read from their own
  // sections. With it, one text replaces those of every side.
  if (!ini.ReadBool(QStringLiteral("Geral"), QStringLiteral("Imprimir.ImprimirCabecalho"), false)) return;
  const QString texto = ini.ReadString(QStringLiteral("Geral"), QStringLiteral("Imprimir.DefinidoCabecalho"), {});
  for (TLado& lado : projeto.Lados) {
    lado.CabPagImp = true;
    lado.CabPagTxt = texto;
  }
}

void ProcRegrasLegadasMacro(TMacPrd& macro) {
  // The step count is limited to the array before use. A step with code 13 and a blank argument
  // receives "5"; an argument already given is kept.
  const int fim = std::clamp<int>(macro.Fim, 0, MaxPassosMacro);
  for (int i = 1; i <= fim; ++i)
    if (macro.Def[i] == 13 && FuncTextoVazio(macro.Arg[i])) macro.Arg[i] = QStringLiteral("5");
}
