/*
 * Draws the current side as a blank card into the shared BitmapDesenho and leaves its scale in
 * EscalaAreaTrabalho, where 0 means that no card was drawn. The paper check and the component
 * status read the open project, while the remaining functions do nothing or give fixed answers.
 */
#include "designer/provisorias/Desenho.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

#include "designer/provisorias/Reguas.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/SituacaoProjeto.h"

QImage BitmapDesenho;

void ProcLiberarBitmapsTrabalho() {}

// The card at the largest scale that leaves 7 pixels around it, white with a
// black outline: enough to show where the side is until the painter is in.
void ProcAtualizarBitmapDesenho(int larguraCaixa, int alturaCaixa, qint32 corAreaTrabalho, const QString&) {
  constexpr int Origem = OrigemAreaTrabalho;
  // Cleared first so that the early returns below do not leave the scale of an earlier drawing.
  EscalaAreaTrabalho = 0;
  // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
  BitmapDesenho = QImage(std::max(larguraCaixa, 1), std::max(alturaCaixa, 1), QImage::Format_RGB32);
  // The colour holds red in its lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
  BitmapDesenho.fill(QColor(corAreaTrabalho & 0xFF, (corAreaTrabalho >> 8) & 0xFF, (corAreaTrabalho >> 16) & 0xFF));
  const double largura = Projeto.Papel.TamanhoPerfil.X, altura = Projeto.Papel.TamanhoPerfil.Y;
  if (largura <= 0 || altura <= 0) return;
  const bool virado = Projeto.Lados[FuncLadoAtual()].Orientacao == 1;
  const double w = virado ? altura : largura, h = virado ? largura : altura;
  // The tighter direction decides. An 80 by 50 card in a 214 by 114 box allows 2.5 and 2, so the
  // scale is 2. A box of 14 pixels or less gives no positive scale and stays empty.
  const double escala = std::min((larguraCaixa - 2 * Origem) / w, (alturaCaixa - 2 * Origem) / h);
  if (escala <= 0) return;
  EscalaAreaTrabalho = escala;
  QPainter p(&BitmapDesenho);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(Origem, Origem, w * escala, h * escala));
}

bool FuncPapelValido(bool) {
  return FuncProjetoAberto() && Projeto.Papel.Carreiras.X > 0 && Projeto.Papel.Carreiras.Y > 0 &&
         Projeto.Papel.TamanhoPerfil.X > 0 && Projeto.Papel.TamanhoPerfil.Y > 0;
}

std::array<QString, 5> FuncStatusComponente(double x, double y, double largura, double altura) {
  const int n = FuncComponenteAtual();
  // Component 0 means none is selected and gives five empty texts.
  if (n == 0) return {};
  const TPropriedadesComponente& c = Projeto.Lados[FuncLadoAtual()].Componentes[n];
  const auto mm = [](double v) { return QStringLiteral("%1mm").arg(v, 0, 'f', 2); };
  return {QStringLiteral("%1 - %2").arg(n).arg(c.Nome), mm(x), mm(y), mm(largura), mm(altura)};
}

int FuncQtdCamposCaptura() { return 0; }
bool FuncCamposDadosImportaveis() { return false; }
bool FuncDigitarGravarCampos() { return false; }
bool FuncProjetoTemTarja() { return false; }
bool FuncTarjaValida() { return false; }
