/*
 * Holds the global project record, resets it, and answers questions about its state, so that the
 * conditions behind a question stay in one place. Small tests are combined into larger ones: the
 * data source style leads to the connected and defined tests, and a side's component count to the
 * tests on the back. The reset makes the record usable by selecting side 1. Work-file names are
 * built from the data file's name and stay empty until a task has been chosen.
 */
#include "engine/projeto/Projeto.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "engine/comum/CodigosProjeto.h"
#include "engine/comum/Textos.h"
#include "engine/ambiente/Pastas.h"
#include "engine/ambiente/Tarefa.h"

TProjeto Projeto;
QString ModeloPapelLido;

void ProcZerarProjeto() {
  // Assigning a fresh record clears the run state along with the design. The lines below set what
  // may not stay zero or empty, such as LadoAtual, since sides are numbered from 1.
  Projeto = TProjeto{};
  Projeto.LadoAtual = 1;
  Projeto.EstiloProjetoMidia = 1;  // "Cartão"
  Projeto.Estilo = 1;
  Projeto.Separador = QStringLiteral(";");
  Projeto.Delimitador = QStringLiteral("\"");
  ModeloPapelLido.clear();
  Projeto.PaginaAtual = 1;
  Projeto.AvisosExibidos.clear();
}

bool FuncProjetoAberto() { return Projeto.Lados[1].ComponenteFinal > 0; }

bool FuncProjetoAbertoOuNovo() { return FuncProjetoAberto() || Projeto.FlagNovoProjeto; }

bool FuncLadoTemComponentes(int lado) { return Projeto.Lados[lado].ComponenteFinal > 0; }

bool FuncVersoTemComponentes() { return FuncLadoTemComponentes(2); }

qint32 FuncComponenteFinal(int lado) { return Projeto.Lados[lado].ComponenteFinal; }

QString FuncNomeLado(int lado) {
  switch (lado) {
    case 1: return QStringLiteral("Frente");
    case 2: return QStringLiteral("Verso");
    default: return QStringLiteral("?");
  }
}

void ProcDefinirComponenteAtual(int lado, int n) {
  TLado& l = Projeto.Lados[lado];
  // The empty side is tested first because std::clamp needs a lower bound no greater than the
  // upper one. With 12 components, 15 gives 12 and 0 gives 1; with none, the result is 0.
  l.ComponenteAtual = l.ComponenteFinal > 0 ? std::clamp(n, 1, int(l.ComponenteFinal)) : 0;
}

static QString PorMidia(const char* etiqueta, const char* cartao, const char* documento) {
  switch (Projeto.EstiloProjetoMidia) {
    case 0: return QString::fromUtf8(etiqueta);
    case 2: return QString::fromUtf8(documento);
    // A style other than 0 or 2 takes the card wording.
    default: return QString::fromUtf8(cartao);
  }
}

QString FuncTituloNovaMidia() { return PorMidia("Nova Etiqueta", "Novo Cartão", "Novo Documento"); }
QString FuncNomeForma() {
  return Projeto.EstiloProjetoForma == 1 ? QStringLiteral("Simples") : QStringLiteral("Múltiplo");
}
QString FuncNomeMidia() { return PorMidia("Etiqueta", "Cartão", "Documento"); }
QString FuncNomeMidiaPlural() { return PorMidia("Etiquetas", "Cartões", "Documentos"); }
QString FuncNomeMidiaArtigo() { return PorMidia(" da Etiqueta", " do Cartão", " do Documento"); }
QString FuncTituloPropriedadesMidia() { return QStringLiteral("Propriedades") + FuncNomeMidiaArtigo(); }

QString FuncSubstituirParametro(const QString& comando, const QString& valor) {
  QString r = comando;
  // Quotes are put around the value so that a path with spaces stays one argument: "abrir %1" with
  // "a b.txt" gives abrir "a b.txt". Each "%1" is replaced, and a command without one is returned
  // unchanged.
  return r.replace(QLatin1String("%1"), QLatin1Char('"') + valor + QLatin1Char('"'));
}

