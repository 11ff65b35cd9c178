#pragma once
// The project's two picture folders: the data-images folder (photos,
// fingerprints, signatures: one picture per record) and the fixed-images
// folder (backgrounds, logos, figures), and the check that tells the user
// when a folder is not there.

#include <QString>

// Captions of the two folders in the folder-paths window, with their
// accelerator marks; the check names the folders by them.
QString FuncRotuloPastaImagensDados();  // "Pasta Imagens &Dados (fotos, digitais, assinaturas, etc)"
QString FuncRotuloPastaImagensFixas();  // "Pasta Imagens &Fixas (fundos, logos, figuras, etc)"

// True when the folder exists. Otherwise a notice, once per project:
// "NOME DA PASTA VAZIO -> label !" for a blank name, "UNIDADE DE DISCO NÃO
// EXISTE -> label !" for a Windows drive ("X:") left in a stored path, and
// "PASTA NÃO EXISTE -> label !"; with oferecerCriar the last is a question
// whose Yes creates the folder (true when it then exists). The label is
// shown without its accelerator mark; every text is upper-cased.
bool FuncVerificarPasta(const QString& pasta, const QString& rotulo, bool oferecerCriar);

// Forgets the notices already shown and checks the data-images folder,
// named by its label, without offering to create it: true when it exists.
// Every command that reads or writes the record's pictures in that folder
// asks it first, so a blank folder never turns into the file system's root.
bool FuncConferirPastaImagensDados();
// The same test without a word: the folder is named and exists.
bool FuncPastaImagensDadosExiste();

// The folders as the project holds them, each checked on the way (offering
// to create it); the data-images folder is not checked for a project with
// fixed data.
QString FuncPastaImagensDados();
QString FuncPastaImagensFixas();
