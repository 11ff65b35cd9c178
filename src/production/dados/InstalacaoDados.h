#pragma once
// Puts the data source's routines behind the engine's entry points
// (renewal, reset, normalisation of the data settings, the columns of the
// database's query). The program calls it once at start-up; test suites call
// it before they use the data source.
void ProcInstalarDados();
