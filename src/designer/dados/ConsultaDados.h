#pragma once
// The query page of the data dialog shows the rows of the query the last
// database import ran, every column of it, data field or not ("Consulta dos
// Dados.txt": names in the first line, ";" between values, the double quote
// as delimiter).

class QTableView;

// Fills the grid with them; the number of columns, 0 when there are none.
int ProcMostrarConsultaDados(QTableView* grade);
