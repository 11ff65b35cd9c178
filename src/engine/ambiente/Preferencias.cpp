/*
 * Loads and saves the global Preferencias record, the reopen list and the last project folder
 * through the settings file of the requested task. Tables pair each key's text with a pointer to a
 * member of the record, and one visitor per direction picks the ini call that suits the member's
 * type, so loading and saving walk the same rows. TarefaSolicitada names the file, so it must be
 * settled before either runs. Neither of them normalises anything: ProcNormalizarPreferencias has
 * to be applied to the record before a save if the texts are to be stored in their normal form.
 */
#include "engine/ambiente/Preferencias.h"

#include <variant>

#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/ambiente/ListaReabrir.h"
#include "engine/ambiente/MacrosPasta.h"
#include "engine/ambiente/Tarefa.h"
#include "platform/IniFile.h"

// The visitors below name this record directly, so an edited copy is saved only after it has been
// assigned back here.
TPreferencias Preferencias;

namespace {
using Membro = std::variant<bool TPreferencias::*, int TPreferencias::*, QString TPreferencias::*>;

// One row of a key table. The colour members are qint32, which is int, so they use the int
// alternative of Membro.
struct Chave {
  const char* nome;
  Membro membro;
};

// The keys of the section "FormPreferenciasAplicativo", named after their
// controls. Colours are integers, as the panels' colours were stored.
const Chave ChavesPreferencias[] = {
    {"CheckBoxExibirReferenciasOrigemXY", &TPreferencias::CheckBoxExibirReferenciasOrigemXY},
    {"PanelAreaTrabalhoCorBG", &TPreferencias::PanelAreaTrabalhoCorBG},
    {"CheckBoxExibirReguaSup", &TPreferencias::CheckBoxExibirReguaSup},
    {"CheckBoxExibirReguaInf", &TPreferencias::CheckBoxExibirReguaInf},
    {"CheckBoxExibirReguaEsq", &TPreferencias::CheckBoxExibirReguaEsq},
    {"CheckBoxExibirReguaDir", &TPreferencias::CheckBoxExibirReguaDir},
    {"PanelReguasDesenhoCorBG", &TPreferencias::PanelReguasDesenhoCorBG},
    {"PanelReguasDesenhoCorFG", &TPreferencias::PanelReguasDesenhoCorFG},
    {"CheckBoxExibirPosicaoVisualizarModelo", &TPreferencias::CheckBoxExibirPosicaoVisualizarModelo},
    {"CheckBoxExibirContornoPerfil", &TPreferencias::CheckBoxExibirContornoPerfil},
    {"EditCabecalhoPadraoDefine", &TPreferencias::EditCabecalhoPadraoDefine},
    {"RadioGroupAplEstiloProjetoMidia", &TPreferencias::RadioGroupAplEstiloProjetoMidia},
    {"RadioGroupAplEstiloProjetoForma", &TPreferencias::RadioGroupAplEstiloProjetoForma},
    {"RadioGroupAplEstiloProjetoDados", &TPreferencias::RadioGroupAplEstiloProjetoDados},
    {"RadioGroupAplEstiloProjetoLados", &TPreferencias::RadioGroupAplEstiloProjetoLados},
    {"ComboBoxAplEstiloProjetoEtiMul", &TPreferencias::ComboBoxAplEstiloProjetoEtiMul},
    {"ComboBoxAplEstiloProjetoEtiSim", &TPreferencias::ComboBoxAplEstiloProjetoEtiSim},
    {"ComboBoxAplEstiloProjetoCarMul", &TPreferencias::ComboBoxAplEstiloProjetoCarMul},
    {"ComboBoxAplEstiloProjetoCarSim", &TPreferencias::ComboBoxAplEstiloProjetoCarSim},
    {"ComboBoxAplEstiloProjetoDocMul", &TPreferencias::ComboBoxAplEstiloProjetoDocMul},
    {"ComboBoxAplEstiloProjetoDocSim", &TPreferencias::ComboBoxAplEstiloProjetoDocSim},
    {"ComboBoxCmdAbrImgMetodo", &TPreferencias::ComboBoxCmdAbrImgMetodo},
    {"EditCmdAbrImgComando", &TPreferencias::EditCmdAbrImgComando},
    {"EditCmdAbrImgParametros", &TPreferencias::EditCmdAbrImgParametros},
    {"ComboBoxCmdEdtDadMetodo", &TPreferencias::ComboBoxCmdEdtDadMetodo},
    {"EditCmdEdtDadComando", &TPreferencias::EditCmdEdtDadComando},
    {"EditCmdEdtDadParametros", &TPreferencias::EditCmdEdtDadParametros},
    {"EditNovaImgOld", &TPreferencias::EditNovaImgOld},
    {"EditNovaImgNew", &TPreferencias::EditNovaImgNew},
};
// These go to a section without a mode prefix, so every run mode shares them.
const Chave ChavesGeral[] = {
    {"FlagTopicosAjuda", &TPreferencias::FlagTopicosAjuda},
    {"DirectXIndex", &TPreferencias::DirectXIndex},
};
// Stored under SecaoModo, so each run mode keeps its own value.
const Chave ChavesPrincipal[] = {
    {"CheckBoxExbMldCom", &TPreferencias::CheckBoxExbMldCom},
};

// Loads one key; std::visit picks the overload from the member type held in the row. The member's
// present value is passed as the default, so loading again does not bring back the initial values
// for keys that are absent.
struct Leitor {
  const IniFile& ini;
  const QString& secao;
  const QString chave;
  void operator()(bool TPreferencias::*m) const { Preferencias.*m = ini.ReadBool(secao, chave, Preferencias.*m); }
  void operator()(int TPreferencias::*m) const { Preferencias.*m = ini.ReadInteger(secao, chave, Preferencias.*m); }
  void operator()(QString TPreferencias::*m) const { Preferencias.*m = ini.ReadString(secao, chave, Preferencias.*m); }
};

// The counterpart of Leitor: the same three types must be covered here, or std::visit does not
// compile.
struct Escritor {
  IniFile& ini;
  const QString& secao;
  const QString chave;
  void operator()(bool TPreferencias::*m) const { ini.WriteBool(secao, chave, Preferencias.*m); }
  void operator()(int TPreferencias::*m) const { ini.WriteInteger(secao, chave, Preferencias.*m); }
  void operator()(QString TPreferencias::*m) const { ini.WriteString(secao, chave, Preferencias.*m); }
};

// N is deduced from the table, so a new row is picked up with no count to maintain.
template <std::size_t N>
void Ler(const IniFile& ini, const QString& secao, const Chave (&chaves)[N]) {
  for (const Chave& c : chaves) std::visit(Leitor{ini, secao, QString::fromLatin1(c.nome)}, c.membro);
}

template <std::size_t N>
void Gravar(IniFile& ini, const QString& secao, const Chave (&chaves)[N]) {
  for (const Chave& c : chaves) std::visit(Escritor{ini, secao, QString::fromLatin1(c.nome)}, c.membro);
}

// A mode text X and the window "FormPrincipal" give the section "X:FormPrincipal".
QString SecaoModo(const char* janela) { return ModoLinhaComando + QLatin1Char(':') + QLatin1String(janela); }

// Keys count from 1 and the array from 0: n = 1 gives "MenuItemReabrirProjeto1", kept at index 0.
QString ChaveReabrir(int n) { return QStringLiteral("MenuItemReabrirProjeto%1").arg(n); }

QString SecaoInformacoes() { return SecaoModo("FormInformacoesSistema"); }
}  // namespace

