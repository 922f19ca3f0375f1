/*
 * Sends each line first to standard error, if the console is enabled, and then to the sinks in the
 * order they were added. One function-local state holds the sinks and the console switch for the
 * whole process. LogCapture is itself a sink, registered for exactly its own lifetime.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace cb {
namespace {

struct SinkEntry {
  int id;
  LogSink sink;
};

struct LogState {
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  bool console = true;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the enumerators.
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  LogLine line{level, std::string(text)};
  if (state.console) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
  }
  // A sink may add or remove sinks; walk a copy.
  std::vector<SinkEntry> sinks = state.sinks;
  // Because of the copy, a sink removed during this walk still receives the current line, and one
  // added during it starts with the next line.
  for (const SinkEntry& entry : sinks) entry.sink(line);
}

int Log::AddSink(LogSink sink) {
  LogState& state = State();
  int id = state.nextId++;
  state.sinks.push_back({id, std::move(sink)});
  return id;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const SinkEntry& e) { return e.id == id; }),
              sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

// The sink captures this, so the object must stay at its address and unregister before it goes.
LogCapture::LogCapture() : sinkId_(Log::AddSink([this](const LogLine& line) { lines_.push_back(line); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

// Level and text must match on the same line; an empty text matches any line of that level.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

bool LogCapture::ContainsText(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

}  // namespace cb
