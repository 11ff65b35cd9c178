/*
 * Routes open, save and folder requests to replaceable hooks, and builds the checked prompts on
 * top of them. FuncEscolherArquivoSalvar and FuncInformarPasta repeat their request until the
 * answer is accepted or the user cancels. Each Definir function installs a handler and hands back
 * the previous one, so a caller can restore it.
 */
#include "engine/ambiente/Shell.h"
#include "engine/ambiente/DialogoArquivo.h"

#include <QDir>
#include <QFileInfo>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/comum/Gancho.h"

namespace {
Gancho<std::optional<QString>(const PedidoArquivo&)> GanchoAbrirArquivo{"DialogoAbrirArquivo"};
Gancho<std::optional<QString>(const PedidoArquivo&)> GanchoSalvarArquivo{"DialogoSalvarArquivo"};
Gancho<std::optional<QString>(const PedidoPasta&)> GanchoPasta{"DialogoPasta"};
}  // namespace

QString FuncFiltroQt(const QString& filtro) {
  const QStringList partes = filtro.split(QLatin1Char('|'));
  QStringList itens;
  // Parts are read as caption and pattern pairs, so an odd last part is dropped: "A|*.a|B" gives
  // only "A (*.a)".
  for (int i = 0; i + 1 < partes.size(); i += 2) {
    QStringList padroes;
    for (const QString& p : partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString padrao = p.trimmed();
      if (!padrao.isEmpty()) padroes << (padrao == QLatin1String("*.*") ? QStringLiteral("*") : padrao);
    }
    QString legenda = partes[i].trimmed();
    // Only a closing pair of parentheses is cut, since the patterns are written there again:
    // "Texto (ANSI) (*.txt)" keeps "Texto (ANSI)".
    const int abre = legenda.lastIndexOf(QLatin1Char('('));
    if (abre >= 0 && legenda.endsWith(QLatin1Char(')'))) legenda = legenda.left(abre).trimmed();
    itens << QStringLiteral("%1 (%2)").arg(legenda, padroes.join(QLatin1Char(' ')));
  }
  return itens.join(QLatin1String(";;"));
}

ServicoDialogoArquivo DefinirDialogoAbrirArquivo(ServicoDialogoArquivo servico) {
  return GanchoAbrirArquivo.Definir(std::move(servico));
}

std::optional<QString> FuncDialogoAbrirArquivo(const PedidoArquivo& pedido) { return GanchoAbrirArquivo(pedido); }

ServicoDialogoArquivo DefinirDialogoSalvarArquivo(ServicoDialogoArquivo servico) {
  return GanchoSalvarArquivo.Definir(std::move(servico));
}

std::optional<QString> FuncDialogoSalvarArquivo(const PedidoArquivo& pedido) { return GanchoSalvarArquivo(pedido); }

std::optional<QString> FuncEscolherArquivoSalvar(PedidoArquivo pedido) {
  // The folder /dados/Notas suggests the name "Notas". This is done once, before the loop, so a
  // refused overwrite asks again with the same suggestion.
  if (pedido.nome.isEmpty() && QFileInfo(pedido.pasta).isDir()) pedido.nome = QDir(pedido.pasta).dirName();
  for (;;) {
    const std::optional<QString> escolhido = FuncDialogoSalvarArquivo(pedido);
    if (!escolhido) return std::nullopt;
    const QString arquivo = FuncAparar(*escolhido);
    // A file that does not exist yet is returned without a question.
    if (!QFileInfo::exists(arquivo) || FuncConfirmarSobrepor(FuncCaminhoMensagem(arquivo))) return arquivo;
  }
}

ServicoDialogoPasta DefinirDialogoPasta(ServicoDialogoPasta servico) { return GanchoPasta.Definir(std::move(servico)); }

// The caller's `pasta` is written only after the confirmation; a cancel leaves it as it was.
bool FuncInformarPasta(const QString& legenda, QString& pasta) {
  PedidoPasta pedido;
  pedido.comoTexto = FuncTeclaShift();  // read once, before the first question
  pedido.legenda = FuncTextoCaption(legenda);
  // Only the text prompt starts from the caller's folder; the folder browser gets an empty start.
  pedido.inicial = pedido.comoTexto ? pasta : QString();
  for (;;) {
    std::optional<QString> resposta = GanchoPasta(pedido);
    if (!resposta) return false;
    QString escolhida = resposta->trimmed();
    // Trailing separators go, so "/tmp//" becomes "/tmp", but one character is kept: "/" would
    // otherwise turn empty and be refused as no folder.
    while (escolhida.size() > 1 && (escolhida.endsWith(QLatin1Char('\\')) || escolhida.endsWith(QLatin1Char('/'))))
      escolhida.chop(1);
    if (escolhida.isEmpty()) {
      ProcErro(QStringLiteral("PASTA NÃO INFORMADA !"));
    } else if (!QFileInfo(escolhida).isDir()) {
      ProcErro(FuncMaiusculas(QStringLiteral("PASTA NÃO EXISTE !\r\r%1").arg(FuncCaminhoMensagem(escolhida))));
    } else if (FuncConfirmar(FuncMaiusculas(QStringLiteral("PASTA SELECIONADA ESTÁ CORRETA ?\r\r%1").arg(FuncCaminhoMensagem(escolhida))), 1)) {
      pasta = escolhida;
      return true;
    }
    // The text prompt comes back with the rejected answer, so it can be corrected instead of typed
    // again.
    if (pedido.comoTexto) pedido.inicial = escolhida;
  }
}
