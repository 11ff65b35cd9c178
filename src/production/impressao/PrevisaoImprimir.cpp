/*
 * Works out how many documents and pages a print of the selection takes, and holds the copy and
 * break tests this count shares with the print run. Walking the selected entries gives two sums,
 * copies and breaks, which the forecast keeps; sheet filling, the doubling for the back and the
 * pages are worked out from them at each call, with the settings of that moment. The tests read
 * the current record, so its entry must be made current before them. The free functions reach the
 * forecast through one shared pointer.
 */
#include "production/impressao/PrevisaoImprimir.h"

#include <algorithm>
#include <limits>

#include "engine/projeto/Projeto.h"
#include "production/dados/EdicaoCampo.h"
#include "production/dados/ListasRegistros.h"
#include "production/impressao/JanelasImpressao.h"
#include "production/impressao/SelecaoImprimir.h"
#include "production/dados/RenovacaoRegistro.h"

namespace {

int PosicoesFolha() { return std::max(Projeto.Lados[1].QtdEtiquetas, 0); }

bool NomeiaCampo(const QString& nome) { return FuncIndiceCampo(nome) > 0; }

// The current record's edited values of the named fields, a blank one as
// "<Não>", joined.
QString ChaveCampos(const QStringList& campos) {
  // A name that is no field drops out of the key, while a blank value still fills its place. A
  // record with blank break fields thus has a key of its own, different from the empty one a count
  // starts with.
  QStringList valores;
  for (const QString& campo : campos) {
    if (!NomeiaCampo(campo)) continue;
    const QString valor = FuncValorCampoEditado(campo);
    valores.append(valor.trimmed().isEmpty() ? QStringLiteral("<Não>") : valor);
  }
  return valores.join(u'|');
}

// The key changed (trimmed, any case); the new one is kept in every case.
bool ChaveMudou(const QString& chave, QString& ultimaChave) {
  const bool mudou = chave.trimmed().compare(ultimaChave.trimmed(), Qt::CaseInsensitive) != 0;
  ultimaChave = chave;
  return mudou;
}

// The run in progress's forecast, not owned.
TPrevisaoImprimir* PrevisaoEmCurso = nullptr;

TPrevisaoImprimir& PrevisaoAtual() { return PrevisaoEmCurso ? *PrevisaoEmCurso : SelecaoImprimir.Previsao; }

qint64 SomarDocumentos() {
  const TEntradasNavegacao& selecionados = SelecaoImprimir.Selecionados.Entradas;
  if (FuncCampoQuantidadeAtivo()) {
    qint64 soma = 0;
    for (int i = 0; i < selecionados.size(); ++i) {
      ProcStatusImprimir(QStringLiteral("Somando Vezes (%1) ... %2").arg(Projeto.Conexao.CampoPerfil).arg(i + 1));
      soma += FuncQuantidadeRegistro(selecionados.at(i));
    }
    return soma;
  }
  const qint64 vezes = std::max(Projeto.Imprimir.VezesPerfil, 0);
  // Fixed data has no records to multiply by, so the copies setting alone is the sum.
  return FuncDadosFixos() ? vezes : selecionados.size() * vezes;
}

// Goes by record, not by copy, since copies of one record share its key and cannot break between
// them. Keys A, A, B give one break, at B, or two with SalQbrImpPri on, as the first A differs
// from the empty starting key.
qint64 SomarQuebras() {
  if (ListaNavegacao.Entradas.isEmpty() || !NomeiaCampo(Projeto.Imprimir.PrefPosQuebra1)) return 0;
  const bool quantidade = FuncCampoQuantidadeAtivo();
  const TEntradasNavegacao& selecionados = SelecaoImprimir.Selecionados.Entradas;
  QString ultimaChave;
  int documento = 0;
  qint64 quebras = 0;
  for (int i = 0; i < selecionados.size(); ++i) {
    ProcStatusImprimir(QStringLiteral("Somando Saltos %1 ... %2").arg(FuncNomeMidiaPlural()).arg(i + 1));
    // One renewal per record, as the print passes do: the quantity and the
    // break key are both read from it.
    ProcRenovarRegistroDados(selecionados.at(i), false);
    // A record without copies prints nothing, so it neither counts as a document nor replaces the
    // last key.
    if (quantidade && FuncQuantidadeRegistroAtual() <= 0) continue;
    if (FuncQuebraDocumentoAtual(++documento, ultimaChave)) ++quebras;
  }
  return quebras;
}

// The sums run in 64 bits and are capped here, so a huge one gives the largest int instead of
// wrapping.
int Limitado(qint64 n) { return int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max())); }

}  // namespace

bool FuncCampoQuantidadeAtivo() { return FuncDadosConectados() && NomeiaCampo(Projeto.Conexao.CampoPerfil); }

int FuncQuantidadeRegistro(const QString& entrada) {
  ProcRenovarRegistroDados(entrada, false);
  return FuncQuantidadeRegistroAtual();
}

