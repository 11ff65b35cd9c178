#pragma once
// The one way the program shows a modal message box. The engine describes a
// box (caption, text, icon, buttons, default) and a service shows it: the real
// QMessageBox in the program, a scripted one in tests, and the unattended log
// when DRAVELT_MENSAGENS names a file.
//
// Message boxes: (platform/Mensagens.h) go through one service. The program
// installs the real QMessageBox (Portuguese buttons, the requested default
// button, Esc = Cancel, else No) or, when DRAVELT_MENSAGENS names a file, the
// unattended service: every box is appended to that file as a record of lines
// (título:, texto: with "\r" and "\n" written as two-character escapes,
// botões:, padrão:, resposta:) and answered with its default button. Tests
// install a scripted service that records every box and answers from a script.
// The standard boxes ("Confirme", "Erro", "Aviso", "Informação",
// "Diagnóstico") are built in engine/comum/Dialogos.h. Messages are
// upper-cased, but a path inside one keeps its letters (file names are
// case-sensitive here): callers mark it with FuncCaminhoMensagem, which
// FuncMaiusculas leaves as it is, and the boxes drop the marks.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

enum class BotaoMensagem { Ok, Sim, Nao, Cancelar };
enum class IconeMensagem { Nenhum, Pergunta, Erro, Aviso, Informacao };

struct CaixaMensagem {
  QString titulo;
  QString texto;
  IconeMensagem icone = IconeMensagem::Nenhum;
  QList<BotaoMensagem> botoes{BotaoMensagem::Ok};
  int padrao = 0;      // index into botoes of the button that Enter presses
  bool bipe = false;   // sound the system beep before the box opens

  BotaoMensagem botaoPadrao() const;
  // The answer when the box is closed with Esc or its close box: Cancel when
  // offered, otherwise No, otherwise the only button.
  BotaoMensagem botaoEscape() const;
};

QString NomeBotaoMensagem(BotaoMensagem b);  // "OK", "Sim", "Não", "Cancelar"

class ServicoMensagens {
 public:
  virtual ~ServicoMensagens() = default;
  virtual BotaoMensagem Mostrar(const CaixaMensagem& caixa) = 0;
};

// The service in use. Until one is installed, boxes go to the unattended
// service on standard error (or to DRAVELT_MENSAGENS when it is set), so a
// headless run never waits for a person.
ServicoMensagens& ServicoMensagensAtual();
// Installs a service and returns the previous one.
std::unique_ptr<ServicoMensagens> DefinirServicoMensagens(std::unique_ptr<ServicoMensagens> servico);

// Shows a box through the current service.
BotaoMensagem MostrarMensagem(const CaixaMensagem& caixa);

// Writes one box and its answer as a block of lines; "\r" and "\n" in the text
// appear as the two-character escapes, so each box is one readable record.
QString RegistroMensagem(const CaixaMensagem& caixa, BotaoMensagem resposta);

// Answers every box with its default button and appends its record to a file
// (or to standard error when the file name is empty). A list of answers
// ("Sim", "Não", "Cancelar", "OK", one per box, in order) may be given for a
// scripted run; a box whose scripted answer it does not offer, and every box
// after the list ends, gets its default button.
class ServicoMensagensAutomatico : public ServicoMensagens {
 public:
  explicit ServicoMensagensAutomatico(QString arquivo, QStringList respostas = {});
  BotaoMensagem Mostrar(const CaixaMensagem& caixa) override;
  const QString& Arquivo() const { return arquivo_; }
  // The next scripted answer, taken off the list: a dialog that asks for a
  // text answers from the same list as the boxes, in order. Nothing once the
  // list has ended.
  std::optional<QString> TomarResposta();

 private:
  QString arquivo_;
  QStringList respostas_;
};

// The unattended service for this process: DRAVELT_MENSAGENS names the log
// and DRAVELT_RESPOSTAS, when set, a file with the scripted answers.
std::unique_ptr<ServicoMensagens> CriarServicoMensagensAutomatico();

// The service for tests: records every box and answers from a script (the
// next scripted answer, or the default button when the script is empty).
class ServicoMensagensRoteiro : public ServicoMensagens {
 public:
  BotaoMensagem Mostrar(const CaixaMensagem& caixa) override;

  void Responder(BotaoMensagem resposta) { roteiro_.append(resposta); }
  // Answers the next box as if Esc or the close box had been pressed.
  void ResponderEscape() { roteiro_.append(std::nullopt); }

  QList<CaixaMensagem> caixas;
  QList<BotaoMensagem> respostas;

 private:
  QList<std::optional<BotaoMensagem>> roteiro_;
};

// True when DRAVELT_MENSAGENS asks for the unattended mode.
bool ModoMensagensAutomatico();

// In the unattended mode a dialog (open file, folder, password) has no one to
// answer it and is cancelled; this appends its record to the log file in the
// shape of a box's: its caption, what it asks, the buttons "OK, Cancelar" and
// the answer "Cancelar". Standard error when the file name is empty.
void RegistrarDialogoCancelado(const QString& arquivo, const QString& titulo, const QString& texto);

// The scripted answer of a dialog that asks for a text (the project
// password) in the unattended mode: the next line of the script, "OK:"
// followed by the text to type, or "Cancelar". Any other line, the end of the
// script, or another service than the unattended one in use, cancel it;
// a dialog whose own default is OK (the printer dialogs) passes
// semRoteiro = Ok to be answered OK, with no text, once the script has ended.
struct RespostaDialogoTexto {
  BotaoMensagem botao = BotaoMensagem::Cancelar;
  QString texto;
};
RespostaDialogoTexto FuncRespostaRoteiroTexto(BotaoMensagem semRoteiro = BotaoMensagem::Cancelar);

// Appends a dialog's record in the shape of a box's (caption, what it asks,
// the buttons "OK, Cancelar" and the answer); never the text typed into it.
void RegistrarDialogo(const QString& arquivo, const QString& titulo, const QString& texto, BotaoMensagem resposta);
