#pragma once
// Controls the placement, size, repetition and rotation pages share: radio
// groups whose checked button is the stored value, measure boxes, and the
// component a page fills or writes.

#include <QString>
#include <QStringList>

class QButtonGroup;
class QLineEdit;
class QWidget;
struct TContextoPagina;
struct TPropriedadesComponente;

// A titled box of radio buttons, one per item, the button ids being the
// stored values; the box goes into the page's layout (*caixa), the group
// (named nome, its buttons nome + id) is the page's.
QButtonGroup* FuncCriarGrupoOpcoes(QWidget* pagina, const QString& nome, const QString& titulo,
                                   const QStringList& itens, QWidget** caixa);
// Checks the button of the value (the first one for a value out of range).
void ProcSelecionarOpcao(QButtonGroup* grupo, int valor);
// The checked button's value; padrao when none is checked.
int FuncOpcaoMarcada(const QButtonGroup* grupo, int padrao);
void ProcHabilitarOpcao(QButtonGroup* grupo, int valor, bool habilitado);

QLineEdit* FuncCriarEdit(QWidget* pai, const QString& nome);

// Component ctx.Componente of side ctx.Lado.
TPropriedadesComponente& FuncComponentePagina(const TContextoPagina& ctx);
