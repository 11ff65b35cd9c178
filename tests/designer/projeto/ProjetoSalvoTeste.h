#pragma once
// Shared by the project dialogs' tests: an open project of one label (front
// and back when asked) and the keys of its saved file as Python's
// configparser, an independent INI reader, finds them.

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include "designer/comandos/Comandos.h"
#include "engine/ambiente/InformacoesSistema.h"
#include "engine/arquivo/ArquivoProjeto.h"
#include "engine/projeto/Projeto.h"
#include "engine/sessao/SalvarProjeto.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

using SecoesIni = QMap<QString, QMap<QString, QString>>;

// A fresh label project whose front (and back) holds its base component.
inline void ProcAbrirProjetoTeste(bool frenteVerso) {
  ProcZerarProjeto();
  Projeto.EstiloProjetoMidia = 0;  // Etiqueta
  Projeto.EstiloProjetoLados = frenteVerso ? 1 : 0;
  ProcCriarComponente(1, TipoComponenteBase);
  if (frenteVerso) ProcCriarComponente(2, TipoComponenteBase);
  Projeto.Lados[1].ComponenteAtual = 1;
  Projeto.LadoAtual = 1;
}

inline SecoesIni FuncLerPeloPython(const QString& arquivo) {
  SecoesIni secoes;
  const QByteArray saida = ExecutarScriptPython(QStringLiteral("platform/ini_configparser.py"), {arquivo});
  for (const QJsonValue& secao : QJsonDocument::fromJson(saida).array()) {
    QMap<QString, QString>& chaves = secoes[secao.toArray().at(0).toString()];
    for (const QJsonValue& par : secao.toArray().at(1).toArray())
      chaves.insert(par.toArray().at(0).toString(), par.toArray().at(1).toString());
  }
  return secoes;
}

// Saves the open project into the folder and reads it back with Python.
inline SecoesIni FuncSalvarELer(const QTemporaryDir& pasta, const QString& nome = QStringLiteral("teste.vqp")) {
  const QString arquivo = pasta.filePath(nome);
  QString erro;
  EXPECT_TRUE(FuncSalvarProjeto(arquivo, &erro)) << erro.toStdString();
  return FuncLerPeloPython(arquivo);
}

// Reads the saved file back into a fresh project record.
inline void ProcRelerProjeto(const QString& arquivo) {
  ProcZerarProjeto();
  InformacoesSistema.EditArqProjeto = arquivo;
  const IniFile ini(arquivo);
  ProcLerProjeto(ini);
  ProcLerCamposDados(ini);
}