// The result points into p itself: writing through it changes that record, and it is valid only as
// long as p is.
QString* FuncModeloSugerido(TPreferencias& p, int midia, int forma) {
  QString* modelos[3][2] = {{&p.ComboBoxAplEstiloProjetoEtiMul, &p.ComboBoxAplEstiloProjetoEtiSim},
                            {&p.ComboBoxAplEstiloProjetoCarMul, &p.ComboBoxAplEstiloProjetoCarSim},
                            {&p.ComboBoxAplEstiloProjetoDocMul, &p.ComboBoxAplEstiloProjetoDocSim}};
  // Must come before the indexing, as the table has just 3 by 2 entries. The pair 1, 0 gives
  // ComboBoxAplEstiloProjetoCarMul, while 3, 0 gives null.
  if (midia < 0 || midia > 2 || forma < 0 || forma > 1) return nullptr;
  return modelos[midia][forma];
}

// The default for the project folder is passed in its macro form because whatever comes back,
// stored or default, goes through FuncCaminhoArmazenado.
void ProcLerPreferencias() {
  // The requested number picks the file, not the slot obtained: runs started without a number have
  // 0 here and share one file, whichever slot they took.
  const IniFile ini(FuncArquivoIniTarefa(TarefaSolicitada));
  Ler(ini, QString::fromLatin1(SecaoPreferencias), ChavesPreferencias);
  Ler(ini, QStringLiteral("Geral"), ChavesGeral);
  const QString principal = SecaoModo("FormPrincipal");
  Ler(ini, principal, ChavesPrincipal);
  for (int n = 1; n <= QtdReabrir; ++n)
    MenuItemReabrirProjeto[n - 1] = ini.ReadString(principal, ChaveReabrir(n), MenuItemReabrirProjeto[n - 1]);
  // The last project's folder travels with its folder macros. Its file is
  // written for the system-information window but never read back into the
  // open project's path: the preferences are read again at every apply and
  // Cancel, and a closed project must stay closed.
  InformacoesSistema.EditDirProjeto =
      FuncCaminhoArmazenado(ini.ReadString(SecaoInformacoes(), QStringLiteral("EditDirProjeto"),
                                           FuncComprimirMacrosPasta(InformacoesSistema.EditDirProjeto, false)),
                            false);
}

