/*
 * Gathers the open project's database name, user and password into one TAcessoBanco.
 */
#include "engine/projeto/AcessoBanco.h"

#include "engine/projeto/Projeto.h"

TAcessoBanco FuncAcessoBancoProjeto() {
  return TAcessoBanco{Projeto.Conexao.BancoNome, Projeto.Conexao.BancoUsuario, Projeto.Conexao.BancoSenha};
}
