// The main window's commands over the current component: renaming, the
// locks, the two pending picks, and the copy and the opening of its picture.
#include <QFileInfo>

#include "designer/comum/AuxiliaresComandos.h"
#include "designer/comandos/ComandosPrincipal.h"
#include "designer/comum/JanelaPrincipal.h"
#include "engine/ambiente/AbrirArquivoComando.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/EstadoExecucao.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/BitmapDesenho.h"
#include "engine/imagens/NomesImagem.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/ProtocoloDialogo.h"
#include "engine/componentes/ReferenciasComponente.h"
#include "engine/sessao/SituacaoProjeto.h"

namespace {

TPropriedadesComponente* Atual() {
  const int n = FuncComponenteAtual();
  return n > 0 ? &Projeto.Lados[FuncLadoAtual()].Componentes[n] : nullptr;
}

QString SemEspacos(const QString& t) {
  QString r = FuncMaiusculas(t);
  r.remove(QLatin1Char(' '));
  return r;
}

// Another component of the side already bears the name (a change of case
// of the component's own name is no clash).
bool NomeExiste(int lado, int atual, const QString& nome) {
  const TLado& l = Projeto.Lados[lado];
  for (int k = 1; k <= l.ComponenteFinal; ++k)
    if (k != atual && SemEspacos(l.Componentes[k].Nome) == SemEspacos(nome)) return true;
  return false;
}

bool NomeInterno(const QString& nome) {
  for (const char* n : {"Cartão", "Etiqueta", "Documento"})
    if (FuncTextosIguais(nome, QString::fromUtf8(n))) return true;
  return false;
}

// "Destravar X/Y" and "Destravar Largura/Altura".
void Destravar(const char* acao, void (*liberar)(TPropriedadesComponente&)) {
  if (FuncAplicarNao(true)) return;
  TPropriedadesComponente* c = Atual();
  if (!c || !FuncConfirmarDica(FuncDicaAcao(QLatin1String(acao)))) return;
  liberar(*c);
  ProcAtualizarJanelas(true);
  ProcProjetoAlterado(true);
}

void Pendente(QString& pendente) {
  if (FuncAplicarNao(true)) return;
  if (!pendente.isEmpty()) {
    pendente.clear();
  } else if (const TPropriedadesComponente* c = Atual()) {
    pendente = c->Nome;
  }
  ProcAtualizarJanelas(true);
}

}  // namespace

void ActionRenomearComponenteExecute() {
  if (FuncAplicarNao(true)) return;
  const int lado = FuncLadoAtual(), n = FuncComponenteAtual();
  TPropriedadesComponente* c = Atual();
  if (!c) return;
  QString nome = c->Nome;
  for (;;) {
    const std::optional<QString> resposta = FuncPerguntarComando(
        QStringLiteral("Renomear Componente"), QStringLiteral("Nome do Componente (%1)").arg(FuncNomeLado(lado)), nome);
    if (!resposta) return;
    nome = FuncCompactarEspacos(*resposta);
    if (nome.isEmpty()) continue;
    if (nome == c->Nome) return;
    if (NomeExiste(lado, n, nome)) {
      ProcErro(QStringLiteral("COMPONENTE JÁ EXISTE ! (%1)").arg(nome));
      continue;
    }
    if (NomeInterno(nome)) {
      ProcErro(QStringLiteral("NOME PARA USO INTERNO DO PROGRAMA !"));
      continue;
    }
    break;
  }
  if (c->Imagem.Ajustar)
    ProcAviso(QStringLiteral("ATENÇÃO !\r\rA opção \"%1\" cria um vínculo com \"NOME DO PROJETO\" e \"NOME DO "
                             "COMPONENTE\", portanto se o nome de um deles for alterado, todos os ajustes das "
                             "imagens serão perdidos !")
                  .arg(FuncMaiusculas(FuncTextoCaption(QStringLiteral("Ativar no menu \"Dados / Ajustar Imagens\"")))));
  const QString antigo = c->Nome;
  c->Nome = nome;
  ProcRenomearReferenciasLado(lado, antigo, nome);
  ProcProjetoAlterado(true);
  ProcAtualizarJanelas(true);
}

void ActionTravarTodosComponentesExecute() {
  if (FuncAplicarNao(true)) return;
  if (JanelaPrincipal) JanelaPrincipal->ProcAtualizarEstado();
  if (FuncConfirmarDica(FuncDicaAcao(QStringLiteral("ActionTravarTodosComponentes")))) {
    Projeto.TravarComponentes.Todos = !Projeto.TravarComponentes.Todos;
    ProcProjetoAlterado(true);
  }
  ProcAtualizarJanelas(true);
  if (Projeto.TravarComponentes.Todos)
    ProcAviso(QStringLiteral("MOVIMENTAÇÃO DE COMPONENTES COM MOUSE FOI TRAVADA MANUALMENTE !\r\rPARA DESTRAVAR "
                             "ACIONE MENU \"COMPONENTES / DESTRAVAR TODOS COMPONENTES\" !"));
}

void ActionDestravarXYExecute() {
  Destravar("ActionDestravarXY", [](TPropriedadesComponente& c) {
    c.TravarComponente.X = c.TravarComponente.Y = false;
    c.AlinhamentoX.Estilo = c.AlinhamentoY.Estilo = 0;
  });
}

void ActionDestravarLarguraAlturaExecute() {
  Destravar("ActionDestravarLarguraAltura", [](TPropriedadesComponente& c) {
    c.TravarComponente.Largura = c.TravarComponente.Altura = false;
    c.Largura.Estilo = c.Altura.Estilo = 0;
  });
}

void ActionVincularXYComponenteExecute() { Pendente(Projeto.VincularPendente); }
void ActionMoverSobreComponenteExecute() { Pendente(Projeto.MoverPendente); }

// The painter puts the component's picture on the clipboard while it draws
// it once; a second refresh draws the view without the request.
void ActionCopiarImagemComponenteExecute() {
  const int n = FuncComponenteAtual();
  if (n <= 0) return;
  ComponenteCopiarImagem = n;
  ProcAtualizarJanelas(false);
  ComponenteCopiarImagem = 0;
  ProcAtualizarJanelas(false);
}

// The refresh has the painter load the component's picture for the current
// record; that file opens with the preferences' picture command. A missing
// picture or a placeholder only beeps.
void ActionAbrirImagemComponenteExecute() {
  const TPropriedadesComponente* c = Atual();
  if (!c) return;
  ProcAtualizarJanelas(false);
  const QString arquivo = c->Imagem.ArquivoCarregado;
  if (c->Tipo != TipoComponenteImagem || !FuncNomeImagemReal(arquivo) || !QFileInfo(arquivo).isFile())
    ProcBipe();
  else
    ProcAbrirImagemEditor(arquivo);
}
