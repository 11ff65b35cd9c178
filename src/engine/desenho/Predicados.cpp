/*
 * Answers questions about the open project by scanning its global record, whose fields, sides and
 * components are counted from 1. The stripe questions build on each other: FuncTarjaValida first
 * asks FuncTarjaImprime, which finds the stripe and asks FuncComponenteOculto whether it is hidden
 * when printing. The data query's columns and the clearing of the design selection come through
 * hooks that other layers install.
 */
#include "engine/desenho/Predicados.h"

#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/CodigosProjeto.h"
#include "engine/comum/Numeros.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Gancho.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/linguagem/CondicoesProjeto.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"

namespace {

Gancho<QStringList()> ColunasConsulta{"ColunasConsultaDados"};

Gancho<void()> LimparSelecaoDesenho{"LimparSelecaoDesenho"};

bool NomeDeCampo(const QString& nome) {
  // The stored field count is capped at MaxCampos so that a larger value cannot run past the
  // array; the other scans in these functions cap their counts the same way.
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    if (FuncTextosIguais(Projeto.Campos[i].Nome, nome)) return true;
  return false;
}

// Calls fn(lado, k) for every component of the sides in use until it answers true.
bool AlgumComponente(const std::function<bool(int, const TPropriedadesComponente&)>& fn) {
  for (int lado = 1; lado <= FuncQuantidadeLados(); ++lado) {
    const TLado& l = Projeto.Lados[lado];
    for (int k = 1; k <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++k)
      if (fn(lado, l.Componentes[k])) return true;
  }
  return false;
}

bool ComponenteDoTipo(quint8 tipo) {
  return AlgumComponente([tipo](int, const TPropriedadesComponente& c) { return c.Tipo == tipo; });
}

// The stripe component (one per project): side and number, 0 and 0 when none.
std::pair<int, int> Tarja() {
  std::pair<int, int> achada{0, 0};
  // The break below leaves only the inner loop; the test on achada.first ends the outer one, so
  // the first stripe found wins.
  for (int lado = 1; lado <= FuncQuantidadeLados() && achada.first == 0; ++lado) {
    const TLado& l = Projeto.Lados[lado];
    for (int k = 1; k <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++k)
      if (l.Componentes[k].Tipo == TipoComponenteTarjaMagnetica) {
        achada = {lado, k};
        break;
      }
  }
  return achada;
}

// Checks one track without looking at its Grv flag; the caller passes only tracks that record.
bool TrilhaValida(const TTarMag& tarja, int trilha) {
  const TTarMagTrilha& t = tarja.Trilhas[trilha];
  if (FuncTextoVazio(tarja.TarMagImp)) return false;
  if (!FuncCampoExiste(t.Tpo, t.Cpo)) return false;
  // Type 0 is fixed content, so the text itself must not be blank.
  if (t.Tpo == 0 && FuncTextoVazio(t.Cnt)) return false;
  // The size matters only when a fill format is chosen: with Fmt 0 any Tam passes, otherwise it
  // must lie between 1 and the track's capacity.
  if (t.Fmt != 0 && (t.Tam < 1 || t.Tam > FuncTrilhaCapacidade(trilha))) return false;
  return true;
}

}  // namespace

int FuncQtdCamposCaptura() {
  int n = 0;
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    if (Projeto.Campos[i].Imagem.Captura) ++n;
  return n;
}

std::function<QStringList()> DefinirColunasConsultaDados(std::function<QStringList()> colunas) {
  return ColunasConsulta.Definir(std::move(colunas));
}

bool FuncCamposDadosImportaveis() {
  QStringList colunas;
  // A connected data file takes precedence: if its first line holds no names the answer is no, and
  // the database is not asked.
  if (FuncArquivoDadosConectado()) {
    if (!FuncDadosTextoNomesPrimeiraLinha()) return false;
    for (const QString& nome : Projeto.RegistroDados.NomesColunas) colunas << nome;
  } else if (FuncBancoDadosConectado()) {
    colunas = ColunasConsulta();
  } else {
    return false;
  }
  // Blank column names do not count as importable.
  return std::any_of(colunas.cbegin(), colunas.cend(),
                     [](const QString& nome) { return !FuncAparar(nome).isEmpty() && !NomeDeCampo(nome); });
}

