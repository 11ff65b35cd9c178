#pragma once
// A printer job whose pages are put on the printer's device by a thread of
// their own, one for all the jobs of the run. The print run draws each page on a recorder with the device's
// metrics (PaginaGravada.h); at the next page, or at the end, the page
// drawn goes to the job's thread, which draws it on the real job's painter
// and starts the real job's next page, while the run goes on with the next
// page. So the printer's engine (for a PDF: fonts, images, compression) and
// the run share the machine's cores instead of taking turns.
//
// The job behaves as the real one: the same painter over the whole job, the
// same metrics page by page, the same file in the end. A page that the real
// job failed to take is told at one of the next pages (at most two pages
// later) or at the end, with the real job's reason; the job has then ended,
// as the real one does on a failed page. A change of orientation waits for
// the pages before it, so the metrics of the new page are the real device's.
// A start asked for while the job is open is refused from this job's own
// state, never passed to the real job the pages' thread may be drawing on;
// a page or an end that throws (memory ran out) fails the job with its
// reason, the real job dropped, instead of ending the program.

#include <memory>

#include "platform/TrabalhoImpressao.h"

//
// A real job that makes no copies of its own (the "PDF" printer's file) is
// given its copies here, with copiasProprias: it is started for one copy,
// and the job's pages, kept as drawn, go on its device again once per copy
// asked, collated (the pages in order, then the pages again). Only a job of
// copies keeps its pages: a job of driver copies holds a sheet or two.
std::unique_ptr<TrabalhoImpressao> FuncTrabalhoParalelo(std::unique_ptr<TrabalhoImpressao> real,
                                                        bool copiasProprias = false);

// Ends the pages' thread (it starts again with the next job). The program
// calls it before its application object goes, with the fonts the thread
// still holds; otherwise it ends as the program exits.
void ProcEncerrarFioDesenho();
