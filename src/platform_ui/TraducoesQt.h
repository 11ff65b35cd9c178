#pragma once
// Qt's own texts in Brazilian Portuguese: the file and folder choosers, the
// print and page set-up dialogs, the standard buttons of the button boxes
// and the context menus of the edit lines. Qt's translations come from the
// system's Qt (Debian's qt6-translations-l10n, which the set-up installs).
//
// Qt's own texts: (file and folder choosers, print and page set-up dialogs,
// button boxes) are Portuguese: the application objects of both programs
// install Qt's qtbase_pt_BR translations from the system's Qt
// (platform_ui/TraducoesQt.h, Debian's qt6-translations-l10n).

// Installs the translations on the running application; false when Qt's
// catalogue is not installed (the texts then stay in English).
bool ProcInstalarTraducoesQt();

class QFileDialog;

// The chooser's list of files in Portuguese where Qt takes the system's
// locale or the MIME database's English (the size, "1,5 KB"; the kind,
// "documento de texto simples"; the date, "18/12/2026 14:05"), and its
// columns wide enough for their captions ("Data de modificação") and their
// texts.
void ProcColunasPortuguesDialogoArquivo(QFileDialog& dialogo);
