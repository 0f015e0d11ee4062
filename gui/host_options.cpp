/*
 * Turns the command line into HostOptions, and those into the session's HostContext. One table
 * describes the options, and its setters write straight into the HostOptions it was built on; the
 * help, version and mistake texts come from the same table over a throwaway object. Single values
 * are checked inside the setters, combinations after all arguments have been applied. The token's
 * fallback to the environment is settled last, in sessionContext.
 */
#include "host_options.h"

#include <charconv>
#include <cstdlib>

#include "core/command_line.h"
#include "core/errors.h"

namespace pp::gui {
namespace {

int parsePort(const std::string& text, const std::string& option) {
  int port = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole text must be a number: "80x" stops at the x and is refused, as are an empty text, 0
  // and 65536.
  if (ec != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
    throw UsageError("Porta inválida em " + option + ": '" + text + "'.");
  return port;
}

int parseModule(const std::string& text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // Zero is a valid module here; "-1" parses as a number and is refused by the range check.
  if (ec != std::errc() || end != text.data() + text.size() || n < 0)
    throw UsageError("Número de módulo inválido em --module: '" + text + "'.");
  return n;
}

void parseServer(const std::string& text, HostOptions& o) {
  // Split at the last colon: "srv:9000" gives host "srv" and port 9000. "srv" alone leaves the
  // port as it was, ":9000" fails for want of a host, and "srv:" fails in parsePort on the empty
  // port.
  auto colon = text.rfind(':');
  if (colon == std::string::npos) {
    if (text.empty()) throw UsageError("--server precisa de HOST:PORTA.");
    o.serverHost = text;
    return;
  }
  o.serverHost = text.substr(0, colon);
  if (o.serverHost.empty()) throw UsageError("--server precisa de HOST:PORTA.");
  o.serverPort = parsePort(text.substr(colon + 1), "--server");
}

// The comparison is exact, so lower case is refused. The setter has already stored the value by
// then, but the exception abandons the options being parsed.
void checkForm(const std::string& form) {
  if (form != "PLA01900" && form != "PLA01901")
    throw UsageError("--form deve ser PLA01900 ou PLA01901, não '" + form + "'.");
}

// The options' table, applying to `o`.
CommandLine hostCommandLine(HostOptions& o) {
  // A fresh object supplies the defaults shown in the help, whatever `o` holds already.
  const HostOptions d;
  // Each setter keeps a reference to a field of `o`, so `o` must outlive the returned CommandLine.
  const auto set = [](std::string& field) { return [&field](const std::string& v) { field = v; }; };
  return CommandLine(
      {"plaparam-host", "[opções]",
       "A aplicação hospedeira: abre a tela de parâmetros de planejamento numa janela, ou a desenha\n"
       "fora da janela (--screenshot), ou executa nela um roteiro (--script).\n"},
      {
          {"server", "HOST:PORTA", "servidor de aplicação", d.serverHost + ":" + std::to_string(d.serverPort), "",
           [&o](const std::string& v) { parseServer(v, o); }},
          {"token", "TEXTO", "chave de acesso ao servidor", "nenhuma", "PLAPARAM_TOKEN", set(o.token)},
          {"operator", "CÓDIGO", "operador", d.operador, "", set(o.operador)},
          {"branch", "CÓDIGO", "filial em processamento (vazio: nenhuma)", d.branch, "", set(o.branch)},
          {"module", "N", "módulo ativo do sistema", std::to_string(d.module), "",
           [&o](const std::string& v) { o.module = parseModule(v); }},
          {"branch-locked", "", "a filial não pode ser trocada na tela", "", "",
           [&o](const std::string&) { o.branchLocked = true; }},
          {"language", "CÓDIGO", "idioma da interface", d.language, "", set(o.language)},
          {"db", "ARQUIVO|URL", "banco de dados do sistema",
           "o banco de demonstração, demo.sqlite em $PLAPARAM_DATA_DIR ou ~/.local/share/plaparam", "",
           set(o.database)},
          {"library", "ARQUIVO", "biblioteca do módulo de telas", "os lugares de costume", "", set(o.library)},
          {"screenshot", "ARQ.png", "desenha a tela fora da janela e grava a imagem", "", "", set(o.screenshot)},
          {"form", "PLA01900|PLA01901", "tela do --screenshot", d.form, "",
           [&o](const std::string& v) { checkForm(o.form = v); }},
          {"page", "P", "página ativa no --screenshot", "", "", set(o.page)},
          {"tab", "T", "aba ativa no --screenshot", "", "", set(o.tab)},
          {"script", "ROTEIRO.pps", "executa o roteiro na tela (sem janela) e sai: 0 se tudo conferiu", "", "",
           set(o.script)},
      });
}

}  // namespace

std::string hostUsage() {
  // Only gives the table's setters something to refer to; no arguments are applied to it.
  HostOptions unused;
  return hostCommandLine(unused).help();
}

std::string hostVersion() {
  HostOptions unused;
  return hostCommandLine(unused).version();
}

std::string hostMistake(const std::string& text) {
  HostOptions unused;
  return hostCommandLine(unused).mistake(text);
}

ParsedOptions parseHostOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  HostOptions& o = parsed.options;
  // Looked for before anything is parsed, so help and version are answered even next to a bad
  // option. The options then keep their defaults.
  parsed.help = CommandLine::asksForHelp(args);
  parsed.version = CommandLine::asksForVersion(args);
  if (parsed.help || parsed.version) return parsed;
  hostCommandLine(o).apply(args);
  // These checks wait until all arguments are applied, so the order of the options on the command
  // line does not matter.
  if (!o.script.empty() && !o.screenshot.empty()) throw UsageError("--script e --screenshot não valem juntos.");
  if (o.screenshot.empty() && (!o.page.empty() || !o.tab.empty()))
    throw UsageError("--page e --tab só valem com --screenshot.");
  return parsed;
}

host::HostContext sessionContext(const HostOptions& o) {
  host::HostContext ctx;
  ctx.webUrl = o.serverHost;
  ctx.webPort = o.serverPort;
  ctx.token = o.token;
  // A token from the options wins, and an empty one counts as not given. getenv returns null for
  // an unset variable, which must not be assigned to a string.
  if (ctx.token.empty())
    if (const char* env = std::getenv("PLAPARAM_TOKEN")) ctx.token = env;
  ctx.operador = o.operador;
  ctx.filiProc = o.branch;
  ctx.moduFili = o.branchLocked;
  ctx.moduloAtiv = o.module;
  ctx.idioma = o.language;
  return ctx;
}

}  // namespace pp::gui
