#include "engine/desenho/Normalizacao.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/comum/Dialogos.h"
#include "engine/comum/DigitoVerificador.h"
#include "engine/comum/Maiusculas.h"
#include "engine/comum/Textos.h"
#include "engine/desenho/LayoutComponentes.h"
#include "engine/desenho/NormalizacaoEspecial.h"
#include "engine/projeto/Projeto.h"

namespace {

using C = TPropriedadesComponente;

// 1. Only pictures and barcodes may size themselves in proportion.
void SomenteProporcionalPermitido(int, C& c) {
  if (c.Tipo == TipoComponenteImagem || c.Tipo == TipoComponenteCodigoBarras) return;
  if (c.Largura.Estilo == 1) c.Largura.Estilo = 0;
  if (c.Altura.Estilo == 1) c.Altura.Estilo = 0;
}

// 2. References that count as empty ("<Não>", blanks) become empty.
void ReferenciasVazias(int, C& c) {
  for (QString* t : {&c.Nome, &c.Texto, &c.TextoQuebra, &c.AbreviarNomes, &c.ComponenteLimitador,
                     &c.AlinhamentoX.Componente, &c.AlinhamentoY.Componente, &c.RepeticaoX.Componente,
                     &c.RepeticaoY.Componente, &c.Largura.Componente, &c.Altura.Componente})
    if (FuncTextoVazio(*t)) t->clear();
}

// 3. The mask's parameter; a numeric mask fills from the right with zeros.
void Mascara(int, C& c) {
  c.ForMskTam = std::clamp(c.ForMskTam, 0, 999);
  if (!c.ForMskNum) return;
  c.ForMskCmp = QStringLiteral("0");
  c.ForMskRem = QStringLiteral("0");
  c.ForMskTam = 999;
  c.ForMskDir = 1;
}

// 4. Text drawn as a picture has no inline font macros and no letter spacing.
void TextoComoImagemSemMacros(int, C& c) {
  if (!c.Fonte.SimMet) return;
  for (int m = 1; m <= 3; ++m) {
    if (!c.MacFon[m].Exe) continue;
    c.MacFon[m].Exe = false;
    ProcAviso(FuncMaiusculas(QStringLiteral("%1\r\r%2 MARCADA !\r\rMACRO DE FONTE %3 DESMARCADA !")
                                 .arg(c.Nome, QString::fromUtf16(LegendaTextoComoImagem))
                                 .arg(m)));
  }
  c.Fonte.EspHor = 0;
}

// 5. The limiting component exists (else the card limits); a field is named.
void LimitadorECampo(int lado, C& c) {
  if (FuncComponenteDoLado(lado, 0, c.ComponenteLimitador) == 0)
    c.ComponenteLimitador = Projeto.Lados[lado].Componentes[1].Nome;
  if (FuncTextoVazio(c.Campo)) c.Campo = QStringLiteral("<Não>");
}

// 6. Without a back in use the stripe is written on the front's pass.
void PassagemTarja(int, C& c) {
  if (FuncQuantidadeLados() < 2) c.TarMag.TarMagMac = 0;
}

// 7. A check digit is appended unless a treatment says otherwise.
void TratamentoDigito(int, C& c) {
  if (c.CodigoBarras.DigitoVerificador == 0)
    c.CodigoBarras.DigitoTratamento = 0;
  else if (c.CodigoBarras.DigitoTratamento == 0)
    c.CodigoBarras.DigitoTratamento = 1;
}

// 10. Kind-dependent defaults of the content and the effects.
void ConteudoEEfeitos(int, C& c) {
  if (c.Tipo != TipoComponenteTexto) c.Texto = c.Nome;
  if (c.Tipo == TipoComponenteBase) c.Cor.Estilo = 0;
  if (c.Efeitos.Rotacao == 0 || (c.Tipo == TipoComponenteTexto && !c.Fonte.SimMet)) c.Efeitos.RotacaoMetodo = 0;
  if (c.Efeitos.Metodo != 0 && c.Efeitos.Metodo != 3) c.Efeitos.CopyMode = 0;
  if (c.Efeitos.Metodo == 3 || (c.Efeitos.CopyMode != 0 && c.Efeitos.CopyMode != 11)) c.Efeitos.Transparente = false;
}

// 11. Default picture and barcode content, the field's exact name, the font size.
void Padroes(int, C& c) {
  if (FuncTextoVazio(c.Imagem.Arquivo)) c.Imagem.Arquivo = QStringLiteral("Exemplo1.bmp");
  if (FuncTextoVazio(c.CodigoBarras.Conteudo)) c.CodigoBarras.Conteudo = QStringLiteral("1234567890");
  c.CodigoBarras.FormatarTamanho = std::clamp(c.CodigoBarras.FormatarTamanho, 0, 999);
  for (int i = 1; i <= std::min<int>(Projeto.CampoFinal, MaxCampos); ++i)
    if (Projeto.Campos[i].Nome.compare(c.Campo, Qt::CaseInsensitive) == 0) {
      c.Campo = Projeto.Campos[i].Nome;
      break;
    }
  c.Fonte.TamanhoInformado = std::clamp(c.Fonte.TamanhoInformado, 1, 999);
}

// 12. Lengths are not negative; zero widths of lines get 0.2 mm.
void ComprimentosPositivos(int, C& c) {
  for (double* v : {&c.Fonte.SimLar, &c.Fonte.SimAlt, &c.Largura.Valor, &c.Largura.Fator, &c.Largura.Calculado,
                    &c.Altura.Valor, &c.Altura.Fator, &c.Altura.Calculado, &c.Moldura.Largura, &c.Contorno.Largura,
                    &c.Contorno.CurvaX, &c.Contorno.CurvaY})
    *v = std::abs(*v);
  if (c.Fonte.SimLar == 0) c.Fonte.SimLar = 1.0;
  if (c.Fonte.SimAlt == 0) c.Fonte.SimAlt = 5.0;
  if (c.Contorno.Largura == 0) c.Contorno.Largura = 0.2;
  if (c.Moldura.Largura == 0) c.Moldura.Largura = 0.2;
  if (c.Moldura.Estilo == 5) c.Moldura.Estilo = 0;  // frame lines have no clear style
}

// 13. Size rules on one axis; the reference of "Origem" defaults to the
// alignment's. A factor and a "+ ou -" typed under "Informado" are kept:
// the size is the factor times the value plus the "+ ou -".
void RegraDimensao(TComponenteDimensao& d, const QString& alinhamento) {
  if (d.Fator == 0) {
    d.Fator = 1.0;
    d.Somar = 0;
  }
  if (d.Estilo == 2) {
    if (d.Componente.isEmpty()) d.Componente = alinhamento;
  } else {
    d.Componente.clear();
  }
  d.Valor = std::max(d.Valor, 0.1);
  d.Fator = std::max(d.Fator, 0.001);
}

void Dimensoes(int, C& c) {
  RegraDimensao(c.Largura, c.AlinhamentoX.Componente);
  RegraDimensao(c.Altura, c.AlinhamentoY.Componente);
}

// 14. "Fora" makes no sense against the card. The "+ ou -" of "Informado"
// is kept: it is added to the value typed.
void RegraAlinhamento(int lado, TComponenteAlinhaX& a) {
  if (a.Lado == 1 && FuncComponenteDoLado(lado, 1, a.Componente) == 1) {
    a.Lado = 0;
    a.Somar = 0;
  }
}

void Alinhamentos(int lado, C& c) {
  RegraAlinhamento(lado, c.AlinhamentoX);
  RegraAlinhamento(lado, c.AlinhamentoY);
}

// 15. At least one copy; a single copy has no gap.
void Repeticoes(int, C& c) {
  for (TComponenteRepete* r : {&c.RepeticaoX, &c.RepeticaoY}) {
    r->Vezes = std::max(r->Vezes, 1);
    if (r->Vezes == 1) r->Somar = 0;
  }
}

// 16. A corner given on one axis only is round; "Máximo" takes the whole size.
void Curvas(int, C& c) {
  TComponenteContorno& k = c.Contorno;
  if (k.CurvaX == 0 && k.CurvaY > 0) k.CurvaX = k.CurvaY;
  if (k.CurvaY == 0 && k.CurvaX > 0) k.CurvaY = k.CurvaX;
  if (k.CurvaXMaximo) k.CurvaX = c.Largura.Calculado;
  if (k.CurvaYMaximo) k.CurvaY = c.Altura.Calculado;
}

using Regra = void (*)(int lado, C& c);
// In this order; later rules see what earlier ones wrote.
constexpr std::array<Regra, 17> Regras = {
    SomenteProporcionalPermitido, ReferenciasVazias, Mascara,         TextoComoImagemSemMacros,
    LimitadorECampo,              PassagemTarja,     TratamentoDigito, ProcNormalizarCodigoBarras,
    ProcNormalizarTarja,          ConteudoEEfeitos,  Padroes,          ComprimentosPositivos,
    Dimensoes,                    Alinhamentos,      Repeticoes,       Curvas,
    ProcNormalizarCoresPintar,
};

}  // namespace

void ProcNormalizarComponente(int lado, int k) {
  TPropriedadesComponente& c = Projeto.Lados[lado].Componentes[k];
  for (Regra regra : Regras) regra(lado, c);
}
