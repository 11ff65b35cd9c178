/*
 * Finds the files behind a picture field: the capture in the task work folder and the record's
 * picture in the data-images folder. The field's value is expanded, checked by
 * FuncRecusaValorImagem and only then made into a path. The preview takes the capture first and
 * falls back to the record's value, under the same check.
 */
#include "production/captura/ArquivosCaptura.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "engine/ambiente/Tarefa.h"
#include "engine/comum/Arquivos.h"
#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/linguagem/Expansao.h"
#include "engine/imagens/NomesImagem.h"
#include "engine/imagens/PastasImagens.h"
#include "engine/projeto/Projeto.h"
#include "engine/imagens/RastreioImagem.h"

QString FuncArquivoCaptura(const QString& campo, const QString& extensao) {
  // Upper-casing makes "Foto" and "FOTO" lead to the same capture file.
  return FuncJuntarCaminho(FuncPastaTarefa(), FuncMaiusculas(campo) + extensao);
}

QString FuncCapturaExistente(const QString& campo) {
  for (const QString& ext : {QStringLiteral(".bmp"), QStringLiteral(".jpg")}) {
    const QString arquivo = FuncArquivoCaptura(campo, ext);
    // An empty file counts as no capture, and the search goes on to the next extension.
    if (FuncTamanhoArquivo(arquivo) > 0) return arquivo;
  }
  return {};
}

void ProcApagarCapturas(const QString& campo) {
  // Both go, because a ".bmp" left behind would be found ahead of a later ".jpg".
  QFile::remove(FuncArquivoCaptura(campo, QStringLiteral(".bmp")));
  QFile::remove(FuncArquivoCaptura(campo, QStringLiteral(".jpg")));
}

QString FuncValorImagemRegistro(const QString& campo) {
  const QString referencia = u'<' + campo + u'>';
  const QString valor = FuncAparar(FuncExpandirConteudo(referencia));
  return valor == referencia ? QString() : valor;
}

QString FuncRecusaValorImagem(const QString& valor) {
  QString n = valor;
  // With one kind of separator a single split finds the steps of both styles: "..\a.jpg" gives
  // ".." and "a.jpg" and is refused, while "a..b.jpg" is one step and passes.
  n.replace(u'\\', u'/');
  static const QRegularExpression unidade(QStringLiteral("^[A-Za-z]:"));
  const bool fora = n.startsWith(u'/') || unidade.match(n).hasMatch() ||
                    n.split(u'/').contains(QStringLiteral(".."));
  return fora ? FuncMaiusculas(QStringLiteral("IMAGEM FORA DA PASTA IMAGENS DADOS !\r\r") + FuncCaminhoMensagem(valor)) : QString();
}

TImagemRegistro FuncImagemRegistro(const QString& campo, bool avisar) {
  TImagemRegistro r;
  r.valor = FuncValorImagemRegistro(campo);
  if (r.valor.isEmpty()) return r;
  // Without its folder the picture would be looked for from the root.
  if (!FuncPastaImagensDadosExiste()) {
    // The value stays in r.valor while jpg and bmp stay empty, so Vazio() is true and a caller can
    // still tell this from a record without a value.
    r.recusado = true;
    return r;
  }
  const QString recusa = FuncRecusaValorImagem(r.valor);
  if (!recusa.isEmpty()) {
    r.recusado = true;
    if (avisar) ProcAviso(recusa);
    return r;
  }
  QString relativo = r.valor;
  relativo.replace(u'\\', u'/');
  const QString caminho = FuncJuntarCaminho(Projeto.Conexao.ImagensDadosPasta, relativo);
  r.jpg = FuncExtensaoJpg(caminho, true);
  r.bmp = FuncExtensaoBmp(caminho, true);
  return r;
}

QString FuncImagemAtualCampo(const QString& campo) {
  const QString captura = FuncCapturaExistente(campo);
  if (!captura.isEmpty()) return captura;
  const QString valor = FuncValorImagemRegistro(campo);
  // This path does not go through FuncImagemRegistro, so it has to make the refusal check itself;
  // it shows no message.
  if (valor.isEmpty() || !FuncRecusaValorImagem(valor).isEmpty()) return {};
  const QString achado = FuncRastrearImagem(valor, nullptr, true, nullptr);
  return FuncTamanhoArquivo(achado) > 0 ? achado : QString();
}

TPropriedadesCampo* FuncCampoCaptura(const QString& nome) {
  // The first field of that name wins. The pointer leads into the project's own table, so the
  // caller must not delete it, and a change through it changes the project.
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    if (Projeto.Campos[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) return &Projeto.Campos[i];
  return nullptr;
}
