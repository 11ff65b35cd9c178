#pragma once
// The seven capture methods of a picture field (Imagem.Metodo): their names,
// what the capture window shows beside the name, and the capture itself,
// which loads the picture taken into the bitmap or tells why not (false
// stops the capture; a cancel stops it without a message).

#include <QImage>
#include <QString>

struct TPropriedadesCampo;

struct TMetodoCaptura {
  const char* nome;         // "Pasta", "Arquivo", ...
  const char* complemento;  // fixed text of the method's box; null: the field's setting
  bool selecionar;          // "Selecionar" is enabled
  bool interfaces;          // "Exibir interface do dispositivo" is shown
  bool (*capturar)(TPropriedadesCampo& campo, QImage& imagem);
};

// The method of the index, nullptr outside 0..6.
const TMetodoCaptura* FuncMetodoCaptura(int metodo);
// The method box's text for the field.
QString FuncComplementoMetodo(const TPropriedadesCampo& campo);

// The methods, each in the file of its kind.
bool FuncCapturarPasta(TPropriedadesCampo& campo, QImage& imagem);
bool FuncCapturarArquivo(TPropriedadesCampo& campo, QImage& imagem);
bool FuncCapturarComando(TPropriedadesCampo& campo, QImage& imagem);
bool FuncCapturarScanner(TPropriedadesCampo& campo, QImage& imagem);
bool FuncCapturarVideo(TPropriedadesCampo& campo, QImage& imagem);
bool FuncCapturarAreaTransferencia(TPropriedadesCampo& campo, QImage& imagem);
bool FuncCapturarFenwisp(TPropriedadesCampo& campo, QImage& imagem);

// The scanner's selection without acquiring ("Selecionar" of the method);
// true when a device was chosen.
bool FuncSelecionarScanner();
