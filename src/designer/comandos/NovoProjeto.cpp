// The guided creation of a new project: folder, project properties, folder
// paths, paper, data source, the base component and Save As. Cancel at any
// step closes the new project, so nothing half-made stays loaded.
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/projeto/FormCaminhosPastas.h"
#include "designer/comandos/JanelasComandos.h"
#include "designer/preferencias/FormPreferenciasAplicativo.h"
#include "designer/preferencias/ModelosProjeto.h"
#include "designer/comandos/Comandos.h"
#include "engine/ambiente/DialogoArquivo.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/ambiente/Preferencias.h"
#include "engine/comum/FlagErguida.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/AjudasGeometria.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/AberturaProjeto.h"
#include "engine/sessao/ProtocoloDialogo.h"

bool FlagNovoProjetoPrimeiroPasso = false;

namespace {

constexpr qint32 Branco = 0xFFFFFF;
constexpr qint32 Amarelo = 65535;

void Fechar() {
  ProcLimparProjeto();
  ProcAtualizarJanelas(true);
  ProcLimparProjetoAlterado();
}

void ValoresNovoProjeto() {
  TProjeto& p = Projeto;
  p.EstiloProjetoMidia = quint8(Preferencias.RadioGroupAplEstiloProjetoMidia);
  p.EstiloProjetoForma = quint8(Preferencias.RadioGroupAplEstiloProjetoForma);
  p.EstiloProjetoLados = quint8(Preferencias.RadioGroupAplEstiloProjetoLados);
  p.EstiloProjetoDados = quint8(Preferencias.RadioGroupAplEstiloProjetoDados);
  p.Imprimir.ExibirCfgImpAposImp = true;
  p.Papel.MargensPapelCalcular = true;
  p.Conexao.BancoLogin = true;
  p.MfrExbCtl = true;
  p.MfrExbSts = true;
  p.AssBoxFunCor = Amarelo;
  p.AssTxtFonNom = QStringLiteral("Arial");
  p.AssTxtFonTam = 10;
  p.AssRotFonNom = QStringLiteral("Arial");
  p.AssRotFonTam = 8;
  p.Papel.MrcCrtVerEst = 5;
  p.Papel.MrcCrtHorEst = 5;
  p.SalQbrCorFun = Branco;
  for (qint32* cor : {&p.Cor01, &p.Cor02, &p.Cor03, &p.Cor04, &p.Cor05, &p.Cor06, &p.Cor07, &p.Cor08, &p.Cor09,
                      &p.Cor10})
    *cor = Branco;
  for (int lado = 1; lado <= MaxLados; ++lado) {
    TLado& l = p.Lados[lado];
    l.CabPagX = 5;
    l.CabPagY = 5;
    l.CabPagFonNom = QStringLiteral("Arial");
    l.CabPagFonTam = 10;
  }
}

// The paper model the preferences suggest for the project's medium and form.
QString ModeloSugerido() {
  const QString* m = FuncModeloSugerido(Preferencias, Projeto.EstiloProjetoMidia, Projeto.EstiloProjetoForma);
  return m ? *m : QString::fromUtf8(ModeloNenhum);
}

bool PastaNovoProjeto() {
  QString pasta = InformacoesSistema.EditDirProjeto;
  {
    FlagErguida primeiro(FlagNovoProjetoPrimeiroPasso);
    if (!FuncInformarPasta(QStringLiteral("Pasta Novo Projeto"), pasta)) return false;
  }
  InformacoesSistema.EditDirProjeto = pasta;
  Projeto.Conexao.ImagensDadosPasta.clear();
  Projeto.PastaImagensUsuario.clear();
  if (FormCaminhosPastas) FormCaminhosPastas->Atualizar();
  ProcGravarPreferencias();
  return true;
}

void PapelDoModelo() {
  Projeto.Papel.TamanhoPapel = {};
  Projeto.Papel.TamanhoPerfil = {};
  Projeto.Papel.Papel = ModeloSugerido();
  if (Projeto.EstiloProjetoMidia == 1 && Projeto.EstiloProjetoForma == 1)
    for (int lado = 1; lado <= MaxLados; ++lado) Projeto.Lados[lado].Orientacao = 1;
}

bool PaginasPapel(const TJanelasComandos& j) {
  for (int pagina = 0; pagina < 2; ++pagina) {
    do {
      if (!j.PropriedadesPapel(pagina)) return false;
    } while (!FuncValidarPapel(true));
    ProcGuardarEstiloSugerido();
  }
  return true;
}

// The data dialog's pages for the source, ending as soon as the project has
// fixed data (a page may have switched it to none).
bool PassosDados(const TJanelasComandos& j) {
  const QString automatica = QString::fromUtf8(PaginaDadosAutomatica);
  const QString odbc = QString::fromUtf8(SubpaginaDadosOdbc);
  if (FuncDadosFixos()) return true;
  if (j.PaginaDadosExibida(odbc) && !j.PropriedadesDados(automatica, odbc)) return false;
  for (const char* pagina : {PaginaDadosTexto, PaginaDadosBanco, PaginaDadosConsulta}) {
    if (FuncDadosFixos()) return true;
    const QString p = QString::fromUtf8(pagina);
    if (j.PaginaDadosExibida(p) && !j.PropriedadesDados(p, QString())) return false;
  }
  if (FuncDadosFixos()) return true;
  // The fields and the navigation page follow the import, and follow as
  // well when the operator ran the import from a data page already: without
  // them no record would have its navigation field.
  const bool importar = j.ImportarCamposHabilitado();
  if (!importar && Projeto.CampoFinal <= 0) return true;
  if (importar) j.ImportarCampos();
  if (!j.PropriedadesCampos()) return false;
  return j.PropriedadesDados(QString::fromUtf8(PaginaDadosNavegacao), QString());
}

bool Passos() {
  const TJanelasComandos& j = JanelasComandos();
  if (!PastaNovoProjeto()) return false;
  if (!j.PropriedadesProjeto()) return false;
  ProcGuardarEstiloSugerido();
  if (!j.CaminhosPastas()) return false;
  PapelDoModelo();
  if (!PaginasPapel(j)) return false;
  if (!PassosDados(j)) return false;
  ProcCriarComponente(1, TipoComponenteBase);
  ProcGuardarEstiloSugerido();
  return true;
}

}  // namespace

