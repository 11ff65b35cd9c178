// The tools of the "&Ferramentas" menu: swapping the sides, the
// check-digit tester and the testers of text macros and logical
// expressions.
#include <utility>

#include "designer/comum/AuxiliaresComandos.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/linguagem/CondicoesProjeto.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

namespace {

// Asks until a text that is not blank (after limpar) is typed; nothing
// after Cancel.
template <typename Limpar>
std::optional<QString> Perguntar(const QString& titulo, const QString& rotulo, Limpar limpar) {
  // Each turn asks again with an empty box; a rejected answer is not offered back.
  for (;;) {
    const std::optional<QString> r = FuncPerguntarComando(titulo, rotulo, QString());
    if (!r) return std::nullopt;
    const QString t = limpar(*r);
    if (!t.isEmpty()) return t;
  }
}

}  // namespace

// Exchanges the two side records whole, so everything stored in a side goes with it, and then
// restarts the data so that it is read against the new arrangement.
void MenuItemTrocarLadosClick() {
  if (!FuncConfirmarDica(FuncTextoCaption(QStringLiteral("&Trocar Lados do Projeto ...")))) return;
  std::swap(Projeto.Lados[1], Projeto.Lados[2]);
  ProcProjetoAlterado(true);
  ProcReiniciarDadosAtualizar();
}

// Builds one line per type, either with the digit calculated or with the verdict on the number as
// typed. The position in the list is also the type number passed to the check-digit functions, so
// the order of the list matters; entry 0 is skipped.
QString FuncTextoTesteDigitoVerificador(const QString& numero, bool calcular) {
  const QStringList tipos = FuncListaTiposDigitoVerificador();
  QString linhas;
  for (int tipo = 1; tipo < tipos.size(); ++tipo) {
    if (calcular)
      linhas += QStringLiteral("\r\r%1-%2 -> %3")
                    .arg(numero, FuncDigitoVerificador(numero, tipo, TratamentoDVResultado), tipos[tipo]);
    else
      linhas += QStringLiteral("\r\r%1 -> %2")
                    .arg(FuncValidarDigitoVerificador(numero, tipo) ? QStringLiteral("OK") : QStringLiteral("ERRO"),
                         tipos[tipo]);
  }
  return FuncMaiusculas(QStringLiteral("NÚMERO: %1%2").arg(numero, linhas));
}

// Only the digits of the answer count: "12.345-6" is tested as 123456, and an answer without
// digits is asked again. The test repeats until Cancel.
void ProcTestarDigitoVerificador(const QString& legenda, bool calcular) {
  const QString titulo = FuncTextoCaption(legenda);
  for (;;) {
    const std::optional<QString> numero = Perguntar(titulo, QStringLiteral("Digite Número"), [](const QString& t) {
      return FuncSomenteDigitos(t).trimmed();
    });
    if (!numero) return;
    ProcInformacao(FuncTextoTesteDigitoVerificador(*numero, calcular));
  }
}

void MenuItemTestarMacroTextoClick() {
  const QString titulo = FuncTextoCaption(QStringLiteral("Testar &Macro de Texto ..."));
  for (;;) {
    const std::optional<QString> texto = Perguntar(titulo, titulo, [](const QString& t) { return t; });
    if (!texto) return;
    const QString resultado = FuncExpandirConteudo(*texto);
    // Equality is the only sign that nothing was expanded, so a macro whose result equals its own
    // text gets this message as well.
    if (resultado == *texto) {
      ProcAviso(QStringLiteral("NENHUMA EDIÇÃO EXECUTADA !"));
      continue;
    }
    // The sizes count UTF-16 units, so a symbol outside the basic plane, such as an emoji, counts
    // as 2.
    ProcInformacao(QStringLiteral("\"%1\" (%2 caracteres)\r\r\"%3\" (%4 caracteres)")
                       .arg(*texto)
                       .arg(texto->size())
                       .arg(resultado)
                       .arg(resultado.size()));
  }
}

void MenuItemTestarExpressaoLogicaClick() {
  const QString titulo = FuncTextoCaption(QStringLiteral("Testar Expressão &Lógica ..."));
  for (;;) {
    const std::optional<QString> texto = Perguntar(titulo, titulo, [](const QString& t) { return t; });
    if (!texto) return;
    QString mensagem;
    bool erro = false;
    // Only the message and the error flag are used. The flag chooses between ERRO and SUCESSO,
    // which tell whether the expression could be evaluated, not whether it came out true.
    FuncAvaliarCondicoesProjeto(texto->trimmed(), mensagem, erro);
    // The texts go in through a single arg call, which replaces all places in one pass, so a "%2"
    // typed in the expression is shown as it stands.
    ProcInformacao(QStringLiteral("%1\r\rEXECUTADO COM %2\r\r%3")
                       .arg(texto->trimmed(), erro ? QStringLiteral("ERRO") : QStringLiteral("SUCESSO"), mensagem));
  }
}
