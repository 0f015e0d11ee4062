/*
 * Turns log events into logfmt lines and writes them to standard error. logCall() makes the fields
 * of an answered call and passes them to writeLog(), which drops the line when its level is above
 * the threshold and otherwise has logfmtLine() put time and level in front. The threshold is the
 * only shared state and is atomic, so it can change while other threads log.
 */
#include "server_log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace pp::server {
namespace {

std::atomic<LogLevel> threshold = LogLevel::Info;

// Must keep the order of LogLevel: the words are converted to levels and back by index.
constexpr const char* kLevelWords[] = {"error", "warn", "info", "debug"};

std::string now() {
  const auto t = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&secs, &utc);
  char text[40];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms));
  return text;
}

// A value that is empty or holds a space, control character, quote, equals sign or backslash is
// quoted, so a reader can still split the line into pairs.
void append(std::string& line, const std::string& key, const std::string& value) {
  if (!line.empty()) line += ' ';
  line += key;
  line += '=';
  bool plain = !value.empty();
  for (unsigned char c : value)
    if (c <= ' ' || c == '"' || c == '=' || c == '\\') plain = false;
  if (plain) {
    line += value;
    return;
  }
  line += '"';
  for (char c : value) {
    if (c == '"' || c == '\\') line += '\\';
    if (c == '\n')
      line += "\\n";
    else if (c == '\r')
      line += "\\r";
    else
      line += c;
  }
  line += '"';
}

}  // namespace

bool parseLogLevel(const std::string& word, LogLevel& level) {
  for (int i = 0; i < 4; ++i)
    if (word == kLevelWords[i]) {
      level = static_cast<LogLevel>(i);
      return true;
    }
  return false;
}

void setLogLevel(LogLevel level) { threshold = level; }

std::string logfmtLine(LogLevel level, const LogFields& fields) {
  std::string line;
  append(line, "time", now());
  append(line, "level", kLevelWords[static_cast<int>(level)]);
  for (const auto& [k, v] : fields) append(line, k, v);
  return line;
}

void writeLog(LogLevel level, const LogFields& fields) {
  // Levels grow from Error (0) to Debug (3): at Info (2), a Debug line is dropped and a Warning
  // (1) passes.
  if (level > threshold) return;
  // One write per line, so that the lines of several threads never mix.
  const std::string line = logfmtLine(level, fields) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void logCall(const CallRecord& call) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.6f", call.seconds);
  LogFields fields{{"msg", "call"}, {"request_id", call.requestId}, {"method", call.method}};
  if (!call.branch.empty()) fields.emplace_back("branch", call.branch);
  fields.emplace_back("duration_s", seconds);
  fields.emplace_back("outcome", call.outcome);
  // Only the outcome "internal" counts as an error; other outcomes are logged at Info.
  writeLog(call.outcome == "internal" ? LogLevel::Error : LogLevel::Info, fields);
}

}  // namespace pp::server