void ProcGuardarEstiloSugerido() {
  Preferencias.RadioGroupAplEstiloProjetoMidia = Projeto.EstiloProjetoMidia;
  Preferencias.RadioGroupAplEstiloProjetoForma = Projeto.EstiloProjetoForma;
  Preferencias.RadioGroupAplEstiloProjetoLados = Projeto.EstiloProjetoLados;
  Preferencias.RadioGroupAplEstiloProjetoDados = Projeto.EstiloProjetoDados;
  {
    TravaAplicar trava;
    // The combo of that medium and form lists the models; a paper that is
    // not one of them leaves it on "<Não>".
    QString* modelo = FuncModeloSugerido(Preferencias, Projeto.EstiloProjetoMidia, Projeto.EstiloProjetoForma);
    if (modelo) {
      const QStringList modelos = FuncModelosProjeto(Projeto.EstiloProjetoMidia, Projeto.EstiloProjetoForma);
      const int i = FuncIndiceTexto(Projeto.Papel.Papel, modelos);
      *modelo = i >= 0 ? modelos[i] : QString::fromUtf8(ModeloNenhum);
    }
    // The preferences window's controls are what its every apply (the
    // program's end too) reads back: they show the suggestion now.
    if (FormPreferenciasAplicativo) FormPreferenciasAplicativo->ProcPreencherControles();
  }
  ProcGravarPreferencias();
}

void ActionNovoProjetoExecute() {
  if (!FuncFecharProjeto()) return;
  Fechar();
  ValoresNovoProjeto();
  Projeto.FlagNovoProjeto = true;
  ProcAtualizarJanelas(true);
  if (!Passos()) {
    Fechar();
    return;
  }
  if (!Projeto.FlagNovoProjeto) {
    Fechar();
    return;
  }
  Projeto.FlagNovoProjeto = false;
  // The windows take the front as after an opening: its tabs, its component
  // list and its card, ready for the canvas and the keys.
  ProcSelecionarLadoJanelas(1);
  ProcProjetoAlterado(true);
  ProcAtualizarJanelas(true);
  FuncSalvarComoProjeto();
  JanelasComandos().AssistenteComponentes();
}
