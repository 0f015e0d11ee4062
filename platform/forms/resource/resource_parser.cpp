/*
 * Turns the text of a form resource into a tree of objects, properties and values by recursive
 * descent. The Lexer walks the text once and gives one token per call; the Parser holds a single
 * token of lookahead in cur_ and decides from it what comes next. Each parsing method is entered
 * with cur_ on its first token and leaves it on the first token after the construct, and a new
 * method must keep to that. Lines are counted in the Lexer and copied through the tokens into the
 * tree. The first error throws, so no partial tree is returned.
 */
#include "forms/resource/resource_parser.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "core/packet.h"

namespace pp::resource {

namespace {

// Words such as object, item and end have no kind of their own. They arrive as Ident, and the
// Parser compares their text where they matter.
enum class Tok { End, Ident, Integer, Float, String, Binary, Symbol };

// Only the member that fits the kind is filled. A default token is End, which next() relies on
// when the text runs out.
struct Token {
  Tok kind = Tok::End;
  std::string text;  // identifier, decoded string, binary bytes, symbol
  std::int64_t integer = 0;
  double number = 0;
  int line = 1;
};

// The cast matters for bytes of accented letters: a negative char passed to isalpha is undefined
// behaviour.
bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
// The dot counts as part of a name, so Font.Style arrives as one token and becomes one property
// name.
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for anything else, which lets the loops below use it both as test and as conversion.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Encodes without checking, so callers must first rule out surrogates and values above 0x10FFFF.
// Code 231 (0xE7) takes the two-byte branch: 0xC0 | 3 gives C3 and 0x80 | 0x27 gives A7.
void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

class Lexer {
 public:
  // Text and file name are held by reference, not copied, so both must outlive the lexer.
  Lexer(std::string_view text, const std::string& file) : s_(text), file_(file) {}

  Token next() {
    skipBlanks();
    Token t;
    // Taken after the blanks are skipped, so a token that runs over several lines keeps the line
    // it starts on.
    t.line = line_;
    // The end is not consumed: every further call returns End again.
    if (pos_ >= s_.size()) return t;
    const char c = s_[pos_];
    if (identStart(c)) {
      const std::size_t start = pos_;
      while (pos_ < s_.size() && identChar(s_[pos_])) ++pos_;
      t.kind = Tok::Ident;
      t.text = std::string(s_.substr(start, pos_ - start));
      return t;
    }
    // A minus belongs to a number only when a digit or '$' follows directly. Otherwise it ends in
    // the error below, as it is not among the symbols.
    if (isDigit(c) || c == '$' || (c == '-' && pos_ + 1 < s_.size() && (isDigit(s_[pos_ + 1]) || s_[pos_ + 1] == '$')))
      return number(t);
    if (c == '\'' || c == '#') return string(t);
    if (c == '{') return binary(t);
    if (std::string_view("=:[](),<>+").find(c) != std::string_view::npos) {
      ++pos_;
      t.kind = Tok::Symbol;
      t.text = std::string(1, c);
      return t;
    }
    fail(std::string("caractere inesperado '") + c + "'");
  }

  // Uses the line reached so far, which inside binary data can lie after the line of the token.
  // Being noreturn, it lets next() end without a return.
  [[noreturn]] void fail(const std::string& message) const { throw ResourceError(file_, line_, message); }

