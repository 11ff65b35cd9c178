#include "engine/componentes/AssistenteComponentes.h"

#include <algorithm>
#include <vector>

#include <QRectF>

#include "engine/comum/Dialogos.h"
#include "engine/comum/Maiusculas.h"
#include "engine/desenho/Predicados.h"
#include "engine/projeto/Projeto.h"
#include "engine/componentes/CriacaoComponentes.h"

namespace {
int QtdCampos() { return std::clamp<int>(Projeto.CampoFinal, 0, MaxCampos); }


int UltimaTarja(int lado) {
  const TLado& l = Projeto.Lados[lado];
  for (int n = std::min<int>(l.ComponenteFinal, MaxComponentesLado); n >= 1; --n)
    if (l.Componentes[n].Tipo == TipoComponenteTarjaMagnetica) return n;
  return 0;
}

TPropriedadesComponente& Componente(int lado, int n) { return Projeto.Lados[lado].Componentes[n]; }

void DefinirFonte(TComponenteFonte& f, const FonteTela& fonte) {
  if (!fonte.Nome.isEmpty()) f.Nome = fonte.Nome;
  if (fonte.Tamanho > 0) f.TamanhoInformado = fonte.Tamanho;
  f.Negrito = fonte.Negrito;
  f.Italico = fonte.Italico;
  f.Sublinhado = fonte.Sublinhado;
  f.Riscado = fonte.Riscado;
  f.Cor = fonte.Cor;
}

// Where the project keeps each of the two wizard fonts.
struct CamposFonte {
  QString TProjeto::*nome;
  qint32 TProjeto::*tamanho;
  bool TProjeto::*negrito;
  bool TProjeto::*italico;
  bool TProjeto::*sublinhado;
  bool TProjeto::*riscado;
  qint32 TProjeto::*cor;
};
constexpr CamposFonte FonteTextos{&TProjeto::AssTxtFonNom, &TProjeto::AssTxtFonTam, &TProjeto::AssTxtFonNeg,
                                  &TProjeto::AssTxtFonIta, &TProjeto::AssTxtFonSub, &TProjeto::AssTxtFonRis,
                                  &TProjeto::AssTxtFonCor};
constexpr CamposFonte FonteRotulos{&TProjeto::AssRotFonNom, &TProjeto::AssRotFonTam, &TProjeto::AssRotFonNeg,
                                   &TProjeto::AssRotFonIta, &TProjeto::AssRotFonSub, &TProjeto::AssRotFonRis,
                                   &TProjeto::AssRotFonCor};

// Placement rules of an alignment: estilo, side of the origin (0 inside, 1 outside).
void Alinhar(TComponenteAlinhaX& a, const QString& origem, quint8 estilo, quint8 lado, double somar = 0) {
  a.Componente = origem;
  a.Estilo = estilo;
  a.Lado = lado;
  a.Somar = somar;
}
constexpr quint8 Centralizado = 1, Esquerda = 2, Direita = 3, Topo = 2, Base = 3;
constexpr quint8 Dentro = 0, Fora = 1;

// A component the wizard lays on the card itself (a box, a label or a text
// with nothing to align to, a picture, a barcode; the others follow it) and
// the room it takes, in mm: its own size, or for a text the lines of its
// fonts and a width a name or a short value takes.
struct Peca {
  int n = 0;
  double largura = 0, altura = 0;
  bool aDireita = false;
};
constexpr double MargemCartao = 2, Espaco = 2;  // mm
constexpr double LarguraTexto = 35;             // mm
// A photo is about 3 x 4: its height follows its width.
constexpr double AlturaPorLarguraImagem = 4.0 / 3.0;

double AlturaLinha(const FonteTela& fonte) {
  const double pontos = fonte.Tamanho > 0 ? fonte.Tamanho : 10;
  return pontos * 25.4 / 72 * 1.3;
}

// Each piece in turn, in the order of the fields (a field's text, then its
// picture and its barcode), at the first place from the top, then from the
// left (a picture: from the right), where it lies inside the card and over
// no piece placed before: at the card's margins or just beside or below
// another piece, and over none of the side's components already there (as
// the last drawing laid them out), as long as the card still has such room.
// A piece for which the card has no such room left goes to its top left
// corner's margin.
void Dispor(int lado, const std::vector<Peca>& pecas) {
  const TLado& l = Projeto.Lados[lado];
  double largura = Projeto.Papel.TamanhoPerfil.X, altura = Projeto.Papel.TamanhoPerfil.Y;
  if (l.ComponenteFinal >= 1 && l.Componentes[1].Largura.Calculado > 0 && l.Componentes[1].Altura.Calculado > 0) {
    largura = l.Componentes[1].Largura.Calculado;
    altura = l.Componentes[1].Altura.Calculado;
  }
  std::vector<QRectF> postas;
  // The components that were on the side before the wizard keep their room
  // where the last drawing put them (those placed on the card itself: the
  // computed place of another is relative to its reference); a side never
  // drawn has no such places.
  std::vector<QRectF> existentes;
  for (int n = 2; n <= std::min<int>(l.ComponenteFinal, MaxComponentesLado); ++n) {
    if (std::any_of(pecas.begin(), pecas.end(), [n](const Peca& p) { return p.n == n; })) continue;
    const TPropriedadesComponente& c = l.Componentes[n];
    if (c.AlinhamentoX.Referencia <= 1 && c.AlinhamentoY.Referencia <= 1 && c.Largura.Calculado > 0 &&
        c.Altura.Calculado > 0)
      existentes.emplace_back(c.AlinhamentoX.Calculado, c.AlinhamentoY.Calculado, c.Largura.Calculado,
                              c.Altura.Calculado);
  }
  for (const Peca& p : pecas) {
    std::vector<double> xs{MargemCartao, largura - MargemCartao - p.largura}, ys{MargemCartao};
    for (const QRectF& r : postas) {
      xs.push_back(r.right() + Espaco);
      xs.push_back(r.left() - Espaco - p.largura);
      ys.push_back(r.bottom() + Espaco);
    }
    for (const QRectF& r : existentes) {
      xs.push_back(r.right() + Espaco);
      xs.push_back(r.left() - Espaco - p.largura);
      ys.push_back(r.bottom() + Espaco);
    }
    // A picture (a photo) is taken to the right, as on a badge; the texts
    // and barcodes fill the room from the left.
    if (p.aDireita)
      std::sort(xs.rbegin(), xs.rend());
    else
      std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    QRectF lugar(MargemCartao, MargemCartao, p.largura, p.altura);
    // Free of the side's components first; where the card has no such room,
    // free of the wizard's own pieces at least.
    bool achado = false;
    for (const bool comExistentes : {true, false}) {
      for (double y : ys) {
        for (double x : xs) {
          const QRectF r(x, y, p.largura, p.altura);
          constexpr double folga = 1e-6;  // mm: a piece that just fits is not turned away by rounding
          if (r.left() < MargemCartao - folga || r.right() > largura - MargemCartao + folga ||
              r.bottom() > altura - MargemCartao + folga)
            continue;
          const auto sobre = [&](const QRectF& o) { return o.intersects(r); };
          if (std::any_of(postas.begin(), postas.end(), sobre)) continue;
          if (comExistentes && std::any_of(existentes.begin(), existentes.end(), sobre)) continue;
          lugar = r;
          achado = true;
          break;
        }
        if (achado) break;
      }
      if (achado) break;
    }
    postas.push_back(lugar);
    TPropriedadesComponente& c = Componente(lado, p.n);
    c.AlinhamentoX.Estilo = c.AlinhamentoY.Estilo = 0;
    c.AlinhamentoX.Valor = lugar.x();
    c.AlinhamentoY.Valor = lugar.y();
  }
}

// Pass 2 of one field on one side: box, label, text, picture, barcode; the
// pieces laid on the card itself are added to the list.
void CriarComponentesCampo(int lado, const QString& campo, const TEscolhasAssistente& e, std::vector<Peca>& pecas) {
  QString box, rotulo;
  const double linhaTexto = AlturaLinha(FuncFonteAssistente(false)),
               linhaRotulo = AlturaLinha(FuncFonteAssistente(true));
  if (e.Box) {
    const int n = ProcCriarComponente(lado, 1, TipoComponenteDesenho, false, campo, QStringLiteral("Box"));
    if (n == 0) return;
    TPropriedadesComponente& c = Componente(lado, n);
    c.Cor.Cor = Projeto.AssBoxFunCor;
    c.Contorno.CurvaX = c.Contorno.CurvaY = e.FormaBox == 0 ? 3.0 : 0.0;
    box = c.Nome;
    pecas.push_back({n, c.Largura.Valor, c.Altura.Valor});
  }
  if (e.Rotulo) {
    const int n = ProcCriarComponente(lado, 1, TipoComponenteTexto, false, campo, QStringLiteral("Rótulo"));
    if (n == 0) return;
    TPropriedadesComponente& c = Componente(lado, n);
    c.Texto = FuncMaiusculas(campo) + (e.PosicaoRotulo == 2 ? QStringLiteral(":") : QString());
    DefinirFonte(c.Fonte, FuncFonteAssistente(true));
    if (!box.isEmpty()) {
      Alinhar(c.AlinhamentoX, box, Esquerda, Dentro, 1.0);
      const quint8 y[] = {Topo, Base, Centralizado};
      Alinhar(c.AlinhamentoY, box, y[std::min<int>(e.PosicaoRotulo, 2)], Dentro);
    } else {
      // With its text beside it or above or below it.
      const bool aoLado = e.PosicaoRotulo == 2;
      pecas.push_back({n, aoLado ? 2 * LarguraTexto : LarguraTexto,
                       aoLado ? std::max(linhaTexto, linhaRotulo) : linhaTexto + linhaRotulo});
    }
    rotulo = c.Nome;
  }
  if (e.Texto) {
    const int n = ProcCriarComponente(lado, 1, TipoComponenteTexto, true, campo, QStringLiteral("Campo"));
    if (n == 0) return;
    TPropriedadesComponente& c = Componente(lado, n);
    DefinirFonte(c.Fonte, FuncFonteAssistente(false));
    if (!box.isEmpty()) {
      Alinhar(c.AlinhamentoX, box, Centralizado, Dentro);
      Alinhar(c.AlinhamentoY, box, Centralizado, Dentro);
    } else if (!rotulo.isEmpty()) {
      switch (e.PosicaoRotulo) {
        case 0:  // below the label
          Alinhar(c.AlinhamentoX, rotulo, Esquerda, Dentro);
          Alinhar(c.AlinhamentoY, rotulo, Base, Fora);
          break;
        case 1:  // above it
          Alinhar(c.AlinhamentoX, rotulo, Esquerda, Dentro);
          Alinhar(c.AlinhamentoY, rotulo, Topo, Fora);
          break;
        default:  // to its right
          Alinhar(c.AlinhamentoX, rotulo, Direita, Fora, 1.0);
          Alinhar(c.AlinhamentoY, rotulo, Centralizado, Dentro);
          break;
      }
    } else {
      pecas.push_back({n, LarguraTexto, linhaTexto});
    }
  }
  if (e.Imagem) {
    const int n = ProcCriarComponente(lado, 1, TipoComponenteImagem, true, campo, QStringLiteral("Imagem"));
    if (n == 0) return;
    TComponenteMoldura& m = Componente(lado, n).Moldura;
    m.Superior = m.Inferior = m.Esquerda = m.Direita = e.MolduraImagem == 1;
    const TPropriedadesComponente& c = Componente(lado, n);
    pecas.push_back(
        {n, c.Largura.Valor, c.Altura.Estilo == 0 ? c.Altura.Valor : c.Largura.Valor * AlturaPorLarguraImagem, true});
  }
  if (e.Barras) {
    const int n = ProcCriarComponente(lado, 1, TipoComponenteCodigoBarras, true, campo, QStringLiteral("Barras"));
    if (n == 0) return;
    Componente(lado, n).CodigoBarras.Padrao = e.PadraoBarras;
    pecas.push_back({n, Componente(lado, n).Largura.Valor, Componente(lado, n).Altura.Valor});
  }
}

// Pass 1 of one field on one side: its track on the side's stripe.
void GravarTrilha(int lado, const QString& campo, const TEscolhasAssistente& e) {
  if (!FuncProjetoTemTarja())
    ProcCriarComponente(lado, 1, TipoComponenteTarjaMagnetica, false, QString(), QStringLiteral("Tarja Magnética"));
  const int n = UltimaTarja(lado);
  if (n == 0) {
    ProcErroInterno(QStringLiteral("ITarja=0"));
    return;
  }
  TTarMagTrilha& t = Componente(lado, n).TarMag.Trilhas[std::clamp<int>(e.TrilhaTarja, 0, 2) + 1];
  t.Grv = true;
  t.Cpo = campo;
  t.Tpo = 1;
}

bool AlgoNoPasso2(const TEscolhasAssistente& e) { return e.Texto || e.Rotulo || e.Box || e.Imagem || e.Barras; }
}  // namespace

