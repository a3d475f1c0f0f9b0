/*
 * Passes typedWholeNumber's result on unchanged, showing kInvalidNumber whenever that result is
 * empty.
 */
#include "platform/typed_number.h"

#include "platform/frontend.h"
#include "platform/numbers.h"

std::optional<std::int32_t> acceptedWholeNumber(std::string_view text) {
  const std::optional<std::int32_t> n = typedWholeNumber(text);
  if (!n) frontend().message(kInvalidNumber);
  return n;
}
