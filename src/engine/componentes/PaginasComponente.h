#pragma once
// Which pages of the component properties window a component has: a 16-bit
// mask whose bits name page groups. The window shows the pages of the
// current component's mask, its apply writes only those pages, and the main
// window's page buttons follow the same mask.

#include <QtGlobal>

constexpr quint16 PaginaDados = 0x0001;          // "&Dados"; "&Edição" with Básica, Máscara, Traduzido
constexpr quint16 PaginaTexto = 0x0002;          // "&Texto" with Fixo ou Mesclado, Ajustes, Traduzido
constexpr quint16 PaginaImagem = 0x0004;         // "&Imagem" and its preferences
constexpr quint16 PaginaCodigoBarras = 0x0008;   // "Código de &Barras" with Padrão
constexpr quint16 PaginaTarjaMagnetica = 0x0010; // "&Tarja Magnética" and its preferences
constexpr quint16 PaginaEan14 = 0x0020;          // "EAN-14" inside the barcode page
constexpr quint16 PaginaFonte = 0x0040;          // "&Fonte"
constexpr quint16 PaginaDisposicao = 0x0080;     // "Di&sposição" with X, Y, Repete X, Repete Y
constexpr quint16 PaginaLarguraAltura = 0x0100;  // Largura, Altura inside Disposição
constexpr quint16 PaginaCorFundo = 0x0200;       // the fill page inside "Aparê&ncia"
constexpr quint16 PaginaContorno = 0x0400;
constexpr quint16 PaginaEfeitos = 0x0800;
constexpr quint16 PaginaRotacao = 0x1000;
constexpr quint16 PaginaAparencia = 0x2000;      // "Aparê&ncia" with Moldura
constexpr quint16 PaginaMacrosFonte = 0x4000;    // inside "&Texto"

// The mask of component n of a side by its kind; 0 when no project is open
// or the component does not exist.
quint16 FuncPaginasComponente(int lado, int n);
// The mask of the current component of the current side.
quint16 FuncPaginasComponenteAtual();
