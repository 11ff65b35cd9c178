/*
 * Checks the project's two picture folders and tells the user what is wrong with them.
 * FuncVerificarPasta does the work for both, and the two functions that return a folder call it
 * only for its messages and its offer to create: they give back the stored path even when the
 * check failed. FuncPastaImagensDadosExiste makes the same tests without a message.
 */
#include "engine/comum/Arquivos.h"
#include "engine/imagens/PastasImagens.h"

#include <QFileInfo>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/projeto/Avisos.h"
#include "engine/projeto/Projeto.h"

namespace {

// "C:" and the like: a drive of the Windows program that no Linux path has.
bool UnidadeWindows(const QString& pasta) {
  // The size is tested first because the second character is read next.
  return pasta.size() >= 2 && pasta[1] == u':' && pasta[0].isLetter() && pasta[0].unicode() < 128;
}

}  // namespace

QString FuncRotuloPastaImagensDados() {
  return QStringLiteral("Pasta Imagens &Dados (fotos, digitais, assinaturas, etc)");
}

QString FuncRotuloPastaImagensFixas() { return QStringLiteral("Pasta Imagens &Fixas (fundos, logos, figuras, etc)"); }

bool FuncVerificarPasta(const QString& pasta, const QString& rotulo, bool oferecerCriar) {
  const QString nome = FuncTextoCaption(rotulo);
  const QString p = pasta.trimmed();
  if (p.isEmpty()) {
    ProcAvisarUmaVez(FuncMaiusculas(QStringLiteral("NOME DA PASTA VAZIO -> %1 !").arg(nome)));
    return false;
  }
  // This must precede the offer to create: on Linux "C:\fotos" is a valid relative name, so a
  // folder called that could be made in the working directory.
  if (UnidadeWindows(p)) {
    ProcAvisarUmaVez(FuncMaiusculas(QStringLiteral("UNIDADE DE DISCO NÃO EXISTE -> %1 !\r\r%2").arg(nome, FuncCaminhoMensagem(p))));
    return false;
  }
  if (QFileInfo(p).isDir()) return true;
  if (oferecerCriar) {
    if (!FuncConfirmar(FuncMaiusculas(QStringLiteral("PASTA NÃO EXISTE -> %1 !\r\r%2\r\rDESEJA CRIAR ESTA PASTA ?")
                                          .arg(nome, FuncCaminhoMensagem(p))),
                       0))
      return false;
    // The disk is asked again, so success means that the folder is really there.
    return FuncCriarPasta(p) && QFileInfo(p).isDir();
  }
  ProcAvisarUmaVez(FuncMaiusculas(QStringLiteral("PASTA NÃO EXISTE -> %1 !\r\r%2").arg(nome, FuncCaminhoMensagem(p))));
  return false;
}

bool FuncConferirPastaImagensDados() {
  Projeto.AvisosExibidos.clear();
  return FuncVerificarPasta(Projeto.Conexao.ImagensDadosPasta, FuncRotuloPastaImagensDados(), false);
}

bool FuncPastaImagensDadosExiste() {
  const QString p = Projeto.Conexao.ImagensDadosPasta.trimmed();
  return !p.isEmpty() && !UnidadeWindows(p) && QFileInfo(p).isDir();
}

QString FuncPastaImagensDados() {
  const QString pasta = Projeto.Conexao.ImagensDadosPasta;
  // With fixed data the folder is neither checked nor offered for creation.
  if (!FuncDadosFixos()) FuncVerificarPasta(pasta, FuncRotuloPastaImagensDados(), true);
  return pasta;
}

QString FuncPastaImagensFixas() {
  const QString pasta = Projeto.PastaImagensUsuario;
  FuncVerificarPasta(pasta, FuncRotuloPastaImagensFixas(), true);
  return pasta;
}
