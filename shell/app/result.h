#pragma once

#include <optional>
#include <string>
#include <utility>

namespace lumaro::shell {

// A value, or a sentence saying why there is none. Errors cross no boundary
// as exceptions: the bridge hands the sentence to the page as it is.
template <class T>
struct Result {
  std::optional<T> value;
  std::string error;

  bool ok() const { return value.has_value(); }
};

template <class T>
Result<T> success(T value) {
  return Result<T>{std::optional<T>(std::move(value)), {}};
}

template <class T>
Result<T> failure(std::string sentence) {
  return Result<T>{std::nullopt, std::move(sentence)};
}

}  // namespace lumaro::shell
