/*
 * Answers the engine's requests for a file, a folder or a password with modal Qt dialogs over the
 * active window. Each handler returns the user's answer, or nullopt when there is none.
 */
#include "designer/ServicosJanela.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

#include "engine/ambiente/DialogoArquivo.h"
#include "engine/sessao/SenhaProjeto.h"
#include "platform/Mensagens.h"

// "Projeto (*.vqp)|*.vqp|Todos (*.*)|*.*" becomes Qt's "Projeto (*.vqp);;Todos (*.*)".
static QString FiltroQt(const QString& filtro) {
  // Labels and patterns alternate, so a step of two keeps the labels; Qt reads the patterns from
  // the parentheses inside them. A last label with no pattern is dropped ("A|*.a|B" keeps only A),
  // and an empty filter gives an empty result.
  const QStringList partes = filtro.split(QLatin1Char('|'));
  QStringList itens;
  for (int i = 0; i + 1 < partes.size(); i += 2) itens << partes[i];
  return itens.join(QLatin1String(";;"));
}

void ProcInstalarServicosJanela() {
  if (ModoMensagensAutomatico()) return;

  DefinirDialogoAbrirArquivo([](const PedidoArquivo& p) -> std::optional<QString> {
    QFileDialog dialogo(QApplication::activeWindow(), p.titulo, p.pasta, FiltroQt(p.filtro));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(p.extensaoPadrao);
    if (!p.nome.isEmpty()) dialogo.selectFile(p.nome);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return dialogo.selectedFiles().first();
  });

  DefinirDialogoPasta([](const PedidoPasta& p) -> std::optional<QString> {
    if (p.comoTexto) {
      bool ok = false;
      const QString t = QInputDialog::getText(QApplication::activeWindow(), QStringLiteral("Informe Pasta"), p.legenda,
                                              QLineEdit::Normal, p.inicial, &ok);
      // The ok flag tells a cancel from an empty answer: accepting a blank field returns an empty
      // string, not nullopt.
      return ok ? std::optional<QString>(t) : std::nullopt;
    }
    const QString pasta = QFileDialog::getExistingDirectory(QApplication::activeWindow(), p.legenda, p.inicial);
    // The folder chooser has no such flag; it returns an empty string when cancelled.
    return pasta.isEmpty() ? std::nullopt : std::optional<QString>(pasta);
  });

  DefinirDialogoSenha([](const QString& autenticacao) -> std::optional<QString> {
    QApplication::beep();
    bool ok = false;
    const QString t = QInputDialog::getText(
        QApplication::activeWindow(), QStringLiteral("Senha do Projeto"),
        QStringLiteral("Senha do Projeto\n\nAutenticação do Projeto: %1").arg(autenticacao), QLineEdit::Password,
        QString(), &ok);
    return ok ? std::optional<QString>(t) : std::nullopt;
  });
}