TEscolhasCampos FuncEscolhasVazias() { return TEscolhasCampos(QtdCampos()); }

void ProcNormalizarEscolhas(TEscolhasCampos& escolhas) {
  for (TEscolhasCampo& campo : escolhas)
    for (TEscolhasAssistente& e : campo)
      if (!e.Texto) e.Rotulo = e.Box = false;
}

int FuncQtdComponentesAssistente(const TEscolhasCampos& escolhasDadas) {
  TEscolhasCampos escolhas = escolhasDadas;
  ProcNormalizarEscolhas(escolhas);
  int qtd = 0;
  bool tarja = false;
  for (const TEscolhasCampo& campo : escolhas)
    for (const TEscolhasAssistente& e : campo) {
      qtd += e.Texto + e.Rotulo + e.Box + e.Imagem + e.Barras;
      tarja = tarja || e.Tarja;
    }
  return qtd + (tarja && !FuncProjetoTemTarja() ? 1 : 0);
}

bool ProcExecutarAssistente(TEscolhasCampos escolhas) {
  ProcNormalizarEscolhas(escolhas);
  const int qtd = FuncQtdComponentesAssistente(escolhas);
  const int vagas = FuncVagasComponentes();
  if (qtd > vagas) {
    ProcAviso(QStringLiteral("LIMITE DE %1 COMPONENTES ! (%2 > %3)").arg(MaxComponentesProjeto).arg(qtd).arg(vagas));
    return false;
  }
  const int campos = std::min<int>(QtdCampos(), escolhas.size());
  for (int lado = 1; lado <= FuncQuantidadeLados(); ++lado) {
    std::vector<Peca> pecas;
    for (int passo = 1; passo <= 2; ++passo) {
      for (int i = 0; i < campos; ++i) {
        const TEscolhasAssistente& e = escolhas[i][std::size_t(lado - 1)];
        if (passo == 1 ? !e.Tarja : !AlgoNoPasso2(e)) continue;
        Projeto.LadoAtual = lado;
        const QString& campo = Projeto.Campos[i + 1].Nome;
        if (passo == 1) GravarTrilha(lado, campo, e);
        else
          CriarComponentesCampo(lado, campo, e, pecas);
      }
    }
    Dispor(lado, pecas);
  }
  return true;
}

FonteTela FuncFonteAssistente(bool rotulo) {
  const CamposFonte& f = rotulo ? FonteRotulos : FonteTextos;
  FonteTela fonte;
  fonte.Nome = Projeto.*f.nome;
  fonte.Tamanho = Projeto.*f.tamanho;
  fonte.Negrito = Projeto.*f.negrito;
  fonte.Italico = Projeto.*f.italico;
  fonte.Sublinhado = Projeto.*f.sublinhado;
  fonte.Riscado = Projeto.*f.riscado;
  fonte.Cor = Projeto.*f.cor;
  return fonte;
}

void ProcDefinirFonteAssistente(bool rotulo, const FonteTela& fonte) {
  const CamposFonte& f = rotulo ? FonteRotulos : FonteTextos;
  Projeto.*f.nome = fonte.Nome;
  Projeto.*f.tamanho = fonte.Tamanho;
  Projeto.*f.negrito = fonte.Negrito;
  Projeto.*f.italico = fonte.Italico;
  Projeto.*f.sublinhado = fonte.Sublinhado;
  Projeto.*f.riscado = fonte.Riscado;
  Projeto.*f.cor = fonte.Cor;
}
