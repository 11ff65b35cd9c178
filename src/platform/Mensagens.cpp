/*
 * Answers message boxes without a person and writes each box and its answer as a text record.
 * MostrarMensagem hands a box to the one installed service, which is created from the environment
 * on first use if none was set. The unattended service picks the default button or the next script
 * line, then logs the result; the test service keeps boxes and answers in lists instead. Boxes and
 * text dialogs draw from the same script, so the order in which they open decides which line each
 * one gets.
 */
#include "platform/Mensagens.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <optional>

BotaoMensagem CaixaMensagem::botaoPadrao() const {
  if (botoes.isEmpty()) return BotaoMensagem::Ok;
  // An index out of range falls back to the first button: padrao = 5 with Sim and Nao gives Sim.
  return botoes.value(padrao >= 0 && padrao < botoes.size() ? padrao : 0);
}

BotaoMensagem CaixaMensagem::botaoEscape() const {
  if (botoes.contains(BotaoMensagem::Cancelar)) return BotaoMensagem::Cancelar;
  if (botoes.contains(BotaoMensagem::Nao)) return BotaoMensagem::Nao;
  return botoes.isEmpty() ? BotaoMensagem::Ok : botoes.first();
}

// These names are also what script lines are matched against, so changing one changes both the log
// and which scripts still work.
QString NomeBotaoMensagem(BotaoMensagem b) {
  switch (b) {
    case BotaoMensagem::Ok: return QStringLiteral("OK");
    case BotaoMensagem::Sim: return QStringLiteral("Sim");
    case BotaoMensagem::Nao: return QStringLiteral("Não");
    case BotaoMensagem::Cancelar: return QStringLiteral("Cancelar");
  }
  return {};
}

static QString Escapar(QString t) {
  // Backslashes go first; done last, this would double the ones the next two replacements add. A
  // line break becomes "\n", while a typed backslash and "n" become "\\n", so the two stay
  // distinct in the log.
  t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  t.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return t;
}

QString RegistroMensagem(const CaixaMensagem& caixa, BotaoMensagem resposta) {
  QStringList nomes;
  for (BotaoMensagem b : caixa.botoes) nomes << NomeBotaoMensagem(b);
  // One arg call with all five values fills the places in a single pass, so a "%2" inside the
  // box's text stays as it is.
  return QStringLiteral("título: %1\ntexto: %2\nbotões: %3\npadrão: %4\nresposta: %5\n\n")
      .arg(caixa.titulo, Escapar(caixa.texto), nomes.join(QLatin1String(", ")),
           NomeBotaoMensagem(caixa.botaoPadrao()), NomeBotaoMensagem(resposta));
}

// Appends one record to the unattended log, or to standard error when no
// file is named.
static void AnotarRegistro(const QString& arquivo, const QByteArray& registro) {
  if (arquivo.isEmpty()) {
    std::fwrite(registro.constData(), 1, size_t(registro.size()), stderr);
    std::fflush(stderr);
    return;
  }
  QFile f(arquivo);
  if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
    f.write(registro);
  } else {
    // The log is the only witness of an unattended run: say so where a
    // person can still read it.
    std::fprintf(stderr, "DRAVELT_MENSAGENS: cannot append to %s\n%s", qPrintable(arquivo), registro.constData());
  }
}

void RegistrarDialogo(const QString& arquivo, const QString& titulo, const QString& texto, BotaoMensagem resposta) {
  // padrao stays 0, so the record shows OK as the default even when the answer is Cancelar.
  CaixaMensagem caixa;
  caixa.titulo = titulo;
  caixa.texto = texto;
  caixa.botoes = {BotaoMensagem::Ok, BotaoMensagem::Cancelar};
  AnotarRegistro(arquivo, RegistroMensagem(caixa, resposta).toUtf8());
}

void RegistrarDialogoCancelado(const QString& arquivo, const QString& titulo, const QString& texto) {
  RegistrarDialogo(arquivo, titulo, texto, BotaoMensagem::Cancelar);
}

ServicoMensagensAutomatico::ServicoMensagensAutomatico(QString arquivo, QStringList respostas)
    : arquivo_(std::move(arquivo)), respostas_(std::move(respostas)) {}

