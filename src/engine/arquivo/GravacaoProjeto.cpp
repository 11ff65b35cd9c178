// The project file writer: sections in the order of the format, the keys of
// each record written through its table (engine/arquivo/ChavesProjeto.h),
// which leaves a key out when it holds the value the reader assumes for an
// absent key. The document is built whole in memory and saved at once.
#include <QFileInfo>

#include <algorithm>

#include "engine/comum/Arquivos.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/arquivo/ChavesProjeto.h"
#include "engine/arquivo/IniProjeto.h"
#include "engine/ambiente/LinhaComando.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/CodigosProjeto.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Progresso.h"
#include "engine/projeto/Projeto.h"
#include "platform/IniFile.h"
#include "platform/Protecao.h"

namespace {

const QString Geral = QStringLiteral("Geral");

// A count of the record, cut to its room.
int Quantidade(qint32 n, int maximo) { return std::clamp<int>(n, 0, maximo); }

void GravarCartao(GravacaoChaves& doc, const TProjeto& p) {
  doc.Gravar(Geral, ChavesTravasECartao(), p);
  const int fim = Quantidade(p.MfrCpoFim, MaxMfrCpo);
  for (int n = 1; n <= fim; ++n) doc.Gravar(FuncSecaoMfrCpo(n), ChavesMfrCpo(), p.MfrCpo[n]);
  // A block's fill matters only for a block that some field writes into.
  for (int b = 0; b <= 63; ++b) {
    bool usado = false;
    for (int n = 1; n <= fim && !usado; ++n) usado = p.MfrCpo[n].MfrCpoBlc == b;
    if (usado) doc.Gravar(FuncSecaoMfrBlc(b), ChavesMfrBlc(), p.MfrBlc[b]);
  }
  for (int n = 0; n <= 15; ++n) doc.Gravar(FuncSecaoMfrSet(n), ChavesMfrSet(), p.MfrSet[n]);
}

void GravarCampos(GravacaoChaves& doc, const TProjeto& p) {
  doc.Gravar(Geral, ChavesLeiauteDados(), p);
  for (int n = 1; n <= Quantidade(p.CampoFinal, MaxCampos); ++n) {
    const TPropriedadesCampo& c = p.Campos[n];
    const QString secao = FuncSecaoCampo(n);
    doc.Gravar(secao, ChavesCampo(), c);
    for (int j = 1; j <= Quantidade(c.Edicao.FuncaoFinal, MaxFuncoesEdicao); ++j)
      doc.Gravar(secao, ChavesFuncaoEdicao(j), c);
  }
}

void GravarVarPrj(GravacaoChaves& doc, const TProjeto& p) {
  doc.Gravar(Geral, ChavesQtdVarPrj(), p);
  for (int n = 1; n <= Quantidade(p.VarPrjFinal, MaxVarPrj); ++n)
    doc.Gravar(FuncSecaoVarPrj(n), ChavesVarPrj(), p.VarPrj[n]);
}

// A side is written with its components, and only when it has some.
void GravarLados(GravacaoChaves& doc, const TProjeto& p) {
  qint64 total = 0, feitos = 0;
  for (const TLado& lado : p.Lados) total += Quantidade(lado.ComponenteFinal, MaxComponentesLado);
  for (int l = 1; l <= MaxLados; ++l) {
    const TLado& lado = p.Lados[l];
    const int fim = Quantidade(lado.ComponenteFinal, MaxComponentesLado);
    if (fim == 0) continue;
    doc.Gravar(FuncSecaoLado(l), ChavesLado(), lado);
    for (int k = 1; k <= fim; ++k) {
      const TPropriedadesComponente& c = lado.Componentes[k];
      for (const GrupoChavesComponente& grupo : GruposChavesComponente())
        if (grupo.usado(c.Tipo)) doc.Gravar(FuncSecaoComponente(l, k), grupo.chaves, c);
      ProcProgressoPercentual(++feitos, total);
    }
  }
}

// A macro is written only when it has steps.
void GravarMacrosEAtualizacoes(GravacaoChaves& doc, const TProjeto& p) {
  for (int m = 1; m <= MaxMacPrd; ++m) {
    const TMacPrd& macro = p.MacPrd[m];
    const int fim = Quantidade(macro.Fim, MaxPassosMacro);
    if (fim == 0) continue;
    doc.Gravar(FuncSecaoMacPrd(m), ChavesMacPrd(), macro);
    for (int i = 1; i <= fim; ++i) doc.Gravar(FuncSecaoMacPrd(m), ChavesPassoMacPrd(i), macro);
  }
  for (int n = 1; n <= 2; ++n) doc.Gravar(FuncSecaoAtuDad(n), ChavesAtuDad(n), p);
}

// The stored form of the password: a hash, made now when the record holds
// the clear text; empty when there is none. Nothing when hashing failed.
std::optional<QString> SenhaGravada(const QString& senha) {
  if (FuncTextoVazio(senha) || FuncEhHashSenha(senha)) return senha;
  const QString hash = FuncHashSenha(senha);
  if (hash.isEmpty()) return std::nullopt;
  return hash;
}

QString MensagemSenha() {
  return QStringLiteral("NÃO FOI POSSÍVEL PROTEGER A SENHA DO PROJETO !\r\rO PROJETO NÃO FOI SALVO !");
}

void Falhar(const QString& mensagem, QString* erro) {
  ProcErro(mensagem);
  if (erro) *erro = mensagem;
}

}  // namespace

