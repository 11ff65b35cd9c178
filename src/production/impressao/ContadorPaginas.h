#pragma once
// The page counter of the print run's open printer job: 1 on the job's
// first page, stepped by the run at every new page, 0 with no job. The
// progress window shows it ("Página %D de %S").

extern int ContadorPaginasTrabalho;