bool FuncDadosArquivoTexto() { return Projeto.EstiloProjetoDados == 1; }
bool FuncDadosBancoDados() { return Projeto.EstiloProjetoDados == 2; }
bool FuncArquivoDadosConectado() { return FuncDadosArquivoTexto() && Projeto.Conexao.Conectar; }
bool FuncBancoDadosConectado() { return FuncDadosBancoDados() && Projeto.Conexao.BancoConectar; }
// Connected is not enough here: the database and the table must both be named.
bool FuncBancoDadosDefinido() {
  return FuncBancoDadosConectado() && !FuncTextoVazio(Projeto.Conexao.BancoNome) &&
         !FuncTextoVazio(Projeto.Conexao.BancoTabela);
}
bool FuncDadosConectados() { return FuncArquivoDadosConectado() || FuncBancoDadosConectado(); }
bool FuncDadosTextoOrdemManual() { return FuncDadosArquivoTexto() && Projeto.Estilo == 0; }
bool FuncDadosTextoNomesPrimeiraLinha() { return FuncDadosArquivoTexto() && Projeto.Estilo == 1; }
bool FuncDadosTextoColunado() { return FuncDadosArquivoTexto() && Projeto.Estilo == 2; }
bool FuncCfgOdbcAtivo() { return Projeto.Conexao.CfgOdbcAtv && Projeto.Conexao.CfgOdbcDrv != 0; }
bool FuncCfgOdbcArquivoIni() {
  return QFileInfo(Projeto.Conexao.CfgOdbcArq.trimmed()).suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0;
}
bool FuncBancoDadosArquivo() { return FuncDadosBancoDados() && (FuncCfgOdbcAtivo() || Projeto.Conexao.SuporteDBF); }
bool FuncLeitorSmartCardDefinido() { return !FuncTextoVazio(Projeto.MfrCanLei); }

bool FuncExisteFuncaoReprocessar() {
  // The cap keeps a count above MaxCampos from indexing past the end of Campos.
  for (int c = 1; c <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++c)
    for (const TFuncaoEdicao& f : Projeto.Campos[c].Edicao.Funcoes)
      if (f.TipoFuncao == 56 || f.TipoFuncao == 71) return true;
  return false;
}

// Method 2 satisfies both this test and the mirrored-positions test below, method 3 only this one,
// method 0 only the other, and method 1 neither.
bool FuncVersoPaginasPares() {
  return FuncVersoTemComponentes() && (Projeto.Imprimir.ImprimirMetodo == 2 || Projeto.Imprimir.ImprimirMetodo == 3);
}
bool FuncVersoPosicoesInvertidas(const TProjeto& p) {
  return p.Lados[2].ComponenteFinal > 0 && (p.Imprimir.ImprimirMetodo == 0 || p.Imprimir.ImprimirMetodo == 2);
}
bool FuncImprimirCabecalhoPagina(int lado) {
  return Projeto.Lados[lado].CabPagImp && Projeto.EstiloProjetoForma == 0;
}

bool FuncLadoSemContorno(int lado) {
  // Leaves before component 1, the base, is read on a side that has no components.
  if (!FuncLadoTemComponentes(lado)) return false;
  const TPropriedadesComponente& base = Projeto.Lados[lado].Componentes[1];
  // Both sources of an edge line must be off: the outline style and the four frame edges. The
  // frame's diagonals are not considered.
  return base.Contorno.Estilo == 5 && !base.Moldura.Superior && !base.Moldura.Inferior && !base.Moldura.Esquerda &&
         !base.Moldura.Direita;
}

bool FuncDadosFixos() { return Projeto.EstiloProjetoDados == 0; }
int FuncQuantidadeLados() { return Projeto.EstiloProjetoLados ? 2 : 1; }

bool FuncVarPrjDigitarIndividual(const TProjeto& p) {
  for (int i = 1; i <= std::min<int>(p.VarPrjFinal, MaxVarPrj); ++i)
    if (p.VarPrj[i].DigitarIndividual > 0) return true;
  return false;
}