bool FuncMontarDocumentoProjeto(IniFile& ini, QString* erro) {
  const TProjeto& p = Projeto;
  const std::optional<QString> senha = SenhaGravada(p.SenPrjTxt);
  if (!senha) {
    if (erro) *erro = MensagemSenha();
    return false;
  }
  GravacaoChaves doc(ini, *senha, FuncParametroDadosInformado());
  doc.Gravar(Geral, ChavesIdentificacao(), p);
  doc.Gravar(Geral, ChavesQtdVarTexto(), p);
  for (int i = 0; i < Quantidade(p.VarTxtQtd, MaxVarTxt); ++i) doc.Gravar(Geral, ChavesLinhaVarTexto(i), p);
  doc.Gravar(Geral, ChavesCores(), p);
  GravarCartao(doc, p);
  doc.Gravar(Geral, ChavesImpressaoEDados(), p);
  GravarCampos(doc, p);
  GravarVarPrj(doc, p);
  doc.Gravar(Geral, ChavesPapel(), p.Papel);
  GravarLados(doc, p);
  doc.Gravar(Geral, ChavesSenhaEOpcoes(), p);
  GravarMacrosEAtualizacoes(doc, p);
  if (!doc.Erro().isEmpty()) {
    if (erro) *erro = doc.Erro();
    return false;
  }
  return true;
}

bool FuncGravarArquivoProjeto(const QString& arquivo, QString* erro) {
  if (FuncTextoVazio(arquivo)) {
    if (erro) *erro = QStringLiteral("NOME DO ARQUIVO DO PROJETO NÃO INFORMADO !");
    return false;
  }
  const QFileInfo info(arquivo);
  if (FuncArquivoSomenteLeitura(arquivo)) {
    Falhar(FuncMaiusculas(QStringLiteral("REMOVA ATRIBUTO \"SOMENTE LEITURA\" !\r\r%1").arg(FuncCaminhoMensagem(arquivo))), erro);
    return false;
  }
  FuncSalvarIniProjeto(true);  // its own failures are told there and do not stop this save

  TProjeto& p = Projeto;
  const QString criadoAntes = p.CriadoEm;
  const QString senhaAntes = p.SenPrjTxt;
  if (!info.exists() || FuncTextoVazio(p.CriadoEm)) p.CriadoEm = FuncDataHoraAtual();
  // The record holds the hash that is written, so a second save rewrites it.
  const std::optional<QString> senha = SenhaGravada(p.SenPrjTxt);
  if (senha) p.SenPrjTxt = *senha;

  IniFile ini;
  QString mensagem;
  const bool ok = senha && FuncMontarDocumentoProjeto(ini, &mensagem) && ini.SaveAs(arquivo, &mensagem);
  if (!ok) {
    if (!senha) mensagem = MensagemSenha();
    p.CriadoEm = criadoAntes;
    p.SenPrjTxt = senhaAntes;
    Falhar(mensagem, erro);
    return false;
  }
  p.Produto.Versao = FuncVersaoArquivoProjeto();
  return true;
}
