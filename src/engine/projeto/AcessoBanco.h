#pragma once
// How the open project reaches its database: the name it gives
// (Conexao.BancoNome) and its stored login (Conexao.BancoUsuario and the
// password, kept sealed in the companion file and in clear only in memory).

#include "platform/ConexaoBanco.h"

TAcessoBanco FuncAcessoBancoProjeto();
