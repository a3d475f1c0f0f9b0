/*
 * Turns editor input into the text the scenario file would give back, through the conversions a
 * load applies.
 */
#include "editor/typed_text.h"

#include "scenario_file/scenario_text.h"

std::string storyText(std::string_view typed) {
  std::string story;
  story.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (c == '\r' || c == '\n') {
      story += "\r\n";
      // A CR LF pair counts as one break, not two.
      if (c == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') ++i;
    } else {
      story += c;
    }
  }
  return lineTextAsLoaded(story);
}

std::string nameText(std::string_view typed) { return itemTextAsLoaded(typed); }
