#pragma once
// Puts print control behind the data source's entry point: the list is
// loaded after every rebuild of the record lists. The program calls it once
// at start-up; test suites call it before they use print control.
void ProcInstalarControleImpressao();
