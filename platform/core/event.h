#pragma once
// A multicast event: handlers added with a token, removed by it. Raising walks a copy, so a handler
// may add or remove handlers.
#include <functional>
#include <utility>
#include <vector>

namespace cb {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    int token = nextToken_++;
    handlers_.push_back({token, std::move(handler)});
    return token;
  }
  void Remove(int token) {
    std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
  }
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  size_t Count() const { return handlers_.size(); }

  void Raise(Args... args) const {
    std::vector<Entry> copy = handlers_;
    for (const Entry& e : copy) e.handler(args...);
  }

 private:
  struct Entry {
    int token;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int nextToken_ = 1;
};

}  // namespace cb
