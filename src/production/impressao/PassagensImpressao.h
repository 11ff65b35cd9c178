#pragma once
// The print run's job: its passes (one, or one per side with the
// opposite-side method), each a loop of documents on the open printer job,
// with its pages and further jobs: TExecucaoImpressao::Passagens and the
// steps it calls (production/impressao/ExecucaoImpressao.h), which the run
// calls after the dialog and its checks.
//
// A print run's pace. While a page is drawn for a printer, waiting events are
// processed at most every 20 ms (ProcProcessarMensagensDesenho), not at every
// component; the progress window shows the first, the last and a change of
// side at once and otherwise a few updates a second
// (TFormImprimindo::AtualizacaoDevida); a window that has not moved writes
// nothing to the settings file as it closes; the program keeps freed memory
// for the next page (mallopt in main) instead of giving it back and faulting
// it in again. The built-in "PDF" printer's job (platform/TrabalhoParalelo.h)
// gives the run a painter over a recorder (platform/PaginaGravada.h): a paint
// device with the sheet's metrics whose engine keeps each state change and
// drawing, with Qt's PDF engine's own features so the painter hands it the
// very calls it would hand that engine; the canvas keeps a text as the call
// itself (FuncGravarTexto), laid out only once. At each new page the page
// drawn goes to one thread of the program, which draws it again on the PDF
// writer's painter and starts the next page while the run draws on; at most
// two pages wait, a change of orientation waits for the pages before it, and a
// page the writer failed to take is told at one of the next pages or at the
// end. The thread also ends each job (the fonts Qt's engine took are the
// thread's, and the file's font subsets are written at the end) and lives for
// the whole run, so a job per sheet loads those fonts once; the application
// ends it before it goes. The pixels come out as when drawn directly. A print
// mode, which ends after its run, makes the ten property windows only if
// something asks for one (a command, which a macro may run, or a dialog the
// run opens): they are a sixth of such a run's time. A refresh or a question
// whether one is visible needs none; the smart-card control window, which
// takes the card's messages, is made at start-up in every mode.

#include "production/impressao/ExecucaoImpressao.h"
