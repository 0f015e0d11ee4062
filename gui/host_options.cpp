#include "host_options.h"

#include <charconv>
#include <cstdlib>

#include "core/errors.h"

namespace pp::gui {
namespace {

int parsePort(const std::string& text, const std::string& option) {
  int port = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (ec != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
    throw Error("Porta inválida em " + option + ": '" + text + "'.");
  return port;
}

int parseModule(const std::string& text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 0)
    throw Error("Número de módulo inválido em --module: '" + text + "'.");
  return n;
}

void parseServer(const std::string& text, HostOptions& o) {
  auto colon = text.rfind(':');
  if (colon == std::string::npos) {
    if (text.empty()) throw Error("--server precisa de HOST:PORTA.");
    o.serverHost = text;
    return;
  }
  o.serverHost = text.substr(0, colon);
  if (o.serverHost.empty()) throw Error("--server precisa de HOST:PORTA.");
  o.serverPort = parsePort(text.substr(colon + 1), "--server");
}

void checkForm(const std::string& form) {
  if (form != "PLA01900" && form != "PLA01901")
    throw Error("--form deve ser PLA01900 ou PLA01901, não '" + form + "'.");
}

}  // namespace

std::string hostUsage() {
  return "Uso: plaparam-host [opções]\n"
         "  --server HOST:PORTA    servidor de aplicação (padrão 127.0.0.1:8211)\n"
         "  --token TEXTO          chave de acesso ao servidor\n"
         "  --operator CÓDIGO      operador (padrão ADMIN)\n"
         "  --branch CÓDIGO        filial em processamento (padrão 0004; vazio: nenhuma)\n"
         "  --module N             módulo ativo do sistema (padrão 43)\n"
         "  --branch-locked        a filial não pode ser trocada na tela\n"
         "  --language CÓDIGO      idioma da interface (padrão PT)\n"
         "  --db ARQUIVO|URL       banco de dados do sistema (padrão: o banco de demonstração)\n"
         "  --library ARQUIVO      biblioteca do módulo de telas\n"
         "  --screenshot ARQ.png   desenha a tela fora da janela e grava a imagem\n"
         "  --form PLA01900|PLA01901  tela do --screenshot\n"
         "  --page P --tab T       página e aba ativas no --screenshot\n"
         "  --script ROTEIRO.pps   executa o roteiro na tela (sem janela) e sai: 0 se tudo conferiu\n";
}

ParsedOptions parseHostOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  HostOptions& o = parsed.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool inlineValue = false;
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    auto next = [&]() -> std::string {
      if (inlineValue) return value;
      if (i + 1 >= args.size()) throw Error("Falta o valor de " + arg + ".");
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") parsed.help = true;
    else if (arg == "--server") parseServer(next(), o);
    else if (arg == "--token") o.token = next();
    else if (arg == "--operator") o.operador = next();
    else if (arg == "--branch") o.branch = next();
    else if (arg == "--module") o.module = parseModule(next());
    else if (arg == "--branch-locked") o.branchLocked = true;
    else if (arg == "--language") o.language = next();
    else if (arg == "--db") o.database = next();
    else if (arg == "--library") o.library = next();
    else if (arg == "--screenshot") o.screenshot = next();
    else if (arg == "--script") o.script = next();
    else if (arg == "--form") checkForm(o.form = next());
    else if (arg == "--page") o.page = next();
    else if (arg == "--tab") o.tab = next();
    else throw Error("Opção desconhecida: " + arg + "\n" + hostUsage());
  }
  if (!o.script.empty() && !o.screenshot.empty()) throw Error("--script e --screenshot não valem juntos.");
  if (o.screenshot.empty() && (!o.page.empty() || !o.tab.empty()))
    throw Error("--page e --tab só valem com --screenshot.");
  return parsed;
}

host::HostContext sessionContext(const HostOptions& o) {
  host::HostContext ctx;
  ctx.webUrl = o.serverHost;
  ctx.webPort = o.serverPort;
  ctx.token = o.token;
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
