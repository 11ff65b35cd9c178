#include "engine/pintura/ConteudoComponente.h"

#include <QStringList>

#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/edicao/DespachoFuncoes.h"
#include "engine/edicao/FuncoesEdicaoTexto.h"
#include "engine/linguagem/Expansao.h"
#include "engine/projeto/Projeto.h"

namespace {

constexpr int FuncaoMascara = 2;

QString AplicarMascara(const TPropriedadesComponente& c, const QString& linha) {
  return FuncAplicarFuncaoEdicao(FuncaoMascara, linha, c.ForMskTxt, c.ForMskCmp, QString::number(c.ForMskTam),
                                 QString(), c.ForMskRem, QString(), 0, 0, 0, c.ForMskDir, 0, c.ForMskNum ? 1 : 0);
}

QString SomenteDigitos(const QString& linha) {
  QString r;
  for (const QChar ch : linha)
    if (ch >= u'0' && ch <= u'9') r += ch;
  return r;
}

// One expanded line through the cleaning, the mask, the check digit and the
// fill, in that order.
QString TratarLinha(const TPropriedadesComponente& c, QString linha) {
  const TComponenteCodigoBarras& cb = c.CodigoBarras;
  if (c.SomenteNumeros) linha = SomenteDigitos(linha);
  if (c.LimparZerosEsq)
    while (linha.size() >= 2 && linha.front() == u'0') linha.remove(0, 1);
  const bool mascara = FuncComponenteTemMascara(c);
  if (mascara && c.ForMskDvc) linha = AplicarMascara(c, linha);
  if (cb.DigitoVerificador != 0) linha = FuncDigitoVerificador(linha, cb.DigitoVerificador, cb.DigitoTratamento);
  if (cb.FormatarConteudo != 0) linha = FuncCompletarConteudo(linha, cb.FormatarConteudo, cb.FormatarTamanho);
  if (mascara && !c.ForMskDvc) linha = AplicarMascara(c, linha);
  return linha;
}

bool EmBranco(const QString& linha) { return FuncAparar(linha).isEmpty(); }

void LimparExtremos(QStringList& linhas) {
  while (!linhas.isEmpty() && EmBranco(linhas.front())) linhas.removeFirst();
  while (!linhas.isEmpty() && EmBranco(linhas.back())) linhas.removeLast();
}

void LimparInternas(QStringList& linhas) {
  qsizetype primeira = -1, ultima = -1;
  for (qsizetype i = 0; i < linhas.size(); ++i)
    if (!EmBranco(linhas.at(i))) {
      if (primeira < 0) primeira = i;
      ultima = i;
    }
  if (primeira < 0) {
    linhas.clear();
    return;
  }
  for (qsizetype i = ultima - 1; i > primeira; --i)
    if (EmBranco(linhas.at(i))) linhas.removeAt(i);
}

}  // namespace

bool FuncComponenteTemMascara(const TPropriedadesComponente& c) {
  return c.ForMskTxt.contains(u'|') || c.ForMskTxt.contains(u'#');
}

bool FuncMencionaCampoDados(const QString& texto) {
  const QString maiusculo = FuncMaiusculas(texto);
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i) {
    const QString& nome = Projeto.Campos[i].Nome;
    if (!nome.isEmpty() && maiusculo.contains(u'<' + FuncMaiusculas(nome) + u'>')) return true;
  }
  return false;
}

QString FuncConteudoComponente(const TPropriedadesComponente& c, const QString& texto, bool edicao,
                               const QString& chave) {
  // The design's lines, then the reference of the data kind built from them
  // (the text itself for fixed or merged text), split again; a "^" that a
  // line holds stays a character of its line.
  // The whole content keeps to the limit of one expansion: the design's text
  // is cut there, and the lines after the one that reaches it are left out.
  const QString desenho = FuncLimitarConteudo(texto, texto);
  const QString referencia =
      FuncLimitarConteudo(FuncReferenciaCampo(c.TipoDados, c.Campo, FuncTextoParaLinhas(desenho).join(u'\n')), texto);
  if (!edicao && chave.isEmpty() && (FuncMencionaCampoDados(desenho) || FuncMencionaCampoDados(referencia))) return {};
  QStringList linhas = referencia.split(u'\n');
  qsizetype total = 0;
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    QString& linha = linhas[i];
    if (!FuncTextoVazio(linha)) {
      const QString expandida = FuncExpandirConteudo(linha);
      linha = EmBranco(expandida) ? expandida : TratarLinha(c, expandida);
    }
    total += linha.size() + 1;
    if (total > TamanhoMaximoConteudo) {
      linhas.resize(i + 1);
      break;
    }
  }
  if (c.LimparLinhas) LimparExtremos(linhas);
  if (c.LmpLinInt) LimparInternas(linhas);
  for (QString& linha : linhas) linha.replace(u'^', QChar(0x00A4));
  QString r = FuncLimitarConteudo(linhas.join(u'^'), texto);
  if (c.Tipo != TipoComponenteTexto && r.endsWith(u'^')) r.chop(1);
  return r;
}