 private:
  void skipBlanks() {
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
        while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  // Fills the token made by next(), which already carries its line.
  Token& number(Token& t) {
    const std::size_t start = pos_;
    bool negative = false;
    if (s_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    if (pos_ < s_.size() && s_[pos_] == '$') {
      ++pos_;
      std::uint64_t v = 0;
      std::size_t digits = 0;
      for (; pos_ < s_.size() && hexDigit(s_[pos_]) >= 0; ++pos_, ++digits) {
        // Sixteen hexadecimal digits fill 64 bits; one more would push the top ones out. Leading
        // zeros count too.
        if (digits >= 16) fail("número hexadecimal longo demais");
        // $1F goes 0 * 16 + 1 = 1, then 1 * 16 + 15 = 31.
        v = v * 16 + static_cast<std::uint64_t>(hexDigit(s_[pos_]));
      }
      if (digits == 0) fail("número hexadecimal sem dígitos");
      t.kind = Tok::Integer;
      t.integer = negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
      return t;
    }
    while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
    bool isFloat = false;
    // The dot is taken only with a digit behind it. In "12." it stays unread, and the next call
    // rejects it as an unexpected character.
    if (pos_ + 1 < s_.size() && s_[pos_] == '.' && isDigit(s_[pos_ + 1])) {
      isFloat = true;
      ++pos_;
      while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      // Looks ahead with p and moves pos_ only once a digit is found. "1E3" becomes a Float even
      // without a dot; "5e+" stays on the 'e' and fails at the check below.
      std::size_t p = pos_ + 1;
      if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
      if (p < s_.size() && isDigit(s_[p])) {
        isFloat = true;
        pos_ = p;
        while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
      }
    }
    // Catches letters glued to a number, as in "12px", which would otherwise split into a number
    // and a name.
    if (pos_ < s_.size() && identStart(s_[pos_])) fail("número mal formado");
    // strtod and strtoll need a terminating zero, which a view into the text does not have.
    const std::string digits(s_.substr(start, pos_ - start));
    if (isFloat) {
      t.kind = Tok::Float;
      t.number = std::strtod(digits.c_str(), nullptr);
    } else {
      // strtoll sets errno on overflow but does not reset it, so an old ERANGE would be taken for
      // a failure of this number.
      errno = 0;
      char* end = nullptr;
      t.integer = std::strtoll(digits.c_str(), &end, 10);
      if (errno == ERANGE) fail("inteiro fora do intervalo: " + digits);
      t.kind = Tok::Integer;
    }
    return t;
  }

  // Quoted parts and #NNN codes written side by side form one string.
  Token& string(Token& t) {
    t.kind = Tok::String;
    while (pos_ < s_.size() && (s_[pos_] == '\'' || s_[pos_] == '#')) {
      if (s_[pos_] == '\'') {
        ++pos_;
        for (;;) {
          // A quoted part may not cross a line break, so a forgotten quote is reported on its own
          // line instead of swallowing the text after it.
          if (pos_ >= s_.size() || s_[pos_] == '\n') fail("texto sem apóstrofo de fechamento");
          if (s_[pos_] == '\'') {
            // A doubled quote stands for one: 'd''água' reads as d'água.
            if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
              t.text += '\'';
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          t.text += s_[pos_++];
        }
      } else {
        ++pos_;
        std::uint32_t cp = 0;
        std::size_t digits = 0;
        const bool hex = pos_ < s_.size() && s_[pos_] == '$';
        if (hex) ++pos_;
        for (; pos_ < s_.size() && (hex ? hexDigit(s_[pos_]) >= 0 : isDigit(s_[pos_])); ++pos_, ++digits) {
          cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(hex ? hexDigit(s_[pos_]) : s_[pos_] - '0');
          // Tested after each digit, which also keeps cp small enough that the next multiplication
          // by 16 cannot overflow 32 bits.
          if (cp > 0x10FFFF) fail("código de caractere inválido");
        }
        if (digits == 0) fail("código de caractere sem dígitos após '#'");
        // Surrogates have no UTF-8 form, so a character written as a pair of them is refused; its
        // full code has to be used.
        if (cp >= 0xD800 && cp <= 0xDFFF) fail("código de caractere inválido");
        appendUtf8(t.text, cp);
      }
    }
    // The numeric codes were encoded here and are well formed, so what can fail is the raw bytes
    // between quotes.
    if (!utf8Valid(t.text)) fail("texto com UTF-8 inválido");
    return t;
  }

  Token& binary(Token& t) {
    ++pos_;
    t.kind = Tok::Binary;
    // Holds the first digit of a pair, or -1 between pairs. Blanks and line breaks are allowed
    // even inside a pair: {4A 0B} gives the bytes 4A and 0B.
    int high = -1;
    for (;;) {
      if (pos_ >= s_.size()) fail("dados binários sem '}' de fechamento");
      const char c = s_[pos_++];
      if (c == '}') break;
      if (c == '\n') {
        // skipBlanks does not run in here, so line breaks must be counted or later errors would
        // name the wrong line.
        ++line_;
        continue;
      }
      if (c == ' ' || c == '\t' || c == '\r') continue;
      const int d = hexDigit(c);
      if (d < 0) fail(std::string("caractere inválido em dados binários '") + c + "'");
      if (high < 0) {
        high = d;
      } else {
        t.text += static_cast<char>(high * 16 + d);
        high = -1;
      }
    }
    if (high >= 0) fail("dados binários com número ímpar de dígitos");
    return t;
  }

  std::string_view s_;
  const std::string& file_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

class Parser {
 public:
  // Reads the first token, since the parsing methods expect cur_ to be filled.
  Parser(const std::string& text, const std::string& file) : lex_(text, file), file_(file) { advance(); }

  Object parseFile() {
    Object root = object(0);
    // A resource holds one root object; after its 'end' only blanks and comments may follow.
    if (cur_.kind != Tok::End) fail("texto após o 'end' final");
    return root;
  }

 private:
  // Bounds the recursion, so deep nesting gives an error rather than a stack overflow. The root
  // has depth 0, so 65 levels pass and the 66th fails. Values start from the depth of their
  // object.
  static constexpr int kMaxDepth = 64;

  void advance() { cur_ = lex_.next(); }
  [[noreturn]] void fail(const std::string& message) const { throw ResourceError(file_, cur_.line, message); }
  bool isSymbol(char c) const { return cur_.kind == Tok::Symbol && cur_.text.size() == 1 && cur_.text[0] == c; }
  // The comparison is case sensitive: "End" is not the word that closes an object.
  bool isWord(const char* w) const { return cur_.kind == Tok::Ident && cur_.text == w; }
  bool isObjectStart() const { return isWord("object") || isWord("inherited") || isWord("inline"); }

  void expectSymbol(char c) {
    if (!isSymbol(c)) fail(std::string("esperado '") + c + "'" + found());
    advance();
  }

  std::string expectIdent(const char* what) {
    if (cur_.kind != Tok::Ident) fail(std::string("esperado ") + what + found());
    std::string s = cur_.text;
    advance();
    return s;
  }

  // Numbers, strings and binary data add nothing to the message, so their content is not quoted in
  // it.
  std::string found() const {
    switch (cur_.kind) {
      case Tok::End:
        return ", encontrado o fim do arquivo";
      case Tok::Ident:
      case Tok::Symbol:
        return ", encontrado '" + cur_.text + "'";
      default:
        return "";
    }
  }

  Object object(int depth) {
    if (depth > kMaxDepth) fail("objetos aninhados demais");
    if (!isObjectStart()) fail("esperado 'object' ou 'inherited'" + found());
    Object o;
    o.line = cur_.line;
    // "inline" is read like "object" and leaves this false.
    o.inherited = cur_.text == "inherited";
    advance();
    // Whether this is the name or the class shows only at the next token: without a colon it is
    // the class, and the name stays empty.
    std::string first = expectIdent("nome do componente");
    if (isSymbol(':')) {
      advance();
      o.name = std::move(first);
      o.className = expectIdent("nome da classe");
    } else {
      o.className = std::move(first);
    }
    if (isSymbol('[')) {  // creation order index; layout only
      advance();
      if (cur_.kind != Tok::Integer) fail("esperado índice inteiro");
      advance();
      expectSymbol(']');
    }
    for (;;) {
      // Must be tested before a property is tried, because 'end' is an identifier too and would be
      // taken for a property name.
      if (isWord("end")) {
        advance();
        return o;
      }
      if (cur_.kind == Tok::End)
        fail("falta 'end' do objeto '" + o.name + "' aberto na linha " + std::to_string(o.line));
      // Properties and children may be mixed. Each list keeps its own order, but how they were
      // interleaved is not recorded.
      if (isObjectStart()) {
        o.children.push_back(object(depth + 1));
      } else {
        o.properties.push_back(property(depth));
      }
    }
  }

  Property property(int depth) {
    Property p;
    p.line = cur_.line;
    p.name = expectIdent("nome de propriedade");
    expectSymbol('=');
    p.value = value(depth);
    return p;
  }

  Value value(int depth) {
    if (depth > kMaxDepth) fail("valores aninhados demais");
    // Taken before advance() replaces cur_, so a value spread over several lines reports where it
    // starts.
    const int line = cur_.line;
    switch (cur_.kind) {
      case Tok::Integer: {
        Value v = Value::makeInteger(cur_.integer, line);
        advance();
        return v;
      }
      case Tok::Float: {
        Value v = Value::makeFloat(cur_.number, line);
        advance();
        return v;
      }
      case Tok::String: {
        std::string s = cur_.text;
        advance();
        // Only '+' joins strings set apart by blanks. Without it they stay separate tokens, which
        // is why ('a' 'b') is a list of two.
        while (isSymbol('+')) {
          advance();
          if (cur_.kind != Tok::String) fail("esperado texto após '+'");
          s += cur_.text;
          advance();
        }
        return Value::makeString(std::move(s), line);
      }
      case Tok::Ident: {
        Value v = Value::makeIdentifier(cur_.text, line);
        advance();
        return v;
      }
      case Tok::Binary: {
        Value v;
        v.kind = Value::Kind::Binary;
        v.line = line;
        v.text = cur_.text;
        advance();
        return v;
      }
      case Tok::Symbol:
        // These three openers start a compound value; any other symbol leaves the switch and is
        // reported as an error.
        if (isSymbol('[')) return set(line);
        if (isSymbol('(')) return list(line, depth);
        if (isSymbol('<')) return collection(line, depth);
        break;
      case Tok::End:
        break;
    }
    fail("valor esperado" + found());
  }

  Value set(int line) {
    advance();
    Value v;
    v.kind = Value::Kind::Set;
    v.line = line;
    if (isSymbol(']')) {
      advance();
      return v;
    }
    for (;;) {
      // A name must follow each comma, so [a,] is an error while [] was accepted above. Order and
      // duplicates are kept.
      v.names.push_back(expectIdent("elemento do conjunto"));
      if (isSymbol(']')) {
        advance();
        return v;
      }
      expectSymbol(',');
    }
  }

  Value list(int line, int depth) {
    advance();
    Value v;
    v.kind = Value::Kind::List;
    v.line = line;
    while (!isSymbol(')')) {
      if (cur_.kind == Tok::End) fail("falta ')' da lista aberta na linha " + std::to_string(line));
      v.list.push_back(value(depth + 1));
      // Commas between list elements are optional.
      if (isSymbol(',')) advance();
    }
    advance();
    return v;
  }

  Value collection(int line, int depth) {
    advance();
    Value v;
    v.kind = Value::Kind::Collection;
    v.line = line;
    while (!isSymbol('>')) {
      if (!isWord("item")) fail("esperado 'item' ou '>'" + found());
      CollectionItem item;
      item.line = cur_.line;
      advance();
      while (!isWord("end")) {
        if (cur_.kind == Tok::End) fail("falta 'end' do item aberto na linha " + std::to_string(item.line));
        // One level deeper, so collections nested in collections also reach the depth limit.
        item.properties.push_back(property(depth + 1));
      }
      advance();
      v.items.push_back(std::move(item));
    }
    advance();
    return v;
  }

  Lexer lex_;
  const std::string& file_;
  Token cur_;
};

}  // namespace

// The parser keeps references to both arguments, which holds because it lives only for this
// expression; the returned tree has its own copies of the text.
Object parseResource(const std::string& text, const std::string& fileName) {
  return Parser(text, fileName).parseFile();
}

}  // namespace pp::resource
