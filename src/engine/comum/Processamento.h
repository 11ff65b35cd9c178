#pragma once
// Shared services that sit above the general helpers: the one emptiness test
// for texts and settings ("<Não>" means none), message texts that several
// windows show, codes of rotations and magnetic tracks, file details and
// small list and picture helpers. None reads the project record.

#include <QString>
#include <QStringList>

#include <initializer_list>

// True when, without double quotes, apostrophes and "^" and trimmed, nothing
// is left or what is left is "<Não>" (case ignored).
bool FuncTextoVazio(const QString& texto);
QString FuncPadraoSeVazio(const QString& texto, const QString& padrao);

QString FuncSubstituirSemCaixa(const QString& texto, const QString& antigo, const QString& novo);
QString FuncRestaurarCircunflexo(const QString& texto);  // "¤" -> "^"

QString FuncMensagemGuia(const QString& captionGuia, const QString& mensagem);
QString FuncMensagemImagemDesconhecida(const QString& nome);
// Warning box with the text and " - CONCLUÍDO !", hotkey marks removed,
// upper-cased.
void ProcMensagemConcluido(const QString& texto);
// Warning box of the project reader's compatibility notes.
void ProcAvisoVersao(const QString& texto);

int FuncRotacaoGraus(int rotacao);     // 1, 2, 3 -> 90, 180, 270; else 0
int FuncTrilhaCapacidade(int trilha);  // characters of magnetic track 1, 2, 3; else 0
QString FuncDataHoraAtual();           // "DD/MM/YYYY-HH:NN:SS", the project's creation stamp

QString FuncTamanhoArquivoTexto(const QString& caminho);  // "2 KB (1536 Bytes)"
int FuncTipoImagem(const QString& caminho);                // ".bmp" 0, ".jpg" 1, else 2

// True when any of the ten custom palette colours differs from white.
bool FuncCoresPersonalizadas(std::initializer_list<qint64> cores);

// The small whole-number proportion of a picture's sides (640 x 480 gives
// 4 and 3): qual 1 is the width's number, 2 the height's; nearly square
// pictures give 2 and 2.
int FuncProporcaoImagem(int largura, int altura, int qual);

void ProcOrdenarDecrescente(QStringList& lista);