BotaoMensagem ServicoMensagensAutomatico::Mostrar(const CaixaMensagem& caixa) {
  BotaoMensagem resposta = caixa.botaoPadrao();
  if (!respostas_.isEmpty()) {
    // The line is used up even when no button matches it, which keeps later answers in step with
    // their boxes. Blanks around it and case are ignored: " sim " answers Sim.
    const QString roteiro = respostas_.takeFirst().trimmed();
    for (BotaoMensagem b : caixa.botoes)
      if (NomeBotaoMensagem(b).compare(roteiro, Qt::CaseInsensitive) == 0) resposta = b;
  }
  AnotarRegistro(arquivo_, RegistroMensagem(caixa, resposta).toUtf8());
  return resposta;
}

std::optional<QString> ServicoMensagensAutomatico::TomarResposta() {
  if (respostas_.isEmpty()) return std::nullopt;
  return respostas_.takeFirst();
}

BotaoMensagem ServicoMensagensRoteiro::Mostrar(const CaixaMensagem& caixa) {
  caixas.append(caixa);
  BotaoMensagem resposta = caixa.botaoPadrao();
  if (!roteiro_.isEmpty()) {
    std::optional<BotaoMensagem> r = roteiro_.takeFirst();
    // An empty entry stands for Esc. A scripted button is returned without checking that the box
    // offers it.
    resposta = r ? *r : caixa.botaoEscape();
  }
  respostas.append(resposta);
  return resposta;
}

bool ModoMensagensAutomatico() { return !qEnvironmentVariableIsEmpty("DRAVELT_MENSAGENS"); }

static std::unique_ptr<ServicoMensagens>& Servico() {
  static std::unique_ptr<ServicoMensagens> servico;
  return servico;
}

std::unique_ptr<ServicoMensagens> CriarServicoMensagensAutomatico() {
  QStringList respostas;
  const QString arquivo = qEnvironmentVariable("DRAVELT_RESPOSTAS");
  if (!arquivo.isEmpty()) {
    QFile f(arquivo);
    // Empty lines are dropped and use up no answer. If the file can't be opened the list stays
    // empty, and boxes get their defaults.
    if (f.open(QIODevice::ReadOnly | QIODevice::Text))
      respostas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  return std::make_unique<ServicoMensagensAutomatico>(qEnvironmentVariable("DRAVELT_MENSAGENS"), respostas);
}

ServicoMensagens& ServicoMensagensAtual() {
  auto& s = Servico();
  if (!s) s = CriarServicoMensagensAutomatico();
  return *s;
}

// Installing null makes the next use build a new unattended service, which reads its script from
// the start again.
std::unique_ptr<ServicoMensagens> DefinirServicoMensagens(std::unique_ptr<ServicoMensagens> servico) {
  std::unique_ptr<ServicoMensagens> anterior = std::move(Servico());
  Servico() = std::move(servico);
  return anterior;
}

BotaoMensagem MostrarMensagem(const CaixaMensagem& caixa) { return ServicoMensagensAtual().Mostrar(caixa); }

RespostaDialogoTexto FuncRespostaRoteiroTexto(BotaoMensagem semRoteiro) {
  auto* automatico = dynamic_cast<ServicoMensagensAutomatico*>(&ServicoMensagensAtual());
  const std::optional<QString> linha = automatico ? automatico->TomarResposta() : std::nullopt;
  RespostaDialogoTexto r;
  // semRoteiro applies only once the script has ended; a line that lacks the "OK:" prefix leaves
  // the answer at Cancelar.
  if (automatico && !linha) r.botao = semRoteiro;
  const QString ok = NomeBotaoMensagem(BotaoMensagem::Ok) + QLatin1Char(':');
  if (linha && linha->startsWith(ok, Qt::CaseInsensitive)) {
    r.botao = BotaoMensagem::Ok;
    // The text is kept untrimmed, since blanks may belong to it: "ok: abc" gives " abc".
    r.texto = linha->mid(ok.size());
    if (r.texto.endsWith(QLatin1Char('\r'))) r.texto.chop(1);
  }
  return r;
}
