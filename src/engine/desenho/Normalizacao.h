#pragma once
// The defaults and clamps a component gets before it is laid out; the side
// painter runs them three times per component and drawing. Every rule writes
// the component record; a few tell the user what they changed, each time
// they fire.

// Check box caption of text drawn as a picture, quoted in the font-macro warning.
inline constexpr const char16_t* LegendaTextoComoImagem =
    u"Ativar Guia Efeitos (exibe o texto como imagem para permitir distorcer)";

void ProcNormalizarComponente(int lado, int k);