void ProcGravarPreferencias() {
  IniFile ini(FuncArquivoIniTarefa(TarefaSolicitada));
  Gravar(ini, QString::fromLatin1(SecaoPreferencias), ChavesPreferencias);
  Gravar(ini, QStringLiteral("Geral"), ChavesGeral);
  const QString principal = SecaoModo("FormPrincipal");
  Gravar(ini, principal, ChavesPrincipal);
  for (int n = 1; n <= QtdReabrir; ++n) ini.WriteString(principal, ChaveReabrir(n), MenuItemReabrirProjeto[n - 1]);
  const QString secao = SecaoInformacoes();
  ini.WriteString(secao, QStringLiteral("EditDirProjeto"), FuncComprimirMacrosPasta(InformacoesSistema.EditDirProjeto, false));
  ini.WriteString(secao, QStringLiteral("EditArqProjeto"), FuncComprimirMacrosPasta(InformacoesSistema.EditArqProjeto, false));
  // Comes after all the writes, so that one update covers every section.
  ini.UpdateFile();
}

QString FuncNormalizarTermos(const QString& termos) {
  QString r = termos;
  // One pass is not enough for several blanks: "a,  b" with two blanks becomes "a, b" and only
  // then "a,b". Each replacement shortens the text, so the loop ends. Blanks inside a term stay.
  while (r.contains(QLatin1String(", ")) || r.contains(QLatin1String(" ,")))
    r.replace(QLatin1String(", "), QLatin1String(",")).replace(QLatin1String(" ,"), QLatin1String(","));
  // Blanks at the two ends touch no comma and are removed here; a list of blanks alone becomes
  // empty.
  return r.trimmed();
}

// Changes both texts in place, each judged on its own: a default command can keep the user's
// parameters.
static void NormalizarComando(QString& comando, QString& parametros, const char* padrao) {
  // Trimmed before the test, so a command made of blanks also gets the default.
  comando = comando.trimmed();
  if (comando.isEmpty()) comando = QString::fromUtf8(padrao);
  // The parameters are replaced whole, not extended: "/p" becomes "%1" and "/p %1" stays.
  if (!parametros.contains(QLatin1String("%1"))) parametros = QString::fromUtf8(ParametrosComandoPadrao);
}

// Works on the record it is given, not on the global one. Applying it a second time changes
// nothing.
void ProcNormalizarPreferencias(TPreferencias& p) {
  // Trimming serves the test only: a header with text keeps its outer blanks.
  if (p.EditCabecalhoPadraoDefine.trimmed().isEmpty()) p.EditCabecalhoPadraoDefine = QString::fromUtf8(CabecalhoPadrao);
  p.EditNovaImgOld = FuncNormalizarTermos(p.EditNovaImgOld);
  p.EditNovaImgNew = FuncNormalizarTermos(p.EditNovaImgNew);
  NormalizarComando(p.EditCmdAbrImgComando, p.EditCmdAbrImgParametros, ComandoImagemPadrao);
  NormalizarComando(p.EditCmdEdtDadComando, p.EditCmdEdtDadParametros, ComandoDadosPadrao);
}
