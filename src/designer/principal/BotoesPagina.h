#pragma once
// The 21 page buttons of the component tool bar: each opens the component
// properties window on one page.

#include <QtGlobal>

#include <vector>

struct TBotaoPagina {
  const char* nome;     // the tool button
  const char* legenda;  // its caption
  const char* pagina;   // the page's caption in the window
  const char* pai;      // the page it sits in; "" for a top page
  quint16 mascara;      // the page-mask bits that show the page; 0 always shown
};

const std::vector<TBotaoPagina>& TabelaBotoesPagina();

// Shows the component properties window on a page (its caption).
class QString;
void ProcAbrirPaginaComponente(const QString& pagina);
