#pragma once

#include <exception>
#include <new>
#include <string>
#include <string_view>

// Why an operation failed: the words of the failure itself, or that memory
// ran out.
inline std::string_view failureReason(const std::exception& failure) {
  return dynamic_cast<const std::bad_alloc*>(&failure) != nullptr ? "Not enough memory" : failure.what();
}

// A command's "... canceled" with, on a second line, why it failed.
inline std::string canceledWithReason(std::string_view canceled, const std::exception& failure) {
  const std::string_view reason = failureReason(failure);
  std::string text(canceled);
  if (!reason.empty()) text.append("\n").append(reason);
  return text;
}
