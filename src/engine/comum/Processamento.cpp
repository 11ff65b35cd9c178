#include "engine/comum/Arquivos.h"
#include "engine/comum/Processamento.h"

#include <QCollator>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Ferramentas.h"

bool FuncTextoVazio(const QString& texto) {
  QString r = texto;
  r.remove(u'"').remove(u'\'').remove(u'^');
  r = FuncAparar(r);
  return r.isEmpty() || FuncTextosIguais(r, QStringLiteral("<Não>"));
}

QString FuncPadraoSeVazio(const QString& texto, const QString& padrao) {
  return FuncTextoVazio(texto) ? padrao : texto;
}

QString FuncSubstituirSemCaixa(const QString& texto, const QString& antigo, const QString& novo) {
  // An empty pattern would match between every two characters.
  if (antigo.isEmpty()) return texto;
  return QString(texto).replace(antigo, novo, Qt::CaseInsensitive);
}

QString FuncRestaurarCircunflexo(const QString& texto) {
  return QString(texto).replace(QChar(0x00A4), u'^');
}

QString FuncMensagemGuia(const QString& captionGuia, const QString& mensagem) {
  QString r = QStringLiteral("GUIA \"%1\" !\r\r%2 !").arg(captionGuia, mensagem);
  return FuncMaiusculas(r.remove(u'&'));
}

QString FuncMensagemImagemDesconhecida(const QString& nome) {
  return QStringLiteral("IMAGEM DESCONHECIDA ! (%1)").arg(FuncCaminhoMensagem(nome));
}

void ProcMensagemConcluido(const QString& texto) {
  QString r = texto + QStringLiteral(" - CONCLUÍDO !");
  ProcAviso(FuncMaiusculas(r.remove(u'&')));
}

void ProcAvisoVersao(const QString& texto) {
  ProcAviso(QStringLiteral("ATUALIZAÇÃO DE VERSÃO !\r\r") + texto);
}

int FuncRotacaoGraus(int rotacao) {
  switch (rotacao) {
    case 1: return 90;
    case 2: return 180;
    case 3: return 270;
    default: return 0;
  }
}

int FuncTrilhaCapacidade(int trilha) {
  // Characters each magnetic-stripe track holds (ISO/IEC 7811).
  switch (trilha) {
    case 1: return 76;
    case 2: return 37;
    case 3: return 104;
    default: return 0;
  }
}

QString FuncDataHoraAtual() {
  // Fixed separators: the stamp is also the key of the password scramble, so
  // it must not change with the locale.
  return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy-HH:mm:ss"));
}

QString FuncTamanhoArquivoTexto(const QString& caminho) {
  const qint64 tamanho = FuncTamanhoArquivo(caminho);
  // Whole kilobytes, halves rounded up; no digit grouping in either number.
  const qint64 kb = std::llround(double(tamanho) / 1024.0);
  return QStringLiteral("%1 KB (%2 Bytes)").arg(kb).arg(tamanho);
}

int FuncTipoImagem(const QString& caminho) {
  const QString nome = caminho.toLower();
  if (nome.endsWith(QStringLiteral(".bmp"))) return 0;
  if (nome.endsWith(QStringLiteral(".jpg"))) return 1;
  return 2;
}

bool FuncCoresPersonalizadas(std::initializer_list<qint64> cores) {
  return std::any_of(cores.begin(), cores.end(), [](qint64 cor) { return cor != 0xFFFFFF; });
}

int FuncProporcaoImagem(int largura, int altura, int qual) {
  const int menor = std::min(largura, altura);
  const int diferenca = std::max(largura, altura) - menor;
  // Sides within 10 % of each other (a square too) are shown as 2 X 2.
  if (diferenca == 0 || menor > 10 * diferenca) return 2;
  const int lado = qual == 1 ? largura : qual == 2 ? altura : 0;
  // Halves go to the even number, as the program has always rounded.
  return int(std::nearbyint(double(lado) / double(diferenca)));
}

void ProcOrdenarDecrescente(QStringList& lista) {
  QCollator collator(LocaleSistema());
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(lista.begin(), lista.end(),
                   [&](const QString& a, const QString& b) { return collator.compare(b, a) < 0; });
}
