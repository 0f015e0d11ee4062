#pragma once
// The server's log, on standard error (the journal under systemd): one line
// per event in logfmt (key=value pairs), at a level; lines below the level
// set are left out. Every call answered is one line at "info"; a failure
// with its cause at "error".
#include <string>
#include <utility>
#include <vector>

#include "call_record.h"

namespace pp::server {

enum class LogLevel { Error, Warning, Info, Debug };

// "error", "warn", "info" or "debug"; false for any other word.
bool parseLogLevel(const std::string& word, LogLevel& level);
void setLogLevel(LogLevel level);

using LogFields = std::vector<std::pair<std::string, std::string>>;
// "time=... level=... k=v ...", values quoted when they need it.
std::string logfmtLine(LogLevel level, const LogFields& fields);
void writeLog(LogLevel level, const LogFields& fields);
void logCall(const CallRecord& call);

}  // namespace pp::server
