#pragma once
// Entry controls are coloured by their state: lime valid or on, red invalid
// or missing, yellow needing attention, gray nothing chosen, the button face
// neutral, the window colour plain, aqua for several matches. The state
// tables of the windows name a colour; these helpers paint it.

#include <QColor>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

enum class CorEstado { Lima, Vermelho, Amarelo, Cinza, FaceBotao, Janela, Agua };

QColor FuncCor(CorEstado cor);
// The contrast ratio of two colours (1 to 21), as the WCAG reckon it.
double FuncContraste(const QColor& a, const QColor& b);
// Paints the control's field (edit boxes, lists, combo boxes) or, for a
// label or panel, its background.
void ProcPintarControle(QWidget* controle, CorEstado cor);
CorEstado FuncCorControle(const QWidget* controle);

void ProcCorOkErroCombo(QComboBox* combo, bool valido);
void ProcCorOkErroEdit(QLineEdit* edit, bool valido);
void ProcCorOkErroMemo(QPlainTextEdit* memo, bool valido);
void ProcCorOkNeutroCombo(QComboBox* combo, bool ligado);
void ProcCorLigadoCombo(QComboBox* combo, bool ligado);
void ProcCorOkAtencaoCombo(QComboBox* combo, bool valido);
void ProcCorOkAtencaoEdit(QLineEdit* edit, bool valido);
// The window colour when not active, else lime or red.
void ProcCorOkErroAtivoEdit(QLineEdit* edit, bool ativo, bool valido);
// Red below 0, the button face at 0, lime above 0.
void ProcCorValorEdit(QLineEdit* edit, double valor);
// The caption red while checked.
void ProcCorMarcadaCheckBox(QCheckBox* caixa);
// A colour panel shows a Windows RGB value (0x00BBGGRR) as its background.
void ProcCorPainel(QLabel* painel, qint32 cor);
qint32 FuncCorPainel(const QLabel* painel);
// The colour dialog opens with the panel's colour; a confirmed colour goes to
// the panel and every window is refreshed. True when confirmed.
bool FuncEscolherCorPainel(QLabel* painel);
// Panels have no click of their own: the label runs acao when clicked with
// the left button.
void ProcPainelClicavel(QLabel* painel, std::function<void()> acao);

// The window colour when the text is blank (or "<Não>"), yellow when filled.
CorEstado FuncCorPreenchimento(const QString& texto);