bool FuncPaletaPersonalizada() {
  constexpr qint32 branco = 0xFFFFFF;
  for (qint32 c : {Projeto.Cor01, Projeto.Cor02, Projeto.Cor03, Projeto.Cor04, Projeto.Cor05, Projeto.Cor06,
                Projeto.Cor07, Projeto.Cor08, Projeto.Cor09, Projeto.Cor10})
    if (c != branco) return true;
  return false;
}

// Text that is not blank comes back as given, with its outer spaces kept.
QString FuncValorOuVazio(const QString& t) { return FuncTextoVazio(t) ? QString() : t; }

bool FuncNomeArquivoValido(const QString& t) {
  if (t.trimmed().isEmpty()) return false;
  // "/" is the folder separator here, as "\\" is on Windows, so a full path
  // is valid; the other characters that no file name may hold are refused.
  for (QChar c : t)
    if (QStringLiteral("\"*<>?|").contains(c)) return false;
  return true;
}

bool FuncNomeComPasta(const QString& t) { return t.contains(u'/') || t.contains(u'\\'); }

// A folder of that name does not count, as isFile accepts files only.
bool FuncArquivoValidoExiste(const QString& t) { return FuncNomeArquivoValido(t) && QFileInfo(t).isFile(); }

QString FuncDataHoraArquivo(const QString& arquivo) {
  const QFileInfo info(arquivo);
  if (!info.exists()) return {};
  return FuncTextoDataHora(info.lastModified());
}

// Builds the path of a work file in the task's folder, or an empty text when there is no task or
// folder. A data file "/x/lista.txt" with ".vqx" gives "lista.txt.vqx" in that folder. The data
// file's own folder is dropped, so equal names from different folders share a work file.
static QString ArquivoTrabalhoDados(const char* extensao) {
  // The work files live in the task's folder; asking for them never takes a
  // slot of its own (start-up has taken one before any data is read).
  if (!FlagTarefaEscolhida) return {};
  const QString pasta = FuncPastaTarefa();
  if (pasta.isEmpty()) return {};
  return pasta + QLatin1Char('/') + QFileInfo(FuncArquivoDados()).fileName() + QLatin1String(extensao);
}

QString FuncArquivoRegistrosRejeitados() { return ArquivoTrabalhoDados(".vqj"); }
QString FuncArquivoListaChaves() { return ArquivoTrabalhoDados(".vql"); }
QString FuncArquivoListaNavegacao() { return ArquivoTrabalhoDados(".vqn"); }
QString FuncArquivoIndiceDados() { return ArquivoTrabalhoDados(".vqx"); }

QString FuncArquivoDados() {
  const QString arquivo = Projeto.Conexao.Arquivo.trimmed();
  return FuncTextoVazio(arquivo) ? QString() : arquivo;
}

QString FuncPastaArquivoDados() {
  const QString a = FuncArquivoDados();
  // A relative path is resolved against the process's current folder, so the answer can change
  // after ProcPastaProjetoAtual.
  return a.isEmpty() ? QString() : QFileInfo(a).absolutePath();
}

QString FuncPastaBancoDados() {
  const QString a = Projeto.Conexao.CfgOdbcArq.trimmed();
  return FuncTextoVazio(a) ? QString() : QFileInfo(a).absolutePath();
}

void ProcApagarTemporariosDados() {
  // Without a data file name the work names would shrink to the bare extensions, so nothing is
  // deleted in that case.
  if (FuncDadosFixos() || FuncArquivoDados().isEmpty()) return;
  for (const QString& f : {FuncArquivoRegistrosRejeitados(), FuncArquivoListaChaves(), FuncArquivoListaNavegacao(),
                           FuncArquivoIndiceDados()})
    if (!f.isEmpty()) QFile::remove(f);
}

void ProcPastaProjetoAtual() {
  const QString pasta = FuncPastaProjeto();
  // With no project folder the current folder stays as it was.
  if (!pasta.isEmpty()) QDir::setCurrent(pasta);
}
