/*
 * Turns a sector's settings in Projeto.MfrSet into the text of its trailer, once with the real
 * keys for writing and once masked for the panel. Both forms pick each key through ChaveGravada
 * and build the access digits with FuncDigitosAcesso, so the panel follows the same choices as the
 * trailer that is written. Only the writing form refuses: it checks the keys and the complement
 * pairs, while the panel puts question marks where something is missing. Both expect a template
 * list in the order FuncLerCondicoesAcesso gives, because the sector stores only an index into it.
 */
#include "production/cartao/SetorCartao.h"

#include <QFile>
#include <QRegularExpression>

#include "engine/ambiente/Pastas.h"
#include "engine/projeto/Projeto.h"
#include "platform/Cp1252.h"
#include "production/cartao/LayoutCartao.h"

namespace {

// A character that is not hexadecimal converts to 0, so callers check with FuncSomenteHex first.
int Digito(QChar c) { return QString(c).toInt(nullptr, 16); }

// The key written into the trailer: the writing key, or the reading key
// when it is blank.
QString ChaveGravada(const QString& nova, const QString& atual) { return nova.trimmed().isEmpty() ? atual : nova; }

}  // namespace

TResultadoCartao FuncValidarChaveCartao(const QString& texto, int setor, const QString& legenda) {
  const QString chave = texto.trimmed().toUpper();
  // Blank passes with empty Dados, so a caller that must have a key tests for that itself, as
  // FuncComporTrailer does.
  if (chave.isEmpty() || (chave.size() == DigitosChaveCartao && FuncSomenteHex(chave))) return {chave, QString()};
  return TResultadoCartao::Falha(QStringLiteral("CHAVE INVÁLIDA ! (SETOR %1 : %2)\r\rUMA CHAVE TEM 12 DÍGITOS "
                                                "HEXADECIMAIS (0 A 9, A A F).")
                                     .arg(FuncTextoSetor(setor), legenda));
}

QString FuncMascararChave(const QString& chave) {
  return chave.trimmed().isEmpty() ? QStringLiteral("<Não>") : QString(DigitosChaveCartao, u'*');
}

QString FuncArquivoCondicoesAcesso() { return FuncPastaPrograma() + QStringLiteral("/condaces.ini"); }

QStringList FuncLerCondicoesAcesso(const QString& arquivo, QStringList* erros) {
  QFile f(arquivo);
  QStringList modelos;
  if (!f.open(QIODevice::ReadOnly)) {
    if (erros) *erros << QStringLiteral("ARQUIVO NÃO ENCONTRADO ! (%1)").arg(arquivo);
    return modelos;
  }
  // "\r\n" stands first in the pattern so that it counts as one break and the line numbers in the
  // messages stay right.
  const QStringList linhas = DecodificarTextoDados(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    const QString linha = linhas[i].trimmed().toUpper();
    if (linha.isEmpty()) continue;
    if (linha.size() == 8 && FuncSomenteHex(linha)) modelos << linha;
    else if (erros) *erros << QStringLiteral("LINHA %1 INVÁLIDA EM %2 !").arg(i + 1).arg(arquivo);
  }
  return modelos;
}

bool FuncCondicoesConsistentes(const QString& acesso) {
  if (acesso.size() != 8 || !FuncSomenteHex(acesso)) return false;
  // "FF078069" passes: F + 0, F + 0 and 7 + 8 each make 15. The last two digits take no part in
  // the check.
  return Digito(acesso[0]) + Digito(acesso[5]) == 15 && Digito(acesso[1]) + Digito(acesso[2]) == 15 &&
         Digito(acesso[3]) + Digito(acesso[4]) == 15;
}

QString FuncDigitosAcesso(int setor, const QStringList& modelos) {
  const TMfrSet& s = Projeto.MfrSet[setor];
  if (s.MfrCndAcs < 0 || s.MfrCndAcs >= modelos.size()) return QString();
  const QString& t = modelos[s.MfrCndAcs];
  const int f = int(s.MfrSetBL0) + 2 * int(s.MfrSetBL1) + 4 * int(s.MfrSetBL2);
  // With BL0 and BL2 set f is 5, so the template "FF078069" gives "5" + "F078" + "A" + "69" =
  // "5F078A69".
  return QString::number(f, 16).toUpper() + t.mid(1, 4) + QString::number(15 - f, 16).toUpper() + t.mid(6, 2);
}

TResultadoCartao FuncComporTrailer(int setor, const QStringList& modelos) {
  const TMfrSet& s = Projeto.MfrSet[setor];
  const QString chaves[2] = {ChaveGravada(s.MfrSetCAN, s.MfrSetCAA), ChaveGravada(s.MfrSetCBN, s.MfrSetCBA)};
  const QString letras[2] = {QStringLiteral("A"), QStringLiteral("B")};
  for (int k = 0; k < 2; ++k) {
    const QString legenda = QStringLiteral("GRAVAÇÃO : CHAVE %1").arg(letras[k]);
    // Tested before the validation, which would accept a blank key and leave the trailer 12 digits
    // short.
    if (chaves[k].trimmed().isEmpty())
      return TResultadoCartao::Falha(
          QStringLiteral("CHAVE NÃO DEFINIDA ! (SETOR %1 : %2)").arg(FuncTextoSetor(setor), legenda));
    const TResultadoCartao r = FuncValidarChaveCartao(chaves[k], setor, legenda);
    if (!r.Ok()) return r;
  }
  const QString acesso = FuncDigitosAcesso(setor, modelos);
  if (acesso.isEmpty())
    return TResultadoCartao::Falha(
        QStringLiteral("CONDIÇÕES DE ACESSO NÃO DEFINIDAS ! (SETOR %1)").arg(FuncTextoSetor(setor)));
  // Digits 1 and 6 add up to 15 by the way they are built; what can fail here is the template's
  // own digits 2 to 5.
  if (!FuncCondicoesConsistentes(acesso))
    return TResultadoCartao::Falha(
        QStringLiteral("CONDIÇÕES DE ACESSO INCONSISTENTES ! (SETOR %1)").arg(FuncTextoSetor(setor)));
  // 12 + 8 + 12 digits fill the 32 of one block. The keys are trimmed and upper-cased again
  // because the validated copies were not kept.
  return {chaves[0].trimmed().toUpper() + acesso + chaves[1].trimmed().toUpper(), QString()};
}

QString FuncTextoTrailer(int setor, const QStringList& modelos) {
  const TMfrSet& s = Projeto.MfrSet[setor];
  const auto parte = [](const QString& chave) {
    return chave.trimmed().isEmpty() ? QString(DigitosChaveCartao, u'?') : FuncMascararChave(chave);
  };
  QString acesso = FuncDigitosAcesso(setor, modelos);
  if (acesso.isEmpty()) acesso = QStringLiteral("????????");
  return QStringLiteral("BLOCO %1 = %2 + %3 + %4")
      .arg(FuncTextoBloco(FuncBlocoTrailer(setor)), parte(ChaveGravada(s.MfrSetCAN, s.MfrSetCAA)), acesso,
           parte(ChaveGravada(s.MfrSetCBN, s.MfrSetCBA)));
}