bool FuncDigitarGravarCampos() {
  if (!FuncArquivoDadosConectado()) return false;
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    if (Projeto.Campos[i].DigGrvExe && Projeto.Campos[i].DigGrvOrd > 0) return true;
  return false;
}

bool FuncExistemCamposSmartCard() { return Projeto.MfrCpoFim > 0; }

bool FuncExisteComponenteImagem() { return ComponenteDoTipo(TipoComponenteImagem); }

bool FuncProjetoTemTarja() { return ComponenteDoTipo(TipoComponenteTarjaMagnetica); }

bool FuncComponenteOculto(int lado, int k, int modo) {
  const TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  // The output modes are compared as a range, so the numbering of the mode constants matters:
  // export and printer must remain its two ends.
  const bool saida = modo >= ModoPinturaExportar && modo <= ModoPinturaImpressora;
  bool oculto = false;
  if (c.OcultarImpressao == 1) oculto = saida;
  if (c.OcultarImpressao == 2) oculto = saida || (modo == ModoPinturaDesenho && !FlagModoEditar);
  // Conditions can only lift the hiding, not cause it, and they are evaluated only when the rule
  // already hides the component in this mode. A rule of 2 in the design mode with FlagModoEditar
  // on therefore stays visible without evaluating anything.
  if (oculto && c.OcultarCndAtv) {
    QString mensagem;
    bool erro = false;
    oculto = FuncAvaliarCondicoesProjeto(c.OcultarCndLst, mensagem, erro);
  }
  return oculto;
}

bool FuncTarjaImprime() {
  const auto [lado, k] = Tarja();
  // Tarja answers side 0 when there is no stripe, and testing that first keeps 0 from being used
  // as an index.
  return lado != 0 && !FuncComponenteOculto(lado, k, ModoPinturaImpressora);
}

bool FuncTarjaGravaTrilha() {
  return AlgumComponente([](int, const TPropriedadesComponente& c) {
    if (c.Tipo != TipoComponenteTarjaMagnetica) return false;
    for (const TTarMagTrilha& t : c.TarMag.Trilhas)
      if (t.Grv) return true;
    return false;
  });
}

bool FuncTarjaValida() {
  if (!FuncTarjaImprime()) return false;
  // FuncTarjaImprime has just confirmed that a stripe exists, so side and number are valid indexes
  // here.
  const auto [lado, k] = Tarja();
  const TTarMag& tarja = Projeto.Lados[lado].Componentes[k].TarMag;
  bool grava = false;
  for (int trilha = 1; trilha <= 3; ++trilha) {
    if (!tarja.Trilhas[trilha].Grv) continue;
    grava = true;
    if (!TrilhaValida(tarja, trilha)) return false;
  }
  // Reaching this point means no recording track failed; the result is still false when no track
  // records at all.
  return grava;
}

qint32 FuncCorPersonalizada(int n) {
  const qint32 cores[QtdCoresPersonalizadas] = {Projeto.Cor01, Projeto.Cor02, Projeto.Cor03, Projeto.Cor04,
                                                Projeto.Cor05, Projeto.Cor06, Projeto.Cor07, Projeto.Cor08,
                                                Projeto.Cor09, Projeto.Cor10};
  // Colours count from 1 and the array from 0, so n = 10 reads cores[9]; the range test comes
  // first.
  return n >= 1 && n <= QtdCoresPersonalizadas ? cores[n - 1] : 0;
}

QString FuncNomeCorPersonalizada(int n) {
  // The number is padded to two digits, so 3 gives "<Personalizada 03>". ProcNormalizarCoresPintar
  // compares colour expressions with this exact text, so a different format would stop existing
  // expressions from matching.
  return QStringLiteral("<Personalizada %1>").arg(n, 2, 10, QLatin1Char('0'));
}

QString FuncFormatarMedida(double x) {
  // QString::number writes a point whatever the locale, which is then exchanged: 2.5 becomes
  // "2.500", and "2,500" where the decimal sign is a comma.
  QString numero = QString::number(x, 'f', 3);
  return numero.replace(u'.', LocaleSistema().decimalPoint());
}

std::function<void()> DefinirLimparSelecaoDesenho(std::function<void()> limpar) {
  return LimparSelecaoDesenho.Definir(std::move(limpar));
}

void ProcLimparSelecao() {
  ProcLimparLayoutComponentes();
  LimparSelecaoDesenho();
}