int FuncQuantidadeRegistroAtual() {
  bool ok = false;
  int vezes = FuncValorCampoEditado(Projeto.Conexao.CampoPerfil).trimmed().toInt(&ok);
  vezes = ok ? std::max(vezes, 0) : 0;
  const int posicoes = PosicoesFolha();
  // With 4 positions, 7 copies leave 3 over and become 8; 0 stays 0, so a record without copies is
  // still left out.
  if (Projeto.CopDrvPrn && posicoes > 0 && vezes % posicoes != 0) vezes += posicoes - vezes % posicoes;
  return vezes;
}

bool FuncQuebraDocumentoAtual(int documento, QString& ultimaChave) {
  const TImprimir& imp = Projeto.Imprimir;
  const QString chave = ChaveCampos({imp.PrefPosQuebra1, imp.PrefPosQuebra2, imp.PrefPosQuebra3});
  // Done ahead of the other conditions, whose short circuit would otherwise skip storing the key
  // and leave the next document compared with an older one.
  const bool mudou = ChaveMudou(chave, ultimaChave);
  return NomeiaCampo(imp.PrefPosQuebra1) && mudou && (documento > 1 || (documento == 1 && Projeto.SalQbrImpPri));
}

bool FuncSaltoPaginaAtual(int documento, QString& ultimaChave) {
  const QString chave = ChaveCampos({Projeto.SaltoPagCpo1, Projeto.SaltoPagCpo2, Projeto.SaltoPagCpo3});
  const bool mudou = ChaveMudou(chave, ultimaChave);
  return NomeiaCampo(Projeto.SaltoPagCpo1) && mudou && documento > 1;
}

const TPrevisaoImprimir::TSomas& TPrevisaoImprimir::Somas() {
  const int selecionados = SelecaoImprimir.Selecionados.Quantidade();
  // The count is the sole sign of a changed selection: entries exchanged for as many others need
  // Limpar. Reading the entries for a sum also changes the current record.
  if (!somas_.Validas || somas_.Selecionados != selecionados) {
    somas_.Documentos = SomarDocumentos();
    somas_.Quebras = SomarQuebras();
    somas_.Selecionados = selecionados;
    somas_.Validas = true;
    ProcStatusImprimir(QString());
  }
  return somas_;
}

int TPrevisaoImprimir::Documentos(bool duasFaces) {
  const TSomas& somas = Somas();
  qint64 documentos = somas.Documentos;
  const int posicoes = PosicoesFolha();
  if (documentos > 0 && posicoes > 0) {
    // The last sheet is filled out, from the start position on.
    const qint64 resto = (documentos + std::max(Projeto.MPosAtual, 1) - 1) % posicoes;
    // With 4 positions, start 3 and 5 documents, (5 + 3 - 1) % 4 leaves 3, so 1 is added: 2
    // documents on the first sheet and 4 on the second.
    if (resto > 0) documentos += posicoes - resto;
  }
  const bool versoMesmaPassagem = FuncVersoTemComponentes() && Projeto.Imprimir.ImprimirMetodo != 0;
  if (duasFaces && versoMesmaPassagem) documentos *= 2;
  // Breaks come after the filling and the doubling, so they are not rounded up to a sheet; they
  // count twice only when both faces are asked for and the back goes on even pages.
  documentos += somas.Quebras * (duasFaces && FuncVersoPaginasPares() ? 2 : 1);
  return Limitado(documentos);
}

int TPrevisaoImprimir::Paginas() {
  const int posicoes = PosicoesFolha();
  if (posicoes <= 0) return 0;
  // With the back on even pages one face is counted here and the pages are doubled at the end;
  // counting both faces as well would double twice.
  const qint64 documentos = Documentos(!FuncVersoPaginasPares());
  if (documentos <= 0) return 0;
  qint64 paginas = (documentos + posicoes - 1) / posicoes;
  // The positions skipped before the start may not fit in the space left. With 4 positions and
  // start 3, 6 documents leave 2 free on 2 pages, which is enough; 7 leave 1, so a third page is
  // needed.
  if (posicoes * paginas - documentos < std::max(Projeto.MPosAtual, 1) - 1) ++paginas;
  if (FuncVersoPaginasPares()) paginas *= 2;
  return Limitado(paginas);
}

// The pointer is used by later calls, so it must be set back to null before the forecast it points
// to is destroyed.
void DefinirPrevisaoEmCurso(TPrevisaoImprimir* previsao) { PrevisaoEmCurso = previsao; }

int FuncPrevisaoDocumentos(bool duasFaces) { return PrevisaoAtual().Documentos(duasFaces); }

int FuncPrevisaoPaginas() { return PrevisaoAtual().Paginas(); }

// Clears just the forecast in use: during a run the print selection's own sums stay as they were.
void ProcLimparPrevisoes() { PrevisaoAtual().Limpar(); }

bool FuncVersoLadoOposto() { return FuncVersoTemComponentes() && Projeto.Imprimir.ImprimirMetodo == 0; }

bool FuncVersoReverso(int lado) {
  constexpr int FormaSimples = 1;
  return lado == 2 && FuncVersoLadoOposto() && Projeto.EstiloProjetoForma == FormaSimples &&
         Projeto.Imprimir.ImpVerUlt;
}
